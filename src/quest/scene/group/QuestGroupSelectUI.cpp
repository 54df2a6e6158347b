/*
 * Builds the group list of one event and reports which button was pressed. Setup turns the
 * unlocked and locked period groups into scroll entries, or lists the event's groups as finished
 * when the event is in its loss time or no entry came out. Clicks on a group, the shop or the
 * chest end in handlers that store the choice before raising m_OnClickButton, so a listener can
 * read it at once.
 */
#include "quest/scene/group/QuestGroupSelectUI.h"

#include "data/master/DatabaseManager.h"
#include "platform/ui/Text.h"
#include "quest/model/QuestManager.h"
#include "quest/scene/event/QuestEventUICtrl.h"
#include "quest/scene/group/QuestGroupItem.h"
#include "quest/tables/EventsDB.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/overlays/web/WebViewGroup.h"
#include "ui/widgets/list/ScrollViewBase.h"

FIELDS(QuestGroupSelectUI, m_Scroll, m_LossTimeObj, m_EventNameAnim, m_EventNameText, m_EventUICtrl);
REQUIRED(QuestGroupSelectUI, m_Scroll, m_LossTimeObj, m_EventNameAnim, m_EventNameText, m_EventUICtrl);
ENUM(QuestGroupSelectUI::eButton, None, Group, Shop, Chest);

namespace {

using eState = QuestGroupItem::eState;

const QuestManager& Quests() {
    return *GameSystem::Inst()->QuestMng();
}

} // namespace

void QuestGroupSelectUI::Setup(int eventType) {
    const auto game = GameSystem::Inst();
    // Without an available game nothing is built: the scroll, the event buttons and the name stay
    // untouched.
    if (!game || !game->IsAvailable()) {
        return;
    }
    m_EventGroupDataList = Quests().GetEventGroupDatasFromEventType(eventType);
    auto unlocked = Quests().GetUnlockedEventQuestPeriodGroups(eventType);
    const auto locked = Quests().GetLockedEventQuestPeriodGroups(eventType);
    m_Scroll->Setup();

    std::vector<Ref<QuestGroupItemData>> entries;
    const Ref<EventQuestPeriod> period = Quests().GetEventQuestPeriod(eventType);
    // An event without a period is not in loss time, so its unlocked and locked groups are still
    // tried.
    const bool isLossTime = period && period->IsLossTime();
    if (!isLossTime) {
        // The writer's pages show the newest first.
        if (eventType == QuestDefine::WRITER_EVENT_TYPE) {
            // Only the unlocked groups are turned round, and in a local copy. The index given
            // below is the place after that: of A, B, C, the last one, C, gets 0.
            std::ranges::reverse(unlocked);
        }
        for (int i = 0; i < Count(unlocked); ++i) {
            const Ref<EventGroupData> group = Quests().GetEventGroupData(unlocked[i]->m_GroupID);
            // A skipped group leaves a gap in the indexes: if the second of three is out of its
            // period, the entries carry 0 and 2.
            if (group && !group->m_IsOutOfPeriod) {
                entries.push_back(MakeRef<QuestGroupItemData>(i, group->m_GroupID, eState::Available,
                                                              Quests().GetStaminaReductionEventGroup(group->m_GroupID),
                                                              unlocked[i]));
            }
        }
        for (int i = 0; i < Count(locked); ++i) {
            entries.push_back(MakeRef<QuestGroupItemData>(i, locked[i]->m_GroupID, eState::Locked,
                                                          Quests().GetStaminaReductionEventGroup(locked[i]->m_GroupID),
                                                          locked[i]));
        }
    }
    // In loss time the block above was skipped, so in both cases the list is still empty here and
    // finished entries never mix with open or locked ones. If the event has no groups at all, the
    // list stays empty and only the loss time object shows.
    const bool isOver = entries.empty() || isLossTime;
    m_LossTimeObj->SetActive(isOver);
    if (isOver) {
        for (int i = 0; i < Count(m_EventGroupDataList); ++i) {
            const int groupID = m_EventGroupDataList[i]->m_GroupID;
            entries.push_back(MakeRef<QuestGroupItemData>(i, groupID, eState::Finished,
                                                          Quests().GetStaminaReductionEventGroup(groupID),
                                                          Quests().GetQuestPeriodGroup(groupID)));
        }
    }
    for (const auto& entry : entries) {
        // Bound for every state; locked and finished cells are kept from being clicked by
        // QuestGroupItem, which makes their button not interactable.
        entry->OnClick = Bind(this, &QuestGroupSelectUI::OnClickGroupButtonCallBack);
        m_Scroll->AddItem(entry);
    }
    m_EventUICtrl->Setup({}, Bind(this, &QuestGroupSelectUI::OnClickShopButtonCallBack),
                         Bind(this, &QuestGroupSelectUI::OnClickChestButtonCallBack));
    // The event's first group stands for the event here, or null when there is none.
    m_EventUICtrl->ApplyEventUI(m_EventGroupDataList.empty() ? nullptr : m_EventGroupDataList.front(), false, nullptr);
    const EventsDB_Param* row = EventsDB_Ext::GetParam(DatabaseManager::Current().GetEventsDB(), eventType);
    m_EventNameText->SetText(row ? row->m_EventName : "");
}

void QuestGroupSelectUI::PlayIn() {
    ChangeStep(eStep::In);
    PlayAnims(true);
    // With no name there is nothing to slide in; PlayOut makes no such check.
    if (!m_EventNameText->GetText().empty()) {
        m_EventNameAnim->PlayIn();
    }
}

void QuestGroupSelectUI::PlayOut() {
    ChangeStep(eStep::Out);
    PlayAnims(false);
    m_EventNameAnim->PlayOut();
}

void QuestGroupSelectUI::Destroy() {
    m_Scroll->Destroy();
}

void QuestGroupSelectUI::OpenURL() {
    m_EventUICtrl->OnClickHelpButtonCallBack();
}

bool QuestGroupSelectUI::IsReadyPlayVoice() const {
    const Handle<WebViewGroup>& help = m_EventUICtrl->WebviewGroup();
    // The voice may start while the screen comes in or rests, but not over an open help page. A
    // help view that does not exist counts as closed.
    return (m_Step == eStep::In || m_Step == eStep::Idle) && !(help && help->IsOpen());
}

void QuestGroupSelectUI::OnClickGroupButtonCallBack(int groupID) {
    m_SelectButton = eButton::Group;
    // Set only by a group click; the shop and chest handlers leave the former ID in place, so read
    // it only when the button is Group.
    m_SelectGroupID = groupID;
    m_OnClickButton();
}

void QuestGroupSelectUI::OnClickShopButtonCallBack() {
    m_SelectButton = eButton::Shop;
    m_OnClickButton();
}

void QuestGroupSelectUI::OnClickChestButtonCallBack() {
    m_SelectButton = eButton::Chest;
    m_OnClickButton();
}

void QuestGroupSelectUI::Update() {
    UpdateSteps();
}
