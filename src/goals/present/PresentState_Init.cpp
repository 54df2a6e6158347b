/*
 * Prepares the present scene one step per frame update: background and music, then the request for
 * the present list, then the wait for loading to end. OnStateUpdate returns STAY until UpdateEnd
 * hands over to STATE_MAIN.
 */
#include "goals/present/PresentState_Init.h"

#include "assets/sound/SoundManager.h"
#include "goals/PresentManager.h"
#include "system/GameSystem.h"
#include "town/TownUtility.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/framework/overlays/UIBackGroundManager.h"

int PresentState_Init::OnStateUpdate() {
    switch (m_Step) {
    case eStep::None:
    case eStep::Request_Wait: break;
    case eStep::First: UpdateFirst(); break;
    case eStep::Load_Wait: UpdateLoadWait(); break;
    case eStep::End: return UpdateEnd();
    }
    return STAY;
}

void PresentState_Init::UpdateFirst() {
    const Handle<GameSystem>& game = GameSystem::Inst();
    // The step is unchanged here, so the test is repeated at the next update.
    if (!game || !game->IsAvailable()) {
        return;
    }
    game->BackGroundManager()->Open(UIBackGroundManager::eBackGroundOrderID::Low,
                                    UIBackGroundManager::eBackGroundID::Common, false);
    const eSoundBgmListDB music = TownUtility::GetTownBgmID(ePlayBGMState::PlayState_Present);
    // Music that is already playing is not started again.
    if (!game->SoundMng()->IsPlayingBGM(music)) {
        game->SoundMng()->PlayBGM(music, 1.0f, 0, -1, -1);
    }
    // The step first: the answer comes on a later frame.
    ChangeStep(eStep::Request_Wait);
    game->PresentMng()->Request_GetPresentList(Bind(this, &PresentState_Init::OnResponse_GetPresentList));
}

void PresentState_Init::OnResponse_GetPresentList(bool isError) {
    // On an error the step stays at Request_Wait, where updates do nothing.
    if (!isError) {
        ChangeStep(eStep::Load_Wait);
    }
}

void PresentState_Init::UpdateLoadWait() {
    if (GameSystem::Inst()->BackGroundManager()->IsLoadingAny()) {
        return;
    }
    GameSystem::Inst()->GetLoadingUI()->Close();
    ChangeStep(eStep::End);
}

int PresentState_Init::UpdateEnd() {
    // Close was called a step earlier; the state waits until the loading screen reports that it is
    // done.
    if (!GameSystem::Inst()->GetLoadingUI()->IsComplete()) {
        return STAY;
    }
    ChangeStep(eStep::None);
    return PresentMain::STATE_MAIN;
}
