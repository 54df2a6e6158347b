#pragma once

#include "ui/framework/UIGroup.h"
#include "ui/framework/overlays/GlobalUI.h"

class AnimUIPlayer;
class CharaListWindow;
class CustomButton;
class ScheduleChara;
class ScheduleCharaSwapGroup;
class ScheduleItem;
class ScrollRect;
class Sprite;
class TemplateCloner;
class Text;
class TextField;

/// The room's side of the schedule window: the builder's switch of its scripts' interface sounds.
struct RoomBuilderLink {
    Callback<bool> SetFlgPlayScriptSound;
};

/// What the characters of the player's two rooms do through the game day, as bars from 04:00 to 28:00, one room at a
/// time, and where the player picks who lives there. Member slots change only once the hour's wait is over; the owner
/// carries a confirmed change out when OnChangeChara is raised.
class ScheduleWindow : public UIGroup {
    COMPONENT(ScheduleWindow, UIGroup);

public:
    enum class eStep { WaitSchedule, Schedule, CharaList };
    static constexpr int MEMBER_SLOTS = 10;

    void Setup();
    /// `roomIdx` is not read: the window keeps the room it showed last.
    void Open(int roomIdx, const std::vector<int64_t>& charaMngIDs, std::optional<RoomBuilderLink> builder);
    const std::vector<int64_t>& LiveCharaMngIDs() const { return m_CharaMngIDs; }
    bool IsEnd() const { return m_MemberIdx == -1 && !IsExistEdit(); }
    bool IsExistEdit() const;
    Event<>& OnChangeChara() { return m_OnChangeChara; }
    void Destroy();
    eStep Step() const { return m_Step; }
    int RoomIdx() const { return m_RoomIdx; }

    /// Shows the schedules.
    void Open() override;
    void Close() override;

    void OnClickSubRoomButton();
    void OnClickDecideButtonCallBack();
    void OnBackButtonCallBack(bool isShortCut);
    void OnDecideSwap();

private:
    void Update() override;
    void LateUpdate() override;
    void OnFinishFinalize() override;

    void Apply();
    void DrawRow(int row);
    void Realign();
    void SetRemainTime();
    void ApplyEnableEdit(bool isEnabled);
    void LabelRoomButton();
    void OpenCharaList(int row);
    void OnEndCharaListCallBack();
    void OnSelectCallBack(int64_t charaMngID);
    void OnAnswerChange(int answer);
    void OnAnswerRevert(int answer);
    void GoBack();
    void OpenAfresh();
    int RowsPerRoom() const { return Count(m_ScheduleCharas); }
    Handle<ScheduleItem> TakeBar(int row);

    eStep m_Step = eStep::Schedule;
    Handle<CustomButton> m_SubRoomButton;
    std::vector<Handle<TemplateCloner>> m_CharaCloners;
    std::vector<Handle<ScheduleChara>> m_ScheduleCharas;
    /// The width of an hour.
    float m_LengthHour = 120;
    std::vector<Handle<ScrollRect>> m_Scrolls;
    std::vector<Handle<Node>> m_Emptys;
    Handle<ScrollRect> m_HndleScroll;
    Handle<Node> m_ViewPort;
    Handle<Node> m_Content;
    Handle<ScrollRect> m_TimeScroll;
    Handle<Text> m_TimeTextTemplate;
    Handle<CharaListWindow> m_CharaListWindow;
    Handle<ScheduleCharaSwapGroup> m_SwapGroup;
    Handle<ScheduleItem> m_ScheduleItemTemplate;
    /// By a tag's colour index.
    std::vector<Ref<Sprite>> m_BaseSprites;
    Handle<AnimUIPlayer> m_DecideButtonAnim;
    Handle<CustomButton> m_DecideButton;
    Handle<TextField> m_RemainTimeText;
    Event<bool> m_SavedBackButtonCallBack;
    Ref<GlobalUI::SceneInfoStack> m_InfoStack;
    std::vector<Handle<ScheduleItem>> m_EmptyInstList;
    std::vector<Handle<ScheduleItem>> m_ActiveInstList;
    std::vector<int64_t> m_CharaMngIDs = std::vector<int64_t>(MEMBER_SLOTS, -1);
    std::vector<bool> m_EditModes = std::vector<bool>(MEMBER_SLOTS, false);
    int m_MemberIdx = -1;
    int m_RoomIdx = 0;
    bool m_IsEnableEdit = false;
    bool m_IsDirty = false;
    std::optional<RoomBuilderLink> m_builder;
    Event<> m_OnChangeChara;
};
