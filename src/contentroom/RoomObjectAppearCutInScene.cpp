#include "contentroom/RoomObjectAppearCutInScene.h"

#include "assets/sound/VoiceController.h"
#include "system/GameSystem.h"

RoomObjectAppearCutInScene::RoomObjectAppearCutInScene()
    : SoundedOfferCutInScene("roomobjectappearcutin.cuast", "RoomObjectAppearCutIn",
                             eSoundSeListDB::OFFER_OMBRI_CUTIN) {}

void RoomObjectAppearCutInScene::Play() {
    SoundedOfferCutInScene::Play();
    m_VoiceRequestID =
        GameSystem::Inst()->VoiceCtrl()->Request(eSoundCueSheetDB::Voice_Original_003, std::string(VOICE_CUE), true);
}

void RoomObjectAppearCutInScene::OnSkip() {
    SoundedOfferCutInScene::OnSkip();
    DestroySound();
}

void RoomObjectAppearCutInScene::Destroy() {
    SoundedOfferCutInScene::Destroy();
    DestroySound();
}

void RoomObjectAppearCutInScene::DestroySound() {
    // The sound effect is the base's, stopped by it; the line is stopped here, and a second stop finds nothing.
    const int request = std::exchange(m_VoiceRequestID, -1);
    if (request != -1 && GameSystem::Inst()) {
        GameSystem::Inst()->VoiceCtrl()->StopRequest(request);
    }
}
