#pragma once

#include "town/scene/TownState.h"

class IMissionPakage;
class LoginBonusUI;
enum class eTitleType;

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
    void OnDispose() override;
    int OnStateUpdate() override;
    void OnClickBackButton(bool isCallFromShortCut) override;
    eStep Step() const { return m_Step; }

    /// The scene that a transit of the home mode leaves for; None where it does not leave the scene.
    static eSceneID SceneOfTransit(TownMain::eTransit transit);

    /// Leaves the home for where a mission is done, as the beginners' missions ask.
    void MissionTransit(const IMissionPakage& mission);
    bool IsQuestRestart() const { return m_IsQuestRestart; }
    bool IsTutorialBeginnersMission() const { return m_IsTutorialBeginnersMission; }

private:
    void First();
    void OnResponseLoginBonus();
    void OnResponseStoreGetAll();
    void LoginBonusLoadWait();
    bool SetupAndPlayLoginBonus();
    void LoginBonusWait();
    void GachaAdvertiseCheck();
    void GachaAdvertisePlay();
    void OnEndAdvertiseMovie();
    void GachaAdvertiseEnd();
    void ResumeAdvertiseBGM();
    void InfoBannerRequest();
    void OnResponseInfo();
    void InfoBannerLoadWait();
    void EventBannerRequestWait();
    void HomePlayIn();
    void HomeSwitch();
    void RegisterPushNotification();
    void OpenLoginBonusTotal();
    void OpenContentRoomNoticeWindow();
    void OnCloseNoticeWindow(int button);
    void OpenLoginReward();
    void OnConfirmeLoginReward(int button) { m_Step = eStep::HomeSwitch; }
    void RestartQuestFlow();
    void OnConfirmQuestRestart(int answer);
    void OnConfirmQuestDelete(int answer);
    void OnContinueRestartFailed(int answer);
    void DeleteSavedBattle();
    void OnResponseDeleteBSD() { OpenInfo(); }
    void OnResponse_PointEventGet();
    void OpenInfo();
    void StartUnlock();
    void UnlockWait();
    void OnGotoADV();
    void OnGotoCharaQuest();
    void OpenRemindPremium();
    void RemindPremiumWait();
    void RemindPremiumShown();
    void OnEndPassportRemind(int button);
    void HomeStartCommon();
    void OpenBeginnersMissionTutorial();
    void CloseBeginnersMissionTutorial();
    /// Raises the beginners' button over the prompt's cover once the cover stands.
    void RaiseBeginnersMissionButton();
    void SetupQuestRestartScene();
    /// Whole days from the server's date to a pass's last, the times of day left out.
    static int RemindDays(DateTime today, DateTime expiration);
    void HomeMain();
    void OnTransitCallBack();
    void GoToMenuEnd();

    eStep m_Step = eStep::None;
    eChildSceneID m_ChildSceneID = eChildSceneID::LoginBonusUI;
    Handle<LoginBonusUI> m_LoginBonusUI;
    bool m_IsQuestRestart = false;
    bool m_IsLoginBonusCall = false;
    bool m_IsGachaAdvertiseBGMSuspend = false;
    bool m_IsTutorialBeginnersMission = false;
    /// The prompt is open and its button is still to rise over the cover.
    bool m_IsBeginnersTargetPending = false;
    std::vector<eTitleType> m_ContentRoomNoticeList;
};
