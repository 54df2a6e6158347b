/*
 * Turns the raw list into the one shown: DoFilter picks entries by the player's filter settings,
 * and DoSort orders those and numbers them. Both lists refer to the same entry objects, so a
 * number written after sorting is seen through either. Compare works in layers: places in the
 * party or training first, then the chosen sort key, then title, character ID and list index. A
 * negative result puts r first.
 */
#include "character/tables/NamedListDB.h"
#include "character/tables/TitleListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "party/chara_list/CharaListScroll.h"
#include "quest/model/QuestManager.h"
#include "quest/model/QuestUtility.h"
#include "quest/tables/EventQuestDropExtDB.h"
#include "system/GameSystem.h"
#include "ui/widgets/filter/UISettings.h"
#include "ui/widgets/list/Sort.h"

namespace {

using Filter = UISettings::eUsingType_Filter;
using Category = UISettings::eFilterCategory;
using SortKey = UISettings::eSortValue_Chara;
// One sort setting serves all modes, whereas content room and ability have filter settings of
// their own.
constexpr auto LIST_SORT = UISettings::eUsingType_Sort::CharaListView;

const CharacterParam& ParamOf(const CharaListScrollItemData& entry) {
    return *UserDataManager::Current().UserCharaDatas().at(entry.m_CharaIdx)->Param();
}

eTitleType TitleOf(const CharacterParam& param) {
    return NamedListDB_Ext::GetTitleType(DatabaseManager::Current().GetNamedListDB(), param.NamedType());
}

/// -1 when r has the smaller value, 1 when the larger: to be multiplied by the order.
template <class T>
int Sign(const T& r, const T& l) {
    return r < l ? -1 : l < r ? 1 : 0;
}

int SelectedEventType() {
    return GameSystem::Inst()->QuestMng()->GetSelectQuest().EventType();
}

OrderedMap<int, int> DropBonuses(int eventType, int charaID) {
    return EventQuestDropExtDB_Ext::GetPlusNum(DatabaseManager::Current().GetEventQuestDropExtDB(), eventType, charaID,
                                               eEventQuestDropExtPlusType::Self);
}

} // namespace

// Built anew from the raw list on each call, so a loosened filter brings entries back. The result
// is in raw order until DoSort runs.
void CharaListScroll::DoFilter() {
    m_FilteredDataList.clear();
    for (const Ref<CharaListScrollItemData>& entry : m_RawDataList) {
        if (PassesFilter(*entry)) {
            m_FilteredDataList.push_back(entry);
        }
    }
}

// An entry must pass each category of its mode's filter. The event filter then narrows the result
// further in any mode.
bool CharaListScroll::PassesFilter(const CharaListScrollItemData& entry) const {
    UISettings& settings = *GameSystem::Inst()->GetUISettings();
    const CharacterParam& param = ParamOf(entry);
    const eTitleType title = TitleOf(param);
    const auto shows = [&](Filter list, Category category, auto value) {
        return settings.GetFilterFlagWithAll(list, category, ToInt(value));
    };
    bool passes = false;
    switch (m_Mode) {
    case eMode::ContentRoom:
        // The title is fixed by the room here, so the player's title filter isn't asked.
        passes = title == m_titleType && shows(Filter::ContentRoomMember, Category::Class, param.ClassType()) &&
                 shows(Filter::ContentRoomMember, Category::RareChara, param.RareType()) &&
                 shows(Filter::ContentRoomMember, Category::Element, param.ElementType());
        break;
    case eMode::Ability:
        // The four-star minimum holds whatever the rarity flags say.
        passes = shows(Filter::Ability, Category::Class, param.ClassType()) && param.RareType() >= eRare::Star4 &&
                 shows(Filter::Ability, Category::HighRareChara, param.RareType()) &&
                 shows(Filter::Ability, Category::Element, param.ElementType()) &&
                 shows(Filter::Ability, Category::Title, title);
        break;
    default:
        passes = shows(Filter::CharaListView, Category::Class, param.ClassType()) &&
                 shows(Filter::CharaListView, Category::RareChara, param.RareType()) &&
                 shows(Filter::CharaListView, Category::Element, param.ElementType()) &&
                 shows(Filter::CharaListView, Category::Title, title);
    }
    // Comes last so that the drop table is searched only for entries that passed so far. Without
    // an available event type this step is skipped.
    if (passes && QuestUtility::IsAvailableEventType(m_EventFilterEventType)) {
        passes = !DropBonuses(m_EventFilterEventType, param.CharaID()).empty();
    }
    return passes;
}

void CharaListScroll::DoSort() {
    // Must come before the sort, because GetSortKey asks the converter for the order of titles.
    m_titleConverter.Setup();
    const UISettings& settings = *GameSystem::Inst()->GetUISettings();
    // The factor is what a comparison returns when r has the smaller value: 1 sends it back in
    // descending order, -1 brings it forward in ascending order.
    const int order = settings.GetSortParamOrderType(LIST_SORT) == UISettings::eSortOrderType::Descending ? 1 : -1;
    Sort::StableSort(m_FilteredDataList, [&](const Ref<CharaListScrollItemData>& r,
                                             const Ref<CharaListScrollItemData>& l) { return Compare(*r, *l, order); });
    // Only entries that passed the filter are numbered; the others keep the index from an earlier
    // sort.
    for (int idx = 0; idx < Count(m_FilteredDataList); ++idx) {
        m_FilteredDataList[idx]->m_SortedIdx = idx;
    }
}

int CharaListScroll::Compare(const CharaListScrollItemData& r, const CharaListScrollItemData& l, int order) const {
    // Members of the party, or of the training slots, come first by their place.
    const auto byPlace = [](int rPlace, int lPlace) -> std::optional<int> {
        // Places 0 and 3 give -1, so place 0 leads; 2 against -1 also gives -1, as a placed entry
        // precedes an unplaced one. The order factor isn't applied, so placed entries lead in both
        // directions. Two unplaced entries go on to the sort key.
        if (rPlace >= 0 && lPlace >= 0) {
            return Sign(rPlace, lPlace);
        }
        if (rPlace >= 0 || lPlace >= 0) {
            return rPlace >= 0 ? -1 : 1;
        }
        return std::nullopt;
    };
    if (m_Mode == eMode::PartyEdit || m_Mode == eMode::SupportEdit) {
        if (const auto placed = byPlace(r.m_MemberIdx, l.m_MemberIdx)) {
            return *placed;
        }
    } else if (m_Mode == eMode::Training) {
        // With five places to a slot, slot 1 member 2 is 7 and comes before slot 2 member 0, which
        // is 10. ApplyMode sets these places back to -1, so they have to be filled in before a
        // sort.
        if (const auto placed = byPlace(r.m_SelectCharaIdx, l.m_SelectCharaIdx)) {
            return *placed;
        }
    } else if (m_Mode == eMode::Ability) {
        const UserDataManager& player = UserDataManager::Current();
        const bool rHas = static_cast<bool>(player.GetUserAbilityDataFromCharaMngID(ParamOf(r).MngID()));
        const bool lHas = static_cast<bool>(player.GetUserAbilityDataFromCharaMngID(ParamOf(l).MngID()));
        // Characters with ability data lead. Among themselves they go by title in ascending order,
        // ignoring the player's key and direction; the rest are sorted by the key as usual.
        if (rHas != lHas) {
            return rHas ? -1 : 1;
        }
        if (rHas) {
            return CompareByTitle(r, l, -1);
        }
    }
    const int64_t rKey = GetSortKey(r);
    const int64_t lKey = GetSortKey(l);
    if (rKey != lKey) {
        // For levels 50 and 80 in descending order, r with 50 yields 1 and goes behind.
        return rKey < lKey ? order : -order;
    }
    return CompareByTitle(r, l, order);
}

int CharaListScroll::CompareByTitle(const CharaListScrollItemData& r, const CharaListScrollItemData& l,
                                    int order) const {
    const TitleListDB& titles = DatabaseManager::Current().GetTitleListDB();
    const CharacterParam& rParam = ParamOf(r);
    const CharacterParam& lParam = ParamOf(l);
    // The first sign that isn't zero decides. The list index comes last, so 0 is left only for
    // entries that share an index, and equal characters keep a fixed order.
    for (const int sign : {Sign(TitleListDB_Ext::GetParam(titles, TitleOf(rParam)).m_Order,
                                TitleListDB_Ext::GetParam(titles, TitleOf(lParam)).m_Order),
                           Sign(rParam.CharaID(), lParam.CharaID()), Sign(r.m_CharaIdx, l.m_CharaIdx)}) {
        if (sign != 0) {
            return sign < 0 ? order : -order;
        }
    }
    return 0;
}

// Larger keys come first in descending order. The key is 64 bits wide because MngID is.
int64_t CharaListScroll::GetSortKey(const CharaListScrollItemData& entry) const {
    const CharacterParam& param = ParamOf(entry);
    const auto key = static_cast<SortKey>(GameSystem::Inst()->GetUISettings()->GetSortParamValue(LIST_SORT));
    switch (key) {
    case SortKey::Level: return param.Lv();
    case SortKey::Rare: return ToInt(param.RareType());
    case SortKey::Cost: return param.Cost();
    case SortKey::Title: return m_titleConverter.ConvertFromTitleTypeToOrder(TitleOf(param));
    // No time is read: a higher MngID counts as obtained later.
    case SortKey::GetTime: return param.MngID();
    case SortKey::Hp: return param.Hp();
    case SortKey::Atk: return param.Atk();
    case SortKey::Mgc: return param.Mgc();
    case SortKey::Def: return param.Def();
    case SortKey::MDef: return param.MDef();
    case SortKey::Spd: return param.Spd();
    // Uses the event of the selected quest, not the one of the event filter. Bonuses of 2 and 3 on
    // two items give 5. Without an available event all keys are 0, and the order falls to title.
    case SortKey::EventDrop: {
        const int eventType = SelectedEventType();
        if (!QuestUtility::IsAvailableEventType(eventType)) {
            return 0;
        }
        int64_t sum = 0;
        for (const auto& [itemID, amount] : DropBonuses(eventType, param.CharaID())) {
            sum += amount;
        }
        return sum;
    }
    case SortKey::FriendShip: {
        // Looked up by person, so cards of the same person share a value; without a record it is
        // 0.
        const Ref<UserNamedData> named = UserDataManager::Current().GetUserNamedData(param.NamedType());
        return named ? named->FriendShipExp() : 0;
    }
    case SortKey::Arousal: return param.ArousalLv();
    }
    // A sort value with no case above falls back to the place in the player's list.
    return entry.m_CharaIdx;
}
