#include "town/scene/TownState_Home.h"

#include "data/master/TextIds.h"
#include "goals/mission/MissionManager.h"
#include "platform/scene/World.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "town/home/HomeUI.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/framework/overlays/info/EventBannerLoader.h"
#include "ui/framework/overlays/info/InfoBanner.h"
#include "ui/framework/overlays/info/InfoBannerLoader.h"

ENUM(TownState_Home::eStep, None, First, LoginBonusCheck, LoginBonusCheckWait, LoginBonusLoadWait, LoginBonusPlayIn,
     LoginBonusWait, UnloadLoginBonusSceneWait_0, UnloadLoginBonusSceneWait_1, GachaAdvertiseCheck, GachaAdvertisePlay,
     GachaAdvertisePlay2, GachaAdvertiseWait, GachaAdvertiseEnd, InfoBannerRequest, InfoBannerRequestWait,
     InfoBannerLoadWait, EventBannerRequest, EventBannerRequestWait, HomePlayIn, WaitLoadOpen, HomeSwitch,
     HomeSwitchWait, InfoWait, Unlock, RemindPremium, RemindPremiumWait, RemindPremiumShown, RemindPremiumShownWait,
     HomeMain);

int TownState_Home::OnStateUpdate() {
    switch (m_Step) {
    case eStep::First: First(); break;
    case eStep::InfoBannerRequest: InfoBannerRequest(); break;
    case eStep::InfoBannerLoadWait: InfoBannerLoadWait(); break;
    case eStep::EventBannerRequest: m_Step = eStep::EventBannerRequestWait; break;
    case eStep::EventBannerRequestWait: EventBannerRequestWait(); break;
    case eStep::HomePlayIn: HomePlayIn(); break;
    case eStep::WaitLoadOpen:
        if (GameSystem::Inst()->GetLoadingUI()->IsComplete()) {
            m_Step = eStep::HomeSwitch;
        }
        break;
    case eStep::HomeSwitch: HomeSwitch(); break;
    case eStep::HomeMain: HomeMain(); break;
    default: break;
    }
    return m_NextState;
}

void TownState_Home::First() {
    // The day's login bonus, the gacha's advertisements and the pop-ups after the screen is in come with the home
    // mode's own work; the mode goes on with the notices and the banners.
    Unbuilt("login bonus, advertisements and pop-ups of the home mode");
    m_Step = eStep::InfoBannerRequest;
}

void TownState_Home::InfoBannerRequest() {
    if (m_Owner.IsDoneInfoAPI()) {
        m_Step = eStep::HomePlayIn;
        return;
    }
    m_Step = eStep::InfoBannerRequestWait;
    m_Owner.GetHomeUI()->GetInfoBanner()->RequestGetAndPrepare(Bind(this, [this] {
        m_Owner.SetIsDoneInfoAPI(true);
        m_Step = eStep::InfoBannerLoadWait;
    }));
}

void TownState_Home::InfoBannerLoadWait() {
    const Ref<InfoBannerLoader>& loader = m_Owner.GetHomeUI()->GetInfoBanner()->GetBannerLoader();
    if (loader) {
        loader->UpdatePrepare();
        if (!loader->IsDonePrepare(eInformationBannerType::Normal)) {
            return;
        }
    }
    m_Step = eStep::EventBannerRequest;
}

void TownState_Home::EventBannerRequestWait() {
    EventBannerLoader& banners = *GameSystem::Inst()->EventBannerLoad();
    if (!banners.IsDonePrepare()) {
        banners.UpdatePrepare();
        return;
    }
    m_Step = eStep::HomePlayIn;
}

void TownState_Home::HomePlayIn() {
    GameSystem& game = *GameSystem::Inst();
    if (game.GetLoadingUI()->IsOverlay()) {
        game.GetLoadingUI()->Close();
    }
    m_Owner.StartMode(TownMain::eMode::Home);
    game.GetGlobalUI()->Open();
    game.GetGlobalUI()->SetBackButtonCallBack(Bind(this, &TownState_Home::OnClickBackButton));
    m_Owner.SetTransitCallBack(Bind(this, &TownState_Home::OnTransitCallBack));
    game.InputBlock()->SetBlockObj(m_Owner.GetNode(), true);
    m_Step = eStep::WaitLoadOpen;
}

void TownState_Home::HomeSwitch() {
    m_Owner.ReleaseInputBlock();
    HomeStartCommon();
}

void TownState_Home::HomeStartCommon() {
    m_Step = eStep::HomeMain;
    m_Owner.GetHomeUI()->SetEnablePlayVoice(true);
    GameSystem::Inst()->MissionMng()->ExecuteReserveGetAll();
}

void TownState_Home::HomeMain() {
    if (!m_Owner.IsMenuEnd()) {
        m_Owner.UpdateEditing();
        return;
    }
    GameSystem& game = *GameSystem::Inst();
    if (game.GetGlobalUI()->IsSelectedShortCut()) {
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
        return;
    }
    const TownMain::eTransit transit = m_Owner.Transit();
    if (transit == TownMain::eTransit::Town) {
        m_NextState = TownMain::STATE_MAIN;
        return;
    }
    if (transit == TownMain::eTransit::UserInfo) {
        game.GlobalParam()->SetIsMenuUserInfoStart(true);
    }
    const eSceneID scene = SceneOfTransit(transit);
    if (scene != eSceneID::None) {
        m_Owner.SetNextTransitSceneID(scene);
        m_NextState = GameStateMain::COMMON_STATE_FINAL;
    }
}

eSceneID TownState_Home::SceneOfTransit(TownMain::eTransit transit) {
    switch (transit) {
    case TownMain::eTransit::UserInfo: return eSceneID::Menu;
    // A content room is entered from the town mode only.
    case TownMain::eTransit::ContentRoom: return eSceneID::None;
    default: return TownState_Main::SceneOfTransit(transit);
    }
}

void TownState_Home::OnClickBackButton(bool isCallFromShortCut) {
    const auto& header = GameSystem::Inst()->GetGlobalUI();
    if (isCallFromShortCut && header->SelectedShortCutButton() == GlobalUI::eShortCutButton::Home) {
        header->ResetSelectedShortCut();
        return;
    }
    if (UIUtility::GetInputAndroidBackKey()) {
        GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::YES_NO,
                                                 eText_MessageDB::AppQuitConfirmTitle,
                                                 eText_MessageDB::AppQuitConfirmMessage, Bind(this, [](int answer) {
                                                     if (answer == CommonMessageWindow::ANSWER_YES) {
                                                         World::RequestQuit();
                                                     }
                                                 }));
        return;
    }
    if (!isCallFromShortCut) {
        m_Owner.SetTransit(TownMain::eTransit::Town);
    }
    GoToMenuEnd();
}

void TownState_Home::OnTransitCallBack() {
    GoToMenuEnd();
}

void TownState_Home::GoToMenuEnd() {
    m_Owner.EndMode(m_Owner.Transit() == TownMain::eTransit::Town);
}
