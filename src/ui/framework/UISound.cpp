/*
 * Passes a sound effect to the sound manager, if there is one.
 */
#include "ui/framework/UISound.h"

#include "assets/sound/SoundManager.h"
#include "system/GameSystem.h"

void UISound::Play(eSoundSeListDB sound) {
    if (const auto& game = GameSystem::Inst(); game && game->SoundMng()) {
        game->SoundMng()->PlaySE(sound);
    }
}
