#pragma once

#include <optional>
#include <string>
#include <utility>

#include "ui/framework/MenuUIBase.h"

class AnimUIPlayer;
class BuildListWindow;
class BuildTopWindow;
class CharaListWindow;
class ContentAreaListWindow;
class CustomButton;
class NpcIllust;
class ScheduleWindow;
class SpecialTweet;
class Text;
class TownMain;
class TownObjChangeWindow;
class TownObjConfirmWindow;
class TownObjSelectWindow;
class TownObjStateWindow;
class TownBufWindow;
class UIGroup;
class UIRaycastChecker;
class UIStateController;
class TownPartsGetItem;

/// The town screen over the town in its town mode: the main panel with the point currency and the build, buff and
/// schedule buttons, the panel shown while a place is picked, and every window of the town. It decides which window
/// follows which; what changes the town it leaves to its owner through its events.
class TownUI : public MenuUIBase {
    COMPONENT(TownUI, MenuUIBase);

public:
    enum class eUIState { Hide, In, Out, End, Main, Select, BuildPoint, MovePoint, Tweet, Num };

    bool IsMain() const;
    bool IsSelect() const;
    bool IsActive() const { return m_IsActive; }
    eUIState UIState() const;

    void Setup(Handle<TownMain> owner);
    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override;
    void Destroy() override;

    /// Off puts the invisible blocker over the town, so that its objects take no touch.
    void SetEnableObjInput(bool flg);
    /// Whether a touch at the checker's point reaches the town.
    bool CheckRaycast();
    void SetMainGroupButtonInteractable(bool flg);
    const Handle<TownObjSelectWindow>& GetSelectWindow() const { return m_SelectWindow; }
    const Handle<TownBufWindow>& GetTownBufWindow() const { return m_TownBufWindow; }
    void SetDarkBG(bool /*flg*/) {}
    void OnAddBuildComEnd(int64_t /*manageID*/) {}
    void OnCompleteObjSelectWindow() {}
    void UpdateAndroidBackKey();
    void UpdateMRLPoint();

    void OpenMainGroup();
    void CloseMainGroup();
    void OpenSelectWindow();
    void CloseSelectWindow();
    void OpenBuildTopWindow();
    void OpenBuildAreaWindow(bool swapMode);
    void OpenBuildWindow(int objID);
    void OpenPlacementWindow(int64_t mngID);
    void OpenSwapAreaWindow(int objID);
    void OpenSell(int64_t mngID);
    void OpenLevelUpWindow(int64_t mngID);
    void OpenQuick(int64_t mngID);
    void OpenInfoWindow(int64_t mngID);
    void OpenChangeWindow(int64_t mngID, int targetID);
    void OpenBuildPointGroup();
    void OpenMovePointGroup();
    void CloseBuildPointGroup();
    void OpenScheduleWindow(int roomIdx, const std::vector<int64_t>& liveCharaMngID);
    void DecideScheduleCharaChange();
    void OpenCharaTweetSpecial(int64_t charaMngID, int tweetID, const std::vector<Ref<TownPartsGetItem>>* popupList);
    void ShowNpc();
    void HideNpc() { m_IsShowNpc = false; }

    void OnClickBuildLvInfoButtonCallBack();
    void OnClickCancelBuildButtonCallBack();
    void OnClickTownBufButtonCallBack();
    void OnClickScheduleButtonCallBack();
    void OnClickBackButtonCallBack();
    /// The main panel's build button: the owner's build step opens the category window.
    void OnClickBuildButtonCallBack();

    void OnConfirmQuick(int btn);
    void OnConfirmStore(int btn);

    Event<const std::vector<int64_t>&>& OnDecideLiveCharas() { return m_OnDecideLiveCharas; }
    /// What the select window's go-in button does; cleared once it has run.
    Callback<> OnRoomIn;
    Event<>& OnExecuteBuild() { return m_OnExecuteBuild; }
    Event<>& OnExecuteLevelUp() { return m_OnExecuteLevelUp; }
    Event<>& OnExecuteQuick() { return m_OnExecuteQuick; }
    Event<>& OnExecuteSell() { return m_OnExecuteSell; }
    Event<>& OnExecuteStore() { return m_OnExecuteStore; }
    Event<>& OnClickBuildPointCancelButton() { return m_OnClickBuildPointCancelButton; }
    Event<>& OnClickMovePointCancelButton() { return m_OnClickMovePointCancelButton; }
    Event<>& OnClosedScheduleWindow() { return m_OnClosedScheduleWindow; }
    Event<>& OnClosedTweetWindow() { return m_OnClosedTweetWindow; }
    Event<>& OnEnd() { return m_OnEnd; }

private:
    void Update() override;
    void UpdateNpc();
    void UpdateSelect();
    void SetBuildLvView(bool flg);
    bool ChangeUIState(eUIState state);
    /// A swap of a content area is answered through the scene's OnConfirmSwapArea.
    void OpenConfirm(bool swapArea = false);

    void OnCloseBuildTopWindowCallBack();
    void OnCloseBuildSelectWindowCallBack();
    void OnCloseContentAreaWindowCallBack();
    void OnCloseTownBufWindowCallBack();
    void OnCloseConfirmWindowCallBack();
    void OnCloseObjStateWindow();
    void OnDecideLiveMember();
    void OnCloseScheduleCallBack();
    void OnCompleteTweet();

    Handle<UIStateController> m_StateController;
    Handle<Text> m_MRLPointValueText;
    /// The points and their limit last written into m_MRLPointValueText, and as what: they are written out again only
    /// when either changes or the text no longer holds them.
    std::optional<std::pair<int64_t, int64_t>> m_MRLPointShown;
    std::string m_MRLPointText;
    Handle<UIGroup> m_MainGroup;
    Handle<TownObjSelectWindow> m_SelectWindow;
    Handle<UIGroup> m_BuildPointGroup;
    Handle<CustomButton> m_BuildPointCancelButton;
    Handle<BuildTopWindow> m_BuildTopWindow;
    Handle<BuildListWindow> m_BuildListWindow;
    Handle<ContentAreaListWindow> m_ContentAreaWindow;
    Handle<ScheduleWindow> m_ScheduleWindow;
    /// The schedule window's character picker.
    Handle<CharaListWindow> m_CharaListWindow;
    Handle<TownObjChangeWindow> m_TownObjChangeWindow;
    Handle<TownObjConfirmWindow> m_ConfirmWindow;
    Handle<TownObjStateWindow> m_StateWindow;
    Handle<TownBufWindow> m_TownBufWindow;
    Handle<SpecialTweet> m_SpecialTweet;
    Handle<NpcIllust> m_Npc;
    Handle<AnimUIPlayer> m_NpcAnim;
    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    Handle<Node> m_Invisible;
    Handle<UIRaycastChecker> m_RaycastCheck;
    Handle<CustomButton> m_BuildLvInfoBtn;
    Handle<TownMain> m_Owner;
    bool m_IsActive = false;
    bool m_IsShowNpc = false;
    /// The confirmation window that is open asks about a content area's swap.
    bool m_IsSwapAreaConfirm = false;
    Event<const std::vector<int64_t>&> m_OnDecideLiveCharas;
    Event<> m_OnExecuteBuild;
    Event<> m_OnExecuteLevelUp;
    Event<> m_OnExecuteQuick;
    Event<> m_OnExecuteSell;
    Event<> m_OnExecuteStore;
    Event<> m_OnClickBuildPointCancelButton;
    Event<> m_OnClickMovePointCancelButton;
    Event<> m_OnClosedScheduleWindow;
    Event<> m_OnClosedTweetWindow;
    Event<> m_OnEnd;
    /// Item pop-ups held still while a special line is shown.
    std::vector<Ref<TownPartsGetItem>> m_HoldPopupList;
};
