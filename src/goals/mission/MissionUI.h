#pragma once

// The MissionUI family: the mission window MissionUI, its category lists MissionScroll (with their entries
// MissionScrollItemData), and its cells MissionScrollItem and MissionScrollItemMission.

#include "data/master/TextIds.h"
#include "goals/mission/MissionUIData.h"
#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "ui/framework/MenuUIBase.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class AnimUIPlayer;
class Badge;
class CustomButton;
class Image;
class MissionUI;
class ScrollViewBase;
class TabGroup;
class TemplateCloner;
class Text;
class UIGroup;
class UIStateController;

/// The missions of one category, as the window shows them.
class MissionScroll {
public:
    eMissionCategory Category() const { return m_Category; }

    void SetupBoard(const Handle<MissionUI>& ownerUI, const Handle<ScrollViewBase>& pscroll, eMissionCategory category,
                    const Handle<Node>& plistinfo, const Handle<Node>& plimitinfo, const Handle<Badge>& badge);
    void Listup();
    void RebuildScrollFromList(bool sort);
    /// Negative when `r` comes before `l`.
    static int SortCompare(const IMissionUIData& r, const IMissionUIData& l);
    /// Fills the list view afresh, in the present order.
    void RefreshScrollList();
    /// Merges a fresh fetch; `factivemenu` when it is the tab shown.
    void ListRefresh(bool factivemenu);
    /// Receives every reward that waits; the number received.
    int CheckAllComplete();
    void CompleteMission(int64_t fmanageid);
    void SetActive(bool active);
    void SetUMissionListInfo();
    void SetUMissionLimitInfo();
    /// `fdebugs` would measure against the schedule clock; nothing passes it.
    static void SetItemTime(const Handle<Text>& ptarget, DateTime fsettime, bool fdebugs = false);

    int GetAllListNum() const { return Count(m_ListUp); }
    int GetCompListNum() const { return m_CompNum; }
    int GetPreCompNum() const { return m_PreCompNum; }
    DateTime GetLimitTime() const { return m_LimitTime; }
    const std::vector<Ref<IMissionUIData>>& Entries() const { return m_ListUp; }
    /// Holds nothing of its own to release.
    void ReleaseUp() {}
    /// Days, then the hours, minutes and seconds left over, of a count of ticks.
    static void GetTimeTickToTimes(int64_t& fday, int64_t& fhour, int64_t& fminute, int64_t& fsec, int64_t ftimes);

private:
    std::vector<Ref<IMissionUIData>> m_ListUp;
    Handle<ScrollViewBase> m_Scroll;
    DateTime m_LimitTime;
    int m_CompNum = 0;
    int m_PreCompNum = 0;
    eMissionCategory m_Category = eMissionCategory::Day;
    Handle<Node> m_ListInfo;
    Handle<Node> m_LimitInfo;
    Handle<Badge> m_Badge;
    Handle<MissionUI> m_OwnerUI;
};

class MissionScrollItemData : public ScrollItemData {
public:
    MissionScrollItemData(MissionScroll& rootList, Ref<IMissionUIData> uiData)
        : m_RootList(&rootList), m_UIData(std::move(uiData)) {}

    MissionScroll* m_RootList;
    Ref<IMissionUIData> m_UIData;
};

/// A mission's cell: its goal, progress, reward and receive button.
class MissionScrollItem : public ScrollItemIcon {
    COMPONENT(MissionScrollItem, ScrollItemIcon);

public:
    /// Fades the first picture under an object out and in again.
    class BlinkUIImage {
    public:
        BlinkUIImage() = default;
        BlinkUIImage(Color maxCol, Color minCol, float blinkTime)
            : m_MaxCol(maxCol), m_MinCol(minCol), m_blinkTime(blinkTime) {}

        void SetTarget(const Handle<Node>& target);
        void Clear() { m_ImageList.clear(); }
        void Update(float deltaTime);

    private:
        std::vector<Handle<Image>> m_ImageList;
        float m_Time = 0;
        Color m_MaxCol = Color::White();
        Color m_MinCol = Color(1, 1, 1, 0);
        float m_blinkTime = 4;
    };

    void ApplyData() override;
    virtual void SetUIData(const IMissionUIData& uiData);
    virtual void SetComplete(int rateValue, int rateMax, eMissionState fstate);
    void SetTarget(const std::string& targetText);
    void SetReward(eMissionRewardCategory rewardType, int rewardID);
    void SetID(int64_t fmanageid) { m_MissionManageID = fmanageid; }
    eMissionCategory GetCategory() const { return m_Category; }
    void OnClickCompleteButtonCallBack();
    static void SetItemTime(const Handle<Text>& ptarget, DateTime fsettime, bool fdebugs = false) {
        MissionScroll::SetItemTime(ptarget, fsettime, fdebugs);
    }
    /// The icon and name of an owned character; -1 takes the first one owned.
    void SetChara(const Handle<TemplateCloner>& pcharicon, const Handle<Text>& pcharaname, int64_t charaMngID);
    /// The icon alone: the name is left as it is.
    void SetCharaIcon(const Handle<TemplateCloner>& pcharicon, const Handle<Text>& pcharaname, int charaID);
    /// The whole span of a count of ticks in hours, in minutes and in seconds, each a total of its own.
    static void GetTimeTickToTimes(int64_t& fhour, int64_t& fminute, int64_t& fsec, int64_t ftimes);

protected:
    void Update() override;
    Handle<Node> Child(std::string_view name) const;

    int64_t m_MissionManageID = -1;
    eMissionState m_State = eMissionState::Non;
    eMissionCategory m_Category = eMissionCategory::Day;
    Handle<CustomButton> m_CompleteButton;
    Handle<Text> m_TargetTextObj;
    Handle<Text> m_RewardTextObj;
    Handle<Text> m_RateValueTextObj;
    std::optional<BlinkUIImage> m_Blink;
};

/// The cell of the mission window: the base's, with the reward's icon and amount, the limit and a progress bar.
class MissionScrollItemMission : public MissionScrollItem {
    COMPONENT(MissionScrollItemMission, MissionScrollItem);

public:
    void SetUIData(const IMissionUIData& uiData) override;

private:
    Handle<TemplateCloner> m_RewardIcon;
    Handle<Node> m_goLimitInfo;
    Handle<Text> m_LimitTermText;
    Handle<Image> m_RateBar;
};

/// The mission window: four tabs of missions, whose rewards the player receives one by one or all at once.
class MissionUI : public MenuUIBase {
    COMPONENT(MissionUI, MenuUIBase);

public:
    enum class eUIState { Hide, In, Out, End, Main, Num };

    /// Of the badge's top-right corner from the tab's: our tabs' labels fill them, so the badge stands over the
    /// corner, in the room that the tab row leaves above the tabs, rather than 108 and -4 from their centre.
    static constexpr float BADGE_POS_X = 10;
    static constexpr float BADGE_POS_Y = 14;

    void Setup();
    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override;

    void ChangeCategory(eMissionCategory category);
    void OnClickCategoryButtonCallBack(int index);
    void ChangeTab();
    void PlayAllComplete();
    void StartSendingCompState() { m_IsSendingComp = true; }
    void CallbackRefresh();
    void OpenMainWindow();
    void CloseMainWindow();
    Event<>& OnEnd() { return m_OnEnd; }

    eMissionCategory CurrentCategory() const { return m_CurrentCategory; }
    const MissionScroll* List(eMissionCategory category) const;

protected:
    void Update() override;

private:
    int NowState() const;
    bool AreAnimsEnded() const;
    void ApplyState();

    Handle<UIStateController> m_StateController;
    std::vector<Handle<AnimUIPlayer>> m_AnimList;
    Handle<UIGroup> m_MainWindow;
    Handle<TabGroup> m_TabWindow;
    Handle<ScrollViewBase> m_ScrollNormal;
    Handle<ScrollViewBase> m_ScrollLimit;
    Handle<ScrollViewBase> m_ScrollDay;
    Handle<ScrollViewBase> m_ScrollDrop;
    Handle<Node> m_MissionListInfo;
    Handle<Node> m_MissionLimitInfo;
    Handle<Badge> m_BadgeTemplate;
    std::vector<Handle<Badge>> m_Badges;
    std::vector<std::unique_ptr<MissionScroll>> m_MissionList;
    float m_TimeChk = 0;
    eMissionCategory m_CurrentCategory = eMissionCategory::None;
    std::map<eMissionCategory, eText_CommonDB> m_CategoryTable;
    bool m_IsSendingComp = false;
    Event<> m_OnEnd;
};
