#pragma once

// The PanelMissionUI family: the beginners' mission panel, and its numbered mission panels (MissionScrollItemPanel).

#include "assets/sprites/Npc.h"
#include "data/master/TextIds.h"
#include "goals/mission/MissionUI.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/overlays/GlobalUI.h"

class CanvasGroup;
class GameStateBase;
class ImageNumbers;
class NpcIllust;
class PanelMissionUI;
class ScrollViewBase;

/// One beginner's mission: its number, goal, progress and reward, with an overlay for a reward that waits, for one
/// received and for the one selected.
class MissionScrollItemPanel : public MissionScrollItem {
    COMPONENT(MissionScrollItemPanel, MissionScrollItem);

public:
    static constexpr Color PANELCOLOR_SELECTED{1, 1, 1, 128 / 255.0f};
    static constexpr Color PANELCOLOR_PRECOMP{1, 251 / 255.0f, 97 / 255.0f, 111 / 255.0f};
    static constexpr Color PANELCOLOR_COMPLETE{0, 0, 0, 64 / 255.0f};
    static constexpr float BLINK_TIME = 4;

    using PanelCallback = Callback<int, Ref<IMissionUIData>>;

    /// Shows the mission that the list hands this panel, as its owner dresses it.
    void ApplyData() override;
    void SetUIData(const IMissionUIData& uiData) override;
    /// Keeps the data, which the panel's buttons hand on, and shows it.
    void SetUIData(Ref<IMissionUIData> uiData);
    void SetComplete(int rateValue, int rateMax, eMissionState fstate) override;
    void SetPreCompPanel(bool active);
    void SetCompPanel(bool active);
    void SetSelectPanel(bool active);
    void OnClickButtonCallBack();
    bool isComplete() const { return m_State == eMissionState::Comp; }

    bool hidden() const;
    void SetHidden(bool hidden);
    int panelIndex() const { return m_panelIndex; }
    void SetPanelIndex(int index) { m_panelIndex = index; }
    const Ref<IMissionUIData>& missionUIData() const { return m_stackUIData; }
    void SetCallbacks(PanelCallback viewReward, PanelCallback getReward, Callback<> complete);

private:
    void OnDestroy() override;
    void ShowOverlay(std::optional<Color> color);

    Handle<Text> m_LimitTermText;
    Handle<Image> m_imgSelectPanel;
    Handle<ImageNumbers> m_imgNumbers;
    Handle<CanvasGroup> m_canvasGroup;
    Handle<Image> m_rateBar;
    int m_panelIndex = 0;
    Ref<IMissionUIData> m_stackUIData = MakeRef<IMissionUIData>();
    PanelCallback m_btnCallbackViewReward;
    PanelCallback m_btnCallbackGetReward;
    Callback<> m_btnCallbackComplete;
};

/// A beginners' mission as its list holds it: the list hands it to whichever panel comes to its place.
class PanelMissionItemData : public ScrollItemData {
public:
    PanelMissionItemData(Handle<PanelMissionUI> owner, Ref<IMissionUIData> uiData)
        : m_Owner(std::move(owner)), m_UIData(std::move(uiData)) {}

    Handle<PanelMissionUI> m_Owner;
    Ref<IMissionUIData> m_UIData;
};

/// The beginners' missions of the home screen: a navigator with a line, the numbered missions, the rewards of the one
/// viewed with a way to where it is done, and receiving all at once.
class PanelMissionUI : public UIGroup {
    COMPONENT(PanelMissionUI, UIGroup);

public:
    enum class eTweetType { Init, MissionComp };
    enum class eLocalState { None = -1, PreOpen, GetMissionData, WaitAPI, UISetUp, Idle, WaitGetRewardAll, Closed };

    /// `stateHome` is the home screen's state, which leaves for a mission's destination.
    void SetUp(Weak<GameStateBase> stateHome);
    void Open() override;
    void Close() override;
    void OnBackButtonCallBack(bool isCallFromShortCut);
    bool isReady() const;
    eLocalState localState() const { return m_localState; }
    void SetNaviTweet(eTweetType tweetType);
    /// The missions listed, in their order.
    const OrderedMap<int64_t, Ref<IMissionUIData>>& Panels() const { return m_panelList; }
    /// The panels made, which show the missions that are in view: a few, however long the list.
    std::vector<Handle<MissionScrollItemPanel>> BuiltPanels() const;
    int64_t SelectedMngId() const { return m_selectedMngId; }

    void CB_ViewReward(int index, Ref<IMissionUIData> uiData);
    void CB_GetReward(int index, Ref<IMissionUIData> uiData);
    void CB_Complete();
    void CB_RewardDetail(IMissionPakage::IMissionReward reward);
    void CB_ToChallengeScene();
    void CB_GetRewardAll();
    void CB_Cloased();

    void Release();
    void UpdateRewardAllBtn();
    void OptimizeInfo(MissionScrollItemPanel& panel);
    /// Fills a panel that has come to a mission's place in the list: its number, its data, its handlers, whether it
    /// is the one selected, and whether it is in the visible area.
    void ShowMission(MissionScrollItemPanel& panel, const Ref<IMissionUIData>& uiData);

private:
    using StateFunc = void (PanelMissionUI::*)();

    void Update() override;
    void OnDestroy() override;
    void StateFunc_None() {}
    void StateFunc_PreOpen() {}
    void StateFunc_GetMissionData();
    void StateFunc_WaitAPI() {}
    void StateFunc_UISetUp();
    void StateFunc_Idle();
    void StateFunc_WaitGetRewardAll();
    void UpdateRewardList(int index, const IMissionUIData& uiData);
    void AddPanel(const Ref<IMissionUIData>& entry);
    /// Draws the shown panels again, after their missions changed.
    void RefreshPanels();
    void BackToIdle();
    void SetHeaderInteractable(bool flag);

    eMissionCategory m_targetCategory = eMissionCategory::Beginner;
    eNpc m_NaviNpcCharaId = eNpc::Master;
    Handle<NpcIllust> m_imgNavi;
    Handle<Text> m_txtNaviTweet;
    std::vector<eText_MessageDB> m_naviMsgId;
    Handle<Node> m_goRewardList;
    /// Each clones its VariableIconWithFrame.
    std::vector<Handle<TemplateCloner>> m_rewardIcons;
    std::vector<Handle<Node>> m_rewardNums;
    std::vector<Handle<CustomButton>> m_btnRewardDetail;
    Handle<CustomButton> m_btnRewardGetAll;
    Handle<CustomButton> m_sceneSkipBtn;
    /// The list copies it: the layout gives it to the list as its panel.
    Handle<MissionScrollItemPanel> m_MissionInfoPanelTemplate;
    Handle<Node> m_tfMissionPanelListParent;
    Handle<ImageNumbers> m_missionNo;
    Handle<Node> m_rtfListMask;
    /// The list of the missions, which makes panels only for the places in view and hands them on as it scrolls.
    Handle<ScrollViewBase> m_MissionScroll;
    /// Every mission listed, by its management id: the panels that show them are the list's.
    OrderedMap<int64_t, Ref<IMissionUIData>> m_panelList;
    Event<bool> m_SavedBackButtonCallBack;
    Ref<GlobalUI::SceneInfoStack> m_InfoStack;
    eLocalState m_localState = eLocalState::None;
    int64_t m_selectedMngId = -1;
    std::map<eLocalState, StateFunc> m_dicLocalStateAction;
    Weak<GameStateBase> m_stateHome;
    /// A single receipt locked the header; the next fetch of the log unlocks it.
    bool m_IsWaitingReceipt = false;
};
