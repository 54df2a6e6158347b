/*
 * Makes the scene's states by number and tears the scene down in two steps: Destroy starts the
 * player's teardown, and IsCompleteDestroy carries it on and reports when it is over.
 */
#include "story/player/ADVMain.h"

#include "assets/sound/SoundManager.h"
#include "story/player/ADVPlayer.h"
#include "story/player/ADVState_Init.h"
#include "story/player/ADVState_Play.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/scene/CommonState_Final.h"
#include "ui/framework/UIGroup.h"

FIELDS(ADVMain, m_Player, m_DownloadWindow);
REQUIRED(ADVMain, m_Player);

Ref<GameStateBase> ADVMain::ChangeState(int stateID) {
    switch (stateID) {
    case STATE_INIT: return MakeRef<ADVState_Init>(this);
    case STATE_PLAY: return MakeRef<ADVState_Play>(this);
    case COMMON_STATE_FINAL: return MakeRef<CommonState_Final>(this);
    // A number that is none of the three gives no state.
    default: return nullptr;
    }
}

void ADVMain::Destroy() {
    Super::Destroy();
    m_Player->Destroy();
    GameSystem::Inst()->SoundMng()->StopBGM();
    GameSystem::Inst()->GlobalParam()->SetRefreshBadgeTimeSec(0);
}

bool ADVMain::IsCompleteDestroy() {
    // The base is not asked before the player has finished, as && stops at the first false.
    return m_Player->UpdateDestroy() && Super::IsCompleteDestroy();
}
