#pragma once

#include "ui/framework/MenuUIBase.h"

class AnimUIPlayer;
class CustomButton;
class HomeCharaIllust;
class HomeTransitButton;
class PanelMissionUI;
class TemplateCloner;
class TotalLoginGroup;
struct TotalLoginUIData;
class InfoBanner;
class ScrollTextUIGroup;
class TownEventBanner;
class TownMain;
class UIGroup;
class UIRaycastChecker;
class UIStateController;

/// The home screen over the town in its home mode: the favourite character with a comment, the quest and gacha
/// event banners, the strip of notices, and the buttons to presents, missions, the player's information or the
/// beginners' missions, quests and gacha. It only shows, counts badges and raises events; the home state decides
/// what a click does, and opens the windows that come over it.
class HomeUI : public MenuUIBase {
    COMPONENT(HomeUI, MenuUIBase);

public:
    enum class eUIState { Hide, In, Out, End, Main, Window, Num };

    eUIState UIState() const;

    void Setup(Handle<TownMain> owner);
    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override;
    void Destroy() override;
    /// The home screen has no way back of its own.
    void OnClickBackButtonCallBack() {}

    /// Opens the total-login reward panel; `onEnd` runs as it closes, or at once when the panel has no reward to show.
    void OpenTotalLogin(const TotalLoginUIData& data, Callback<> onEnd);
    /// Opens the scrolling text window; fill it first through GetScrollTextUIGroup. `onEnd` gets the pressed button.
    void OpenScrollTextGroup(Callback<int> onEnd);
    const Handle<ScrollTextUIGroup>& GetScrollTextUIGroup() const { return m_ScrollTextUIGroup; }
    const Handle<InfoBanner>& GetInfoBanner() const { return m_InfoBanner; }

    void SetUpBeggnersMission();
    void OpenBeggnersMission();
    bool IsBeginnersMissionUIClosed() const;
    bool IsReadyBeginnersMissonUI() const;
    void ReleaseBeginnersMission();
    /// Shows the beginners' missions button in place of the player's information, or the reverse.
    void BeginnersMissionButtonActive(bool active);
    bool CheckBtnAnimAllHide() const;
    bool CheckEndBtnAnim() const;
    Handle<CustomButton> GetBeginnersMissionButton() const;
    const Handle<AnimUIPlayer>& userInfoBtnAnim() const { return m_userInfoBtnAnim; }
    const Handle<AnimUIPlayer>& beginnersMissionBtnAnim() const { return m_beginnersMissionBtnAnim; }

    /// The event on the quest banner now; -1 for none and for the stamina reduction.
    int GetEventID() const;
    /// Whether a touch at the checker's point reaches the town.
    bool CheckRaycast();
    void SetEnablePlayVoice(bool flag);
    void SetMissionBadgeValue(int n);
    void SetPresentBadgeValue(int n);
    void SetBeginnersMissionBadgevalue();
    void SetUserInfoBadgeValue();
    const Handle<HomeCharaIllust>& CharaIllust() const { return m_HomeCharaIllust; }
    const Handle<TotalLoginGroup>& LoginGroup() const { return m_LoginGroup; }
    const Handle<PanelMissionUI>& BeginnersMission() const { return m_BeginnersMission; }

    void OnClickPresentButtonCallBack() { m_OnClickPresentButton(); }
    void OnClickMissionButtonCallBack() { m_OnClickMissionButton(); }
    void OnClickUserInfoButtonCallBack() { m_OnClickUserInfoButton(); }
    void OnClickBeginnersMissionButtonCallBack() { m_OnClickBeginnersMissionButton(); }
    void OnClickQuestButtonCallBack() { m_OnClickQuestButton(); }
    void OnClickGachaButtonCallBack() { m_OnClickGachaButton(); }

    Event<>& OnEndTotalLoginBonusData() { return m_OnEndTotalLoginBonusData; }
    Event<>& OnClickPresentButton() { return m_OnClickPresentButton; }
    Event<>& OnClickMissionButton() { return m_OnClickMissionButton; }
    Event<>& OnClickUserInfoButton() { return m_OnClickUserInfoButton; }
    Event<>& OnClickBeginnersMissionButton() { return m_OnClickBeginnersMissionButton; }
    Event<>& OnClickQuestButton() { return m_OnClickQuestButton; }
    Event<>& OnClickGachaButton() { return m_OnClickGachaButton; }
    Event<>& OnEnd() { return m_OnEnd; }

private:
    void Update() override;
    void OnDestroy() override;
    void UpdateBadges();
    void UpdateEnd();
    void OpenMainGroup();
    void CloseMainGroup();
    void OnEndScrollText();
    void OnEndTotalLogin();
    bool IsBeginnersMissionButtonShown() const;

    Handle<UIStateController> m_StateController;
    Handle<UIGroup> m_MainGroup;
    /// Clones the total-login reward panel, which the login bonus shares; `m_LoginGroup` is found in the copy.
    Handle<TemplateCloner> m_LoginGroupCloner;
    Handle<TotalLoginGroup> m_LoginGroup;
    Handle<ScrollTextUIGroup> m_ScrollTextUIGroup;
    Handle<HomeCharaIllust> m_HomeCharaIllust;
    Handle<InfoBanner> m_InfoBanner;
    Handle<HomeTransitButton> m_PresentButton;
    Handle<HomeTransitButton> m_MissionButton;
    Handle<HomeTransitButton> m_UserInfoButton;
    Handle<HomeTransitButton> m_BeginnersMissionButton;
    /// The parts that play in and out together.
    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    Handle<UIRaycastChecker> m_RaycastCheck;
    Handle<TownEventBanner> m_TownEventQuestBanner;
    Handle<TownEventBanner> m_TownGachaEventBanner;
    /// Where the beginners' missions panel goes.
    Handle<Node> m_tfBeginnersMissionParent;
    Handle<AnimUIPlayer> m_userInfoBtnAnim;
    Handle<AnimUIPlayer> m_beginnersMissionBtnAnim;

    Handle<PanelMissionUI> m_BeginnersMission;
    Handle<TownMain> m_Owner;
    Event<> m_OnEndTotalLoginBonusData;
    Callback<int> m_OnEndScrollTextGroup;
    Event<> m_OnClickPresentButton;
    Event<> m_OnClickMissionButton;
    Event<> m_OnClickUserInfoButton;
    Event<> m_OnClickBeginnersMissionButton;
    Event<> m_OnClickQuestButton;
    Event<> m_OnClickGachaButton;
    Event<> m_OnEnd;
};
