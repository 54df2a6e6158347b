/*
 * Fills one banner of the event group list from its QuestGroupItemData. ApplyData sets what all
 * states share, then branches on the entry's state. Each branch sets the clear icon, remaining
 * time, start time, lock and button explicitly, so nothing of an earlier entry stays visible if
 * the same cell is applied again.
 */
#include "quest/scene/group/QuestGroupItem.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "quest/model/QuestManager.h"
#include "quest/model/QuestUtility.h"
#include "quest/tables/EventGroupsDB.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/pictures/BannerPictures.h"

FIELDS(QuestGroupItem, m_CustomButton, m_QuestGroupIcon, m_ClearIcon, m_ClearIconSprite, m_ClearIconCompleteSprite,
       m_SpanObj, m_SpanText, m_StaminaReductionObj, m_StartTimeObj, m_StartTimeText, m_LockObj, m_LockText,
       m_NewIconObj);
// The two clear sprites are fields but are not listed as required.
REQUIRED(QuestGroupItem, m_CustomButton, m_QuestGroupIcon, m_ClearIcon, m_SpanObj, m_SpanText, m_StaminaReductionObj,
         m_StartTimeObj, m_StartTimeText, m_LockObj, m_LockText, m_NewIconObj);
ENUM(QuestGroupItem::eState, Available, Locked, Finished);

namespace {

using QuestDefine::eGroupClearRank;

const QuestManager& Quests() {
    return *GameSystem::Inst()->QuestMng();
}

// The result can be null, so callers fall back to banner -1 or to an empty lock text.
const EventGroupsDB_Param* RowOf(int groupID) {
    return EventGroupsDB_Ext::GetParam(DatabaseManager::Current().GetEventGroupsDB(), groupID);
}

} // namespace

void QuestGroupItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    const auto& data = *m_Data.As<QuestGroupItemData>();
    // Hidden first, since only ApplyAvailable can turn it on; locked and finished groups thus show
    // no new mark.
    m_NewIconObj->SetActive(false);
    const EventGroupsDB_Param* row = RowOf(data.m_GroupID);
    m_QuestGroupIcon->Apply(row ? row->m_BannerID : -1);
    switch (data.m_State) {
    case eState::Finished:
        m_ClearIcon->GetNode()->SetActive(false);
        m_SpanObj->SetActive(false);
        m_StartTimeObj->SetActive(false);
        m_LockObj->SetActive(false);
        m_CustomButton->SetInteractable(false);
        break;
    case eState::Locked: ApplyLocked(data); break;
    case eState::Available: ApplyAvailable(data); break;
    }
    // Independent of the state: a locked or finished group shows it too if its entry carries a
    // reduction.
    m_StaminaReductionObj->SetActive(static_cast<bool>(data.m_StaminaReduction));
}

void QuestGroupItem::ApplyLocked(const QuestGroupItemData& data) {
    m_ClearIcon->GetNode()->SetActive(false);
    m_SpanObj->SetActive(false);
    // A group without a period counts as unlocked here, so the lock text needs a period whose
    // m_Unlocked is false.
    const bool isUnlocked = !data.m_Period || data.m_Period->m_Unlocked;
    const EventGroupsDB_Param* row = RowOf(data.m_GroupID);
    const std::string lock = !isUnlocked && row ? row->m_LockedText : "";
    m_LockText->SetText(lock);
    m_LockObj->SetActive(!lock.empty());
    // An unlocked group with a period shows its start whatever the clock says. One not yet
    // unlocked shows it only while the start is ahead: starting tomorrow it has both start and
    // lock text, started yesterday only the lock text.
    const bool showsStart =
        data.m_Period && (isUnlocked || data.m_Period->m_StartAt > GameSystem::Inst()->ServerTime());
    m_StartTimeObj->SetActive(showsStart);
    if (showsStart) {
        const DateTime& start = data.m_Period->m_StartAt;
        m_StartTimeText->SetText(DatabaseManager::Current().GetTextCommon(eText_CommonDB::QuestGroupStartAtTimeText,
                                                                          start.Year(), start.Month(), start.Day(),
                                                                          start.Hour(), start.Minute()));
    }
    m_CustomButton->SetInteractable(false);
}

void QuestGroupItem::ApplyAvailable(const QuestGroupItemData& data) {
    std::string span;
    if (const Ref<EventGroupData> group = Quests().GetEventGroupData(data.m_GroupID)) {
        const eGroupClearRank rank = QuestUtility::GetClearGroupRank(*group);
        m_ClearIcon->GetNode()->SetActive(rank != eGroupClearRank::None);
        // Any rank but Complete takes the ordinary sprite; for None the icon is already hidden, so
        // the sprite does not matter.
        m_ClearIcon->SetSprite(rank == eGroupClearRank::Complete ? m_ClearIconCompleteSprite : m_ClearIconSprite);
        // Writer groups are judged by IsAllNewQuest, the others by IsExistNewQuest, and then only
        // if IsDefineEventType is false for their type.
        const bool isNew = group->m_EventType == QuestDefine::WRITER_EVENT_TYPE
                               ? QuestUtility::IsAllNewQuest(group->m_GroupID)
                               : !QuestUtility::IsDefineEventType(group->m_EventType) &&
                                     QuestUtility::IsExistNewQuest(group->m_GroupID);
        m_NewIconObj->SetActive(isNew);
        if (data.m_Period) {
            // Time left by the server's clock: with an end at 18:00 and 15:00 now, three hours are
            // formatted.
            span = UIUtility::GetSpanString(data.m_Period->m_EndAt - GameSystem::Inst()->ServerTime());
        }
    } else {
        m_ClearIcon->GetNode()->SetActive(false);
    }
    m_SpanText->SetText(span);
    // A missing group or period leaves the text empty, which hides the whole time display.
    m_SpanObj->SetActive(!span.empty());
    m_StartTimeObj->SetActive(false);
    m_LockObj->SetActive(false);
    m_CustomButton->SetInteractable(true);
}

void QuestGroupItem::Destroy() {
    m_QuestGroupIcon->Destroy();
}
