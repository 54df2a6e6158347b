#pragma once

#include "town/scene/TownState.h"

/// The home mode: prepares the notices and the event banners, plays the home screen in over the town, hands the
/// frame to the scene's step machine until the screen has played out, and then goes where the player asked.
class TownState_Home : public TownState {
public:
    enum class eStep {
        None = -1,
        First,
        LoginBonusCheck,
        LoginBonusCheckWait,
        LoginBonusLoadWait,
        LoginBonusPlayIn,
        LoginBonusWait,
        UnloadLoginBonusSceneWait_0,
        UnloadLoginBonusSceneWait_1,
        GachaAdvertiseCheck,
        GachaAdvertisePlay,
        GachaAdvertisePlay2,
        GachaAdvertiseWait,
        GachaAdvertiseEnd,
        InfoBannerRequest,
        InfoBannerRequestWait,
        InfoBannerLoadWait,
        EventBannerRequest,
        EventBannerRequestWait,
        HomePlayIn,
        WaitLoadOpen,
        HomeSwitch,
        HomeSwitchWait,
        InfoWait,
        Unlock,
        RemindPremium,
        RemindPremiumWait,
        RemindPremiumShown,
        RemindPremiumShownWait,
        HomeMain
    };

    using TownState::TownState;

    int GetStateID() const override { return TownMain::STATE_HOME; }
    void OnStateEnter() override { m_Step = eStep::First; }
    void OnStateExit() override { m_Owner.DestroyReq(); }
    int OnStateUpdate() override;
    void OnClickBackButton(bool isCallFromShortCut) override;
    eStep Step() const { return m_Step; }

    /// The scene that a transit of the home mode leaves for; None where it does not leave the scene.
    static eSceneID SceneOfTransit(TownMain::eTransit transit);

private:
    void First();
    void InfoBannerRequest();
    void InfoBannerLoadWait();
    void EventBannerRequestWait();
    void HomePlayIn();
    void HomeSwitch();
    void HomeStartCommon();
    void HomeMain();
    void OnTransitCallBack();
    void GoToMenuEnd();

    eStep m_Step = eStep::None;
};
