/*
 * Builds the list of titles that have offer quests and reports which one was tapped. Setup gathers
 * the distinct titles, gives each an entry with its flags, sorts the entries and fills the scroll
 * list. A tap runs the entry's callback into OnClickTitleCallBack, which raises the click event
 * for the owner.
 */
#include "quest/scene/offer/QuestOfferSelectUI.h"

#include "character/tables/TitleListDB.h"
#include "data/master/DatabaseManager.h"
#include "quest/model/QuestManager.h"
#include "system/GameSystem.h"
#include "ui/widgets/list/ScrollViewBase.h"

FIELDS(QuestOfferSelectUI, m_TitleScroll);
REQUIRED(QuestOfferSelectUI, m_TitleScroll);
ENUM(QuestOfferSelectUI::eButton, None, Title);

namespace {

int RankOf(const QuestOfferSelectUI::QuestOfferTitleItemData& entry) {
    if (entry.m_IsLocked) {
        return 1;
    }
    return entry.m_IsNew || entry.m_IsExistRepeat ? -1 : 0;
}

int OrderOf(eTitleType title) {
    return TitleListDB_Ext::GetParam(DatabaseManager::Current().GetTitleListDB(), title).m_Order;
}

} // namespace

void QuestOfferSelectUI::Setup(eTitleType scrollValueTitle) {
    const auto game = GameSystem::Inst();
    if (!game || !game->IsAvailable()) {
        return;
    }
    const QuestManager& quests = *game->QuestMng();
    std::vector<eTitleType> titles;
    for (const auto& offer : quests.GetOfferQuestDatas()) {
        // Several offers can share a title, and only the first one adds it, so titles stand in the
        // order of their first offers.
        if (std::ranges::find(titles, offer->m_TitleType) == titles.end()) {
            titles.push_back(offer->m_TitleType);
        }
    }
    std::vector<Ref<QuestOfferTitleItemData>> entries;
    for (const eTitleType title : titles) {
        auto entry = MakeRef<QuestOfferTitleItemData>(title, Bind(this, &QuestOfferSelectUI::OnClickTitleCallBack));
        const auto available = quests.GetAvailableOfferQuestDatas(title);
        // A title without an available offer is locked, and its two marks keep their false
        // defaults.
        entry->m_IsLocked = available.empty();
        if (!available.empty()) {
            entry->m_IsNew = quests.ExistNewOfferQuest(available);
            entry->m_IsExistRepeat = quests.ExistRepeatOfferQuest(available);
        }
        entries.push_back(std::move(entry));
    }
    // Being stable, the sort leaves entries of equal rank and order as the offers gave them.
    std::ranges::stable_sort(entries, [](const auto& l, const auto& r) { return SortComp(*l, *r); });
    m_TitleScroll->Setup();
    // The index is looked up after the sort, since it must match the item's place in the list. It
    // stays -1 for a title that is not listed, and then no scroll position is set.
    int scrollIdx = -1;
    for (int i = 0; i < Count(entries); ++i) {
        if (entries[i]->m_TitleType == scrollValueTitle) {
            scrollIdx = i;
        }
        m_TitleScroll->AddItem(entries[i]);
    }
    if (scrollIdx != -1) {
        m_TitleScroll->SetScrollValueFromIdx(scrollIdx);
    }
}

// A repeatable title of order 9 has rank -1 and comes before a plain one of order 2 with rank 0.
// The order counts only between equal ranks.
bool QuestOfferSelectUI::SortComp(const QuestOfferTitleItemData& l, const QuestOfferTitleItemData& r) {
    const int lRank = RankOf(l);
    const int rRank = RankOf(r);
    return lRank != rRank ? lRank < rRank : OrderOf(l.m_TitleType) < OrderOf(r.m_TitleType);
}

void QuestOfferSelectUI::PlayIn() {
    ChangeStep(eStep::In);
    PlayAnims(true);
}

void QuestOfferSelectUI::PlayOut() {
    ChangeStep(eStep::Out);
    PlayAnims(false);
}

void QuestOfferSelectUI::Destroy() {
    m_TitleScroll->Destroy();
}

void QuestOfferSelectUI::OnClickTitleCallBack(eTitleType title) {
    // The choice is stored before the event is raised, because the listener reads it through the
    // getters.
    m_SelectButton = eButton::Title;
    m_SelectedTitle = title;
    m_OnClickButton();
}
