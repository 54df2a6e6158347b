/*
 * Takes turns showing bonus items, fading each in and out. SetFromDropExtTable fills the lists and
 * restarts the current turn; Update then draws the turn that m_Cycle names and moves it on. With
 * m_Sync the cycle is computed anew each frame, so the steps set in UpdateObjs carry over only
 * when it is off. A single turn stands still at full strength.
 */
#include "ui/widgets/details/ItemDropExtDisplay.h"

#include "data/master/DatabaseManager.h"
#include "platform/ui/CanvasGroup.h"
#include "quest/model/QuestManager.h"
#include "quest/tables/EventQuestDropExtDB.h"
#include "system/GameSystem.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/pictures/GoodsPictures.h"

FIELDS(ItemDropExtDisplay, m_ItemIcon, m_Text, m_FadeTarget, m_DefaultTarget, m_DispTimeSec, m_FadeTimeSec, m_Sync);
REQUIRED(ItemDropExtDisplay, m_ItemIcon, m_Text, m_FadeTarget);

namespace {
using eStep = FadeCycle::eStep;
}

void ItemDropExtDisplay::SetFromDropExtTable(const std::optional<OrderedMap<int, int>>& table) {
    m_HasTable = table && !table->empty();
    // Keys and values come from the same map, so one index serves both lists.
    m_ItemIDs = m_HasTable ? table->Keys() : std::vector<int>();
    m_ItemNums = m_HasTable ? table->Values() : std::vector<int>();
    // A recycled cell may have been further round than the new table is long.
    if (m_Cycle.m_Idx >= GetSwitchNum()) {
        m_Cycle.m_Idx = 0;
    }
    // The turn is kept but starts over at Idle, fully visible, so new contents do not wait for a
    // fade.
    m_Cycle = {m_Cycle.m_Idx, eStep::Idle};
    ApplyAlpha(m_Cycle.m_Idx, 1);
    // Both times start at -1. Until a table arrives there is at most the default part's turn, so
    // Update does not reach the cycle with them.
    if (m_FadeTimeSec <= 0) {
        m_FadeTimeSec = FadeCycle::DEFAULT_FADETIME_SEC;
    }
    if (m_DispTimeSec <= 0) {
        m_DispTimeSec = FadeCycle::DEFAULT_DISPTIME_SEC;
    }
    m_IsQuickFade = false;
}

void ItemDropExtDisplay::SetFromCharaID(int charaID, eEventQuestDropExtPlusType plusType) {
    const SelectQuest& selection = GameSystem::Inst()->QuestMng()->GetSelectQuest();
    if (selection.Category() != QuestDefine::eUICategory::Event) {
        Clear();
        return;
    }
    const auto& bonuses = DatabaseManager::Current().GetEventQuestDropExtDB();
    SetFromDropExtTable(EventQuestDropExtDB_Ext::GetPlusNum(bonuses, selection.EventType(), charaID, plusType));
}

void ItemDropExtDisplay::NextDisp() {
    // A turn that is already fading out keeps the time it has run; only its speed changes.
    if (m_Cycle.m_Step != eStep::Out) {
        m_Cycle = {m_Cycle.m_Idx, eStep::Out};
    }
    m_IsQuickFade = true;
}

void ItemDropExtDisplay::Hide() {
    OptionalPart::Show(m_DefaultTarget, false);
    m_FadeTarget->SetAlpha(0);
}

void ItemDropExtDisplay::Update() {
    if (!m_HasTable) {
        return;
    }
    if (GetSwitchNum() <= 1) {
        // Nothing to alternate with: the only turn stays at full alpha, and without any turn the
        // parts are hidden.
        GetSwitchNum() == 1 ? ApplyAlpha(0, 1) : Hide();
        return;
    }
    if (m_Sync) {
        m_Cycle = FadeCycle::Now(GetSwitchNum(), m_DispTimeSec, m_FadeTimeSec);
    }
    UpdateObjs();
}

// Draws the current step first, then chooses the next. The steps run Hide, In, Idle, Out, and then
// Hide of the following turn.
void ItemDropExtDisplay::UpdateObjs() {
    const auto [index, step, time] = m_Cycle;
    ApplyAlpha(index, m_Cycle.Alpha(m_FadeTimeSec));
    // NextDisp has moved the step on to Out, so the Idle met here belongs to the next turn: the
    // hurry covers one fade out and one fade in.
    if (step == eStep::Idle) {
        m_IsQuickFade = false;
    }
    if (step == eStep::Hide) {
        m_Cycle = {index, eStep::In};
    } else if (step == eStep::In && time >= m_FadeTimeSec) {
        m_Cycle = {index, eStep::Idle};
    } else if (step == eStep::Idle && time >= m_DispTimeSec) {
        m_Cycle = {index, eStep::Out};
    } else if (step == eStep::Out && time >= m_FadeTimeSec) {
        // The turn changes while nothing is visible, and wraps: after turn 2 of three comes (2 +
        // 1) % 3 = 0.
        m_Cycle = {(index + 1) % GetSwitchNum(), eStep::Hide};
    }
    // In a hurry time counts three times over, so a fade of 0.3 seconds takes 0.1.
    m_Cycle.m_StepTime += Time::Delta() * (m_IsQuickFade ? QUICK_FADESPEED_SCALE : 1);
}

// With a default part turn 0 gives item -1, which is in no list, so the default shows, and turn 1
// gives item 0. Without one, turn 0 is item 0 already.
void ItemDropExtDisplay::ApplyAlpha(int idx, float alpha) {
    const int item = m_DefaultTarget ? idx - 1 : idx;
    const bool showsItem = HasIndex(m_ItemIDs, item);
    OptionalPart::Show(m_FadeTarget, showsItem);
    OptionalPart::Show(m_DefaultTarget, !showsItem);
    if (showsItem) {
        m_FadeTarget->SetAlpha(alpha);
        m_ItemIcon->Apply(m_ItemIDs[item]);
        m_Text->SetText("+" + UIUtility::ItemHaveNumToString(m_ItemNums[item], true));
    } else if (m_DefaultTarget) {
        m_DefaultTarget->SetAlpha(alpha);
    }
}
