/*
 * Draws the days of two rooms' members as rows of coloured bars, and lets the player swap members.
 * Open with a list takes over the header and starts WaitSchedule; Update polls until the days have
 * come, then the plain Open draws them. Picking a row's member closes the window, OnFinishFinalize
 * opens the character list, and the choice returns through OnEndCharaListCallBack as an edit.
 * m_MemberIdx and m_EditModes decide whether a close is final: while either is set, the header
 * stays taken over and the window is due to return.
 */
#include "town/field/ui/ScheduleWindow.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "party/chara_list/CharaListWindow.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/ScrollRect.h"
#include "room/UserRoomUtil.h"
#include "system/GameSystem.h"
#include "town/ScheduleTimeUtil.h"
#include "town/field/ScheduleNameUtil.h"
#include "town/field/map/FieldMapManager.h"
#include "town/field/ui/ScheduleWindowParts.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/overlays/UIBackGroundManager.h"
#include "ui/widgets/text/TextField.h"

FIELDS(ScheduleWindow, m_SubRoomButton, m_CharaCloners, m_LengthHour, m_Scrolls, m_Emptys, m_HndleScroll, m_TimeScroll,
       m_TimeTextTemplate, m_CharaListWindow, m_SwapGroup, m_ScheduleItemTemplate, m_BaseSprites, m_DecideButtonAnim,
       m_DecideButton, m_RemainTimeText);
METHODS(ScheduleWindow, OnClickSubRoomButton, OnClickDecideButtonCallBack, OnDecideSwap);

namespace {

constexpr int HOURS = 24;
constexpr int FIRST_HOUR = DayClock::DAILY_START_TIME;
GameSystem& Game() {
    return *GameSystem::Inst();
}

/// The normalized place of a scroll area whose content lies at `x`; the start when it cannot scroll.
float Place(float x, float span) {
    // Content as wide as its viewport, or narrower, cannot scroll: without this it would divide by nothing.
    return span > 0 ? Clamp01(-x / span) : 0.f;
}

} // namespace

// ---- Building

void ScheduleWindow::Setup() {
    m_Content = m_HndleScroll->Content();
    m_ViewPort = m_HndleScroll->Viewport();
    // At the default 120 an hour the strip is 2880 wide. The label strip and the rows follow this
    // scroll area through Realign.
    m_Content->SetSize({m_LengthHour * HOURS, m_Content->Size().y});
    const Handle<Node> labels = m_TimeScroll->Content();
    // Hours past midnight wrap: in a day that starts at 4, the labels run from 4:00 to 23:00, then
    // from 0:00 to 3:00.
    for (int hour = FIRST_HOUR; hour < FIRST_HOUR + HOURS; ++hour) {
        const Handle<Node> label = m_TimeTextTemplate->GetNode()->Clone(labels);
        label->SetActive(true);
        label->GetComponent<Text>()->SetText(Format("{0}:00", hour % HOURS));
    }
    m_CharaListWindow->OnEnd() += Bind(this, &ScheduleWindow::OnEndCharaListCallBack);
    m_CharaListWindow->OnSelect() += Bind(this, &ScheduleWindow::OnSelectCallBack);
    // The number of cloners sets RowsPerRoom. m_Scrolls and m_Emptys are indexed by the same row
    // and need at least as many entries.
    for (int row = 0; row < Count(m_CharaCloners); ++row) {
        const Handle<ScheduleChara> head = m_CharaCloners[row]->GetInst<ScheduleChara>();
        head->OnClickScheduleChara() += Bind(this, &ScheduleWindow::OpenCharaList);
        m_ScheduleCharas.push_back(head);
    }
    m_HndleScroll->OnValueChanged() += Bind(this, [this](Vector2) { Realign(); });
    // Called directly because SetRemainTime acts only on a change, and m_IsEnableEdit already
    // starts as false. The heads must be collected by now, as their buttons are switched off here.
    ApplyEnableEdit(false);
    m_IsEnableEdit = false;
    LabelRoomButton();
}

void ScheduleWindow::Open(int, const std::vector<int64_t>& charaMngIDs, std::optional<RoomBuilderLink> builder) {
    for (int slot = 0; slot < MEMBER_SLOTS; ++slot) {
        // Slots past the end of the given list become -1, no member; ids past the tenth are
        // dropped.
        m_CharaMngIDs[slot] = HasIndex(charaMngIDs, slot) ? charaMngIDs[slot] : -1;
    }
    if (builder) {
        m_builder = std::move(builder);
        m_builder->SetFlgPlayScriptSound(false);
    }
    // Close undoes this part. It is kept out of OpenAfresh, since a second pass would save the
    // window's own callback as the one to restore and add a second info stack.
    GlobalUI& header = *Game().GetGlobalUI();
    m_SavedBackButtonCallBack = header.GetBackButtonCallBack();
    header.SetBackButtonCallBack(Bind(this, &ScheduleWindow::OnBackButtonCallBack));
    m_InfoStack = header.AddSceneInfoStack(eBackButtonIconType::Back, eSceneInfo::Schedule);
    Game().BackGroundManager()->Open(UIBackGroundManager::eBackGroundOrderID::Low,
                                     UIBackGroundManager::eBackGroundID::Common, true);
    OpenAfresh();
}

// Serves both the first showing and the return after a confirmed change. Nothing is drawn here:
// Update calls the plain Open once the schedules are there.
void ScheduleWindow::OpenAfresh() {
    std::fill(m_EditModes.begin(), m_EditModes.end(), false);
    SetRemainTime();
    m_DecideButtonAnim->Hide();
    GetNode()->SetActive(true);
    PrepareStart();
    m_Step = eStep::WaitSchedule;
}

void ScheduleWindow::Open() {
    m_Step = eStep::Schedule;
    Apply();
    UIGroup::Open();
}

bool ScheduleWindow::IsExistEdit() const {
    return std::ranges::find(m_EditModes, true) != m_EditModes.end();
}

void ScheduleWindow::Destroy() {
    for (const auto& head : m_ScheduleCharas) {
        head->Destroy();
    }
}

// ---- The bars

Handle<ScheduleItem> ScheduleWindow::TakeBar(int row) {
    const Handle<Node> content = m_Scrolls[row]->Content();
    Handle<ScheduleItem> bar;
    if (!m_EmptyInstList.empty()) {
        bar = m_EmptyInstList.back();
        m_EmptyInstList.pop_back();
        bar->GetNode()->SetParent(content, Keep::Local);
    } else {
        bar = m_ScheduleItemTemplate->GetNode()->Clone(content)->GetComponent<ScheduleItem>();
    }
    bar->GetNode()->SetActive(true);
    // A reused bar may already be a child of this row, at its old place. Moving it last keeps the
    // bars in the order DrawRow takes them, which is time order.
    bar->GetNode()->SetAsLastSibling();
    m_ActiveInstList.push_back(bar);
    return bar;
}

void ScheduleWindow::Apply() {
    // The bars in use become spare before anything is drawn, so that TakeBar can hand them out
    // again instead of cloning more.
    for (const auto& bar : m_ActiveInstList) {
        bar->GetNode()->SetActive(false);
        m_EmptyInstList.push_back(bar);
    }
    m_ActiveInstList.clear();
    for (int row = 0; row < RowsPerRoom(); ++row) {
        // The slots hold one room after the other: with five rows, row 2 of room 1 is slot 7.
        const int slot = row + m_RoomIdx * RowsPerRoom();
        m_ScheduleCharas[row]->Apply(row, HasIndex(m_CharaMngIDs, slot) ? m_CharaMngIDs[slot] : -1);
    }
    for (int row = 0; row < RowsPerRoom(); ++row) {
        DrawRow(row);
    }
    // The rows stay hidden until LateUpdate sees m_IsDirty, shows them and sets their scroll place
    // again.
    for (const auto& scroll : m_Scrolls) {
        scroll->GetNode()->SetActive(false);
    }
    m_IsDirty = true;
}

void ScheduleWindow::DrawRow(int row) {
    const int slot = row + m_RoomIdx * RowsPerRoom();
    if (!HasIndex(m_CharaMngIDs, slot)) {
        m_Emptys[row]->SetActive(false);
        return;
    }
    const int64_t chara = m_CharaMngIDs[slot];
    // An edited slot has no day to draw yet. It shows the row's m_Emptys node for a new member,
    // and nothing when the slot was left without one.
    if (m_EditModes[slot]) {
        m_Emptys[row]->SetActive(chara != -1);
        return;
    }
    m_Emptys[row]->SetActive(false);
    const auto pack = FieldMapManager::GetCharaManageIDToScheduleUIData(chara);
    if (!pack) {
        return;
    }
    // A copy, because the merge below rewrites the minutes.
    std::vector<ScheduleUIData> runs = pack->m_Table;
    // A run of one tag makes one bar: its first entry takes the minutes of the others.
    for (int first = 0, i = 1; i < Count(runs); ++i) {
        // Tag 5 for 60 minutes, tag 5 for 30 and tag 7 for 120 become 90, 0 and 120. The zero
        // entry is skipped below, which leaves bars 180 and 240 wide at 120 an hour.
        if (runs[i].m_NameTagID == runs[first].m_NameTagID) {
            runs[first].m_Time += std::exchange(runs[i].m_Time, 0);
        } else {
            first = i;
        }
    }
    for (const ScheduleUIData& entry : runs) {
        if (entry.m_Time <= 0) {
            continue;
        }
        const int colour = ScheduleNameUtil::GetScheduleNameTag(entry.m_NameTagID).m_DisplayColor;
        // A colour that the window has no picture for takes the first.
        const Ref<Sprite> picture = HasIndex(m_BaseSprites, colour) ? m_BaseSprites[colour]
                                    : m_BaseSprites.empty()         ? nullptr
                                                                    : m_BaseSprites[0];
        TakeBar(row)->Apply(m_LengthHour * static_cast<float>(entry.m_Time) / 60.f, picture,
                            ScheduleNameUtil::GetDisplayName(entry.m_NameTagID, chara));
    }
}

void ScheduleWindow::LateUpdate() {
    UIGroup::LateUpdate();
    if (!m_IsDirty) {
        return;
    }
    for (const auto& scroll : m_Scrolls) {
        scroll->GetNode()->SetActive(true);
    }
    Realign();
    m_IsDirty = false;
}

void ScheduleWindow::Realign() {
    const float x = m_Content->AnchoredPosition().x;
    const float width = m_Content->Size().x;
    const float view = m_ViewPort->Size().x;
    // The label strip is given a range half an hour shorter than the rows'. With a width of 2880
    // and a view of 960, the ranges are 1860 and 1920, so at x = -960 the labels stand at about
    // 0.516 and the rows at 0.5.
    m_TimeScroll->SetHorizontalNormalizedPosition(Place(x, width - view - m_LengthHour * 0.5f));
    for (const auto& scroll : m_Scrolls) {
        scroll->SetHorizontalNormalizedPosition(Place(x, width - view));
    }
}

// ---- Each frame

void ScheduleWindow::Update() {
    UIGroup::Update();
    // Only while the window opens is it scrolled to the current hour; afterwards the player's own
    // scrolling is left alone. With a day start of 4 and 8 hours in view, 10:00 gives 6 / 16 =
    // 0.375, and 02:00 gives 22 / 16, clamped to 1.
    if (State() == eState::In) {
        const int hour = ScheduleTimeUtil::GetManageUnixTime().Hour();
        const float sinceStart = static_cast<float>((hour - FIRST_HOUR + HOURS) % HOURS);
        const float visible = m_ViewPort->Size().x / m_LengthHour;
        m_HndleScroll->SetHorizontalNormalizedPosition(HOURS - visible > 0 ? Clamp01(sinceStart / (HOURS - visible))
                                                                           : 0.f);
        Realign();
    }
    if (State() != eState::Hide) {
        SetRemainTime();
        // Waiting for the hidden state keeps the animation from being started again on each frame.
        if (IsExistEdit() && m_DecideButtonAnim->State() == AnimUIPlayer::STATE_HIDE) {
            m_DecideButtonAnim->PlayIn();
        }
    }
    switch (m_Step) {
    case eStep::WaitSchedule: {
        // An empty slot, or a character that the field does not know, does not hold the window
        // back; a known character without a schedule list does.
        const bool isReady = std::ranges::all_of(m_CharaMngIDs, [](int64_t id) {
            const auto chara = id == -1 ? nullptr : FieldMapManager::GetCharaState(id);
            return !chara || chara->GetScheduleList();
        });
        if (isReady) {
            Open();
        }
        break;
    }
    case eStep::CharaList:
        if (m_CharaListWindow->IsDonePlayOut() && m_MemberIdx == -1) {
            m_Step = eStep::Schedule;
            SetEnableInput(true);
        }
        break;
    case eStep::Schedule: break;
    }
}

void ScheduleWindow::SetRemainTime() {
    // Without a field map there is no wait to count down, and 0 seconds allows editing.
    const int seconds = FieldMapManager::Inst() ? FieldMapManager::GetFieldCharaChangeRemainTimeSec() : 0;
    const bool isEnabled = seconds <= 0;
    // The buttons are touched only when the state flips, while the remaining time is written on
    // each call.
    if (isEnabled != m_IsEnableEdit) {
        ApplyEnableEdit(isEnabled);
    }
    m_RemainTimeText->SetValue(UIUtility::GetSpanString(TimeSpan::FromSeconds(seconds)));
}

void ScheduleWindow::ApplyEnableEdit(bool isEnabled) {
    m_IsEnableEdit = isEnabled;
    m_RemainTimeText->GetNode()->SetActive(!isEnabled);
    for (const auto& head : m_ScheduleCharas) {
        head->Button()->SetIsEnableInput(isEnabled);
        head->Button()->SetInteractable(isEnabled);
    }
}

// ---- Changing members

void ScheduleWindow::OpenCharaList(int row) {
    Game().GetGlobalUI()->CloseSceneInfo();
    // The slot and the step are set before the close, because OnFinishFinalize reads both to
    // decide that the character list comes next.
    m_MemberIdx = row + m_RoomIdx * RowsPerRoom();
    m_Step = eStep::CharaList;
    SetEnableInput(false);
    UIGroup::Close();
}

void ScheduleWindow::OnFinishFinalize() {
    UIGroup::OnFinishFinalize();
    if (m_Step == eStep::CharaList && m_MemberIdx != -1) {
        m_CharaListWindow->OpenRoom(m_CharaMngIDs, m_MemberIdx);
        return;
    }
    if (IsExistEdit()) {
        // Closed for a confirmed change: the new members' days come, and are shown when they have.
        OpenAfresh();
    }
}

void ScheduleWindow::OnSelectCallBack(int64_t) {
    // The id passed in is not needed: OnEndCharaListCallBack asks the list itself for the choice.
    m_CharaListWindow->DecideChara();
}

void ScheduleWindow::OnEndCharaListCallBack() {
    // A cancelled list leaves the slot as it was. A pick marks the slot as edited even when the
    // same member is chosen again, as the ids are not compared.
    if (!m_CharaListWindow->IsCanceled() && m_MemberIdx != -1) {
        m_CharaMngIDs[m_MemberIdx] = m_CharaListWindow->SelectCharaMngID();
        m_EditModes[m_MemberIdx] = true;
    }
    // Reset before the window opens again: while it is set, IsEnd is false and Close keeps the
    // header.
    m_MemberIdx = -1;
    Open();
    for (const auto& head : m_ScheduleCharas) {
        head->Redraw();
    }
}

void ScheduleWindow::OnDecideSwap() {
    m_CharaListWindow->DecideChara();
}

void ScheduleWindow::OnClickDecideButtonCallBack() {
    using eText = eText_MessageDB;
    Game().CmnMsgWindow()->Open(CommonMessageWindow::eType::YES_NO, eText::ScheduleSwapTitle,
                                eText::ScheduleCharaChange, eText::ScheduleCharaChangeDetail,
                                Bind(this, &ScheduleWindow::OnAnswerChange));
}

void ScheduleWindow::OnAnswerChange(int answer) {
    if (answer == CommonMessageWindow::ANSWER_YES) {
        // The edit marks stay set here. They make a following Close keep the header, and make
        // OnFinishFinalize bring the window back with the new members.
        m_OnChangeChara();
    }
}

void ScheduleWindow::OnBackButtonCallBack(bool) {
    if (!IsExistEdit()) {
        GoBack();
        return;
    }
    Game().CmnMsgWindow()->Open(CommonMessageWindow::eType::YES_NO, eText_MessageDB::ScheduleCharaRevertTitle,
                                eText_MessageDB::ScheduleCharaRevert, Bind(this, &ScheduleWindow::OnAnswerRevert));
}

void ScheduleWindow::OnAnswerRevert(int answer) {
    if (answer == CommonMessageWindow::ANSWER_YES) {
        GoBack();
    }
}

void ScheduleWindow::GoBack() {
    // The slot and the edit marks are cleared before Close, which would otherwise return early and
    // leave the header taken over, and OnFinishFinalize would open the window again. The picked
    // ids stay in m_CharaMngIDs until the next Open with a list replaces them.
    m_MemberIdx = -1;
    std::fill(m_EditModes.begin(), m_EditModes.end(), false);
    if (m_builder) {
        m_builder->SetFlgPlayScriptSound(true);
    }
    Close();
}

void ScheduleWindow::Close() {
    UIGroup::Close();
    // The window is only making way for the character list or for a reload, so the background,
    // back button and info stack stay.
    if (m_MemberIdx != -1 || IsExistEdit()) {
        return;
    }
    GlobalUI& header = *Game().GetGlobalUI();
    Game().BackGroundManager()->Close(UIBackGroundManager::eBackGroundOrderID::Low);
    header.SetBackButtonCallBack(m_SavedBackButtonCallBack);
    if (m_InfoStack) {
        // The member is emptied as it is handed over, so a later Close does not remove the same
        // entry twice.
        header.RemoveSceneInfoStack(std::exchange(m_InfoStack, nullptr));
    }
    // A header shortcut leads past this window, so the saved handler is told of it as well, with
    // true for a shortcut.
    if (header.IsSelectedShortCut()) {
        m_SavedBackButtonCallBack(true);
    }
}

// ---- The rooms

void ScheduleWindow::OnClickSubRoomButton() {
    // Flips between 0 and 1. Edits in the room being left survive, since the id and edit lists
    // cover both rooms.
    m_RoomIdx = 1 - m_RoomIdx;
    Apply();
    LabelRoomButton();
}

void ScheduleWindow::LabelRoomButton() {
    const DatabaseManager& db = DatabaseManager::Current();
    // The label names the room that the button leads to, not the one shown. The way back from room
    // 1 is always enabled, while the way there needs the player to have a sub room.
    if (m_RoomIdx == 1) {
        m_SubRoomButton->SetInteractable(true);
        m_SubRoomButton->SetLabel(db.GetTextCommon(eText_CommonDB::RoomMainRoom));
        return;
    }
    m_SubRoomButton->SetLabel(db.GetTextCommon(eText_CommonDB::RoomSubRoom));
    m_SubRoomButton->SetInteractable(UserRoomUtil::IsHaveSubRoom(UserDataManager::Current().GetUserData()->ID()));
}
