#pragma once

#include "ui/framework/overlays/header/GlobalSceneInfoWindow.h"

class GlobalContentRoomWindow;
class CorvelwwwParam;
class ImageNumbers;
class ShortCutButton;
class SwitchFade;
class TemplateCloner;
class UIStateController;
class UserData;
struct OfferTitleData;

/// The header with the player's level, stamina and wallet, the back button and the shortcuts. Its buttons are live only
/// while a panel in header mode takes input.
class GlobalUI : public Component {
    COMPONENT(GlobalUI, Component);

public:
    enum class eUIState { Hide, In, Wait, Out, ShortCutWait, Num };
    enum class eShortCutButton {
        None = -1,
        Home,
        Quest,
        Mission,
        Training,
        Gacha,
        Edit,
        Upgrade,
        ShopTrade,
        ShopWeapon,
        ShopBuild,
        Library,
        Room,
        Present,
        Info,
        Menu,
        ContentRoom,
        Market
    };
    enum class eListMode { ShortCut, ContentRoom };

    /// One title. Whoever pushed it keeps it, to remove it later.
    struct SceneInfoStack {
        eBackButtonIconType m_BackButtonType = eBackButtonIconType::Back;
        eSceneInfo m_SceneInfo = eSceneInfo::None;
    };

    /// The order of the shortcut menu's buttons.
    static const std::array<eShortCutButton, 15> SHORTCUT_ALIGNMENTS;

    void Setup();

    /// Both also drop the back button's handler, so set it after opening.
    void Open();
    void Close();
    void OpenKeepCallBack();
    void CloseKeepCallBack();
    bool IsOpen() const { return !IsHide() && State() != eUIState::Out; }
    bool IsWait() const { return State() == eUIState::Wait; }
    bool IsHide() const { return State() == eUIState::Hide; }
    /// Leaves out the bar with the player's values.
    void SetBackButtonOnly(bool only);
    void HideSceneInfo() { m_SceneInfoWindow->Hide(); }
    void CloseSceneInfo() { m_SceneInfoWindow->Close(); }
    bool IsPlayingInOutSceneInfo() const { return m_SceneInfoWindow->IsPlayingInOut(); }

    /// Whether the player's values are refreshed each frame.
    void SetEnableUpdateDisp(bool enabled) { m_IsEnableUpdateDisp = enabled; }
    void SetActiveGemAddButton(bool active);
    void SetVipEventLight(bool flag);
    void SetUserStamina(int64_t stamina, int64_t max);
    void SetUserRemainSec(float sec);
    void SetUserLevel(int level);
    void SetUserExp(int level, int64_t exp, int maxExp);
    void SetUserGold(int64_t gold);
    void SetUserGem(int64_t gem);

    /// Its handlers are told whether a shortcut, and not the back button, asks the screen to leave.
    Event<bool>& OnClickBackButton() { return m_OnClickBackButton; }
    /// All the present handlers, to be put back later.
    Event<bool> GetBackButtonCallBack() const { return m_OnClickBackButton; }
    void SetBackButtonCallBack(const Event<bool>& saved) { m_OnClickBackButton = saved; }
    void SetBackButtonCallBack(Callback<bool> callback);
    void SetBackButtonCallBack(std::nullptr_t) { SetBackButtonCallBack(Callback<bool>()); }
    void SetBackButtonInteractable(bool flag) { m_SceneInfoWindow->SetInteractable(flag); }

    // The titles are a stack, whose top is shown.
    void SetSceneInfo(eBackButtonIconType backButtonType, eSceneInfo sceneInfo);
    Ref<SceneInfoStack> AddSceneInfoStack(eBackButtonIconType backButtonType, eSceneInfo sceneInfo);
    void RemoveSceneInfoStack(const Ref<SceneInfoStack>& entry);
    void ApplySceneInfoLatest();
    void ClearSceneInfoStack() { m_InfoStack.clear(); }

    void SetEnableInput(bool flag);
    void SetInteractable(bool flag) { SetEnableInput(flag); }
    bool GetInteractable() const;
    void SetEnableInputFromUIGroup(const Handle<UIGroup>& group, bool flag);

    bool IsSelectedShortCut() const { return m_SelectedShortCutButton != eShortCutButton::None; }
    eShortCutButton SelectedShortCutButton() const { return m_SelectedShortCutButton; }
    void ResetSelectedShortCut() { m_SelectedShortCutButton = eShortCutButton::None; }
    void OnShortCutButtonCallBack(eShortCutButton shortCut);
    /// Asks the screen to leave through its back handler, or leaves by itself when there is none.
    void StartShortCut(eShortCutButton shortCut);
    /// Loads the selected destination's scene. False when none is selected.
    bool ExecShortCut();
    void OnClickHomeButtonCallBack() { OnShortCutButtonCallBack(eShortCutButton::Home); }
    void OnClickMarketButtonCallBack();
    void OnClickContentRoomListCallBack(const Ref<OfferTitleData>& titleData);
    void OpenContentRoomList() { SetListMode(eListMode::ContentRoom); }
    void SetListMode(eListMode mode);
    bool IsShortCutWindowOpen() const { return m_ShortCutWindow && m_ShortCutWindow->IsOpen(); }

    // The shortcut menu stays closed in this game: most of its destinations need a server.
    void ToggleShortCutWindow() {}
    void OpenShortCutWindow() {}
    void CloseShortCutWindow() {}
    void OnClickCancel() {}

    void SetBadgeValue(eShortCutButton shortCut, int value);
    void SetMissionBadge(int value) { SetBadgeValue(eShortCutButton::Mission, value); }
    void SetFriendBadge(int value) { SetBadgeValue(eShortCutButton::Menu, value); }
    void SetPresentBadge(int value) { SetBadgeValue(eShortCutButton::Present, value); }
    void SetTrainingBadge(int value) { SetBadgeValue(eShortCutButton::Training, value); }
    void SetLibraryBadge(int value) { SetBadgeValue(eShortCutButton::Library, value); }
    void SetContentRoomBadge(int main, int sub);
    void ApplyTotalBadge();
    void UpdateMarketUI();
    bool Request_GetBadge();

    void OnClickBackButtonCallBack();
    void OnClickAddStaminaButtonCallBack();
    void OnClickAddGemButtonCallBack();

private:
    void Update() override;
    eUIState State() const;
    bool ChangeState(eUIState state);
    void UpdateState();
    bool IsAnyAnimIn(int state) const;
    void UpdatePlayerValues(const UserData& player);
    void UpdateInput();
    void OnEnterWait() { SetWindowsInput(true); }
    void OnExitWait() { SetWindowsInput(false); }
    void SetWindowsInput(bool flag);
    Routine LeaveByShortCut();
    void OnResponse_GetBadge(const Ref<CorvelwwwParam>& wwwParam);

    Handle<UIStateController> m_StateController;
    std::vector<Handle<AnimUIPlayer>> m_Anims;
    Handle<CustomButtonGroup> m_CustomButtonGroup;
    Handle<UIGroup> m_BaseWindow;
    Handle<GlobalSceneInfoWindow> m_SceneInfoWindow;
    Handle<CustomButton> m_BackButton;
    /// It must be uncovered for the back key to act.
    Handle<Node> m_BackButtonRaycastTargetObj;

    Handle<ImageNumbers> m_LvImageNumbers;
    Handle<Image> m_ExpGauge;
    Handle<Text> m_ExpRemainText;
    Handle<Image> m_StaminaGauge;
    Handle<Text> m_StaminaText;
    Handle<Node> m_StaminaRemainObj;
    Handle<Node> m_StaminaRemainBaseObj;
    Handle<ImageNumbers> m_StaminaRemainTimeMin;
    Handle<ImageNumbers> m_StaminaRemainTimeSec;
    Handle<CustomButton> m_AddStaminaButton;
    Handle<Text> m_GemTextObj;
    Handle<CustomButton> m_GemAddButton;
    Handle<Text> m_GoldTextObj;
    std::vector<Handle<Node>> m_VipLight;

    Handle<UIGroup> m_ShortCutWindow;
    Handle<Node> m_ShortCutObj;
    Handle<Node> m_ContentRoomObj;
    Handle<GlobalContentRoomWindow> m_ContentRoomWindow;
    Handle<CustomButton> m_ShortCutButton;
    Handle<TemplateCloner> m_ShortCutToggleBadge;
    Handle<CustomButton> m_CancelButton;
    Handle<Node> m_ShortCutButtonParent;
    Handle<ShortCutButton> m_ShortCutButtonTemplate;
    Handle<SwitchFade> m_MarketSwitchFade;
    Handle<CanvasGroup> m_MarketNewIcon;
    Handle<CanvasGroup> m_MarketUpdateIcon;

    bool m_EnableInput = true;
    bool m_BackButtonOnly = false;
    bool m_IsEnableUpdateDisp = true;
    std::vector<Handle<ShortCutButton>> m_ShortCutButtonInstList;
    std::vector<Handle<UIGroup>> m_EnableInputUIGroupList;
    std::vector<Ref<SceneInfoStack>> m_InfoStack;
    eShortCutButton m_SelectedShortCutButton = eShortCutButton::None;
    Event<bool> m_OnClickBackButton;

    // As last shown.
    int m_CurrentUserLevel = -1;
    int m_MaxExp = -1;
    int64_t m_CurrentExp = -1;
    int64_t m_GoldOld = -1;
    int64_t m_GemOld = -1;
    /// The stamina, its maximum and the player's maximum that the stamina's text was last made from, and that text.
    std::optional<std::array<int64_t, 3>> m_StaminaShown;
    std::string m_StaminaWritten;
};
