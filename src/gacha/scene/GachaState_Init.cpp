#include "gacha/scene/GachaState_Init.h"

#include "assets/sound/SoundManager.h"
#include "gacha/Gacha.h"
#include "net/APIUtility.h"
#include "net/ResultCode.h"
#include "net/endpoints/GachaEndpoints.h"
#include "system/GameSystem.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/framework/overlays/UIBackGroundManager.h"

int GachaState_Init::OnStateUpdate() {
    switch (m_Step) {
    case eStep::None:
    case eStep::Request_Wait: break;
    case eStep::First: UpdateFirst(); break;
    case eStep::LoadWait: UpdateLoadWait(); break;
    case eStep::End: return UpdateEnd();
    }
    return STAY;
}

void GachaState_Init::UpdateFirst() {
    const auto game = GameSystem::Inst();
    if (!game || !game->IsAvailable()) {
        return;
    }
    game->BackGroundManager()->Open(UIBackGroundManager::eBackGroundOrderID::Low,
                                    UIBackGroundManager::eBackGroundID::Summon, false);
    if (!game->SoundMng()->IsPlayingBGM(eSoundBgmListDB::BGM_GACHA)) {
        game->SoundMng()->PlayBGM(eSoundBgmListDB::BGM_GACHA, 1.0f, 0, -1, -1);
    }
    // The step first: the answer comes on a later frame.
    ChangeStep(eStep::Request_Wait);
    game->GetGacha()->Request_GachaGetAll(Bind(this, &GachaState_Init::OnResponse_GachaGetAll), false);
}

void GachaState_Init::OnResponse_GachaGetAll(const Ref<CorvelwwwParam>& request,
                                             const Ref<GachaResponseTypes::GetAll>& response) {
    if (!response) {
        return;
    }
    const WWWTypes::ResultCode code = response->GetResult();
    if (code != WWWTypes::ResultCode::SUCCESS) {
        // Without the lotteries the scene has nothing to show, and the loading screen would stay up for good: once
        // the player has read why, the game goes on in the town.
        APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(code),
                                      Bind(this, &GachaState_Init::LeaveForTown));
        return;
    }
    ChangeStep(eStep::LoadWait);
}

void GachaState_Init::LeaveForTown() {
    m_Owner.SetNextTransitSceneID(eSceneID::Town);
    m_NextState = GameStateMain::COMMON_STATE_FINAL;
    ChangeStep(eStep::End);
}

void GachaState_Init::UpdateLoadWait() {
    if (GameSystem::Inst()->BackGroundManager()->IsLoadingAny()) {
        return;
    }
    GameSystem::Inst()->GetLoadingUI()->Close();
    m_NextState = GachaMain::STATE_MAIN;
    ChangeStep(eStep::End);
}

int GachaState_Init::UpdateEnd() {
    // Leaving for the town, the final state draws the curtain over the loading screen itself.
    if (m_NextState == GachaMain::STATE_MAIN && !GameSystem::Inst()->GetLoadingUI()->IsComplete()) {
        return STAY;
    }
    ChangeStep(eStep::None);
    return m_NextState;
}
