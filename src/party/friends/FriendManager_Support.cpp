/*
 * Builds the list of supporters on offer for a party. FilterFriendList walks m_FriendList and
 * takes at most one character from each player: the first that is not in the party, passes the
 * list's filter and, when asked, has an event bonus. The lines are then sorted by the player's
 * settings and copied into the caller's two parallel lists. They also stay in
 * m_FriendSupportDataList, where the next call looks up through GetStartSupportIdx which character
 * each player offered last.
 */
#include "party/friends/FriendManager.h"

#include "character/CharacterParamCalculator.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserSupportData.h"
#include "growth/EditUtility.h"
#include "quest/model/QuestManager.h"
#include "quest/model/QuestUtility.h"
#include "quest/tables/EventQuestDropExtDB.h"
#include "system/GameSystem.h"
#include "ui/widgets/filter/UISettings.h"

namespace {

using eSortValue = UISettings::eSortValue_Support;

const CharacterListDB_Param& CardOf(const UserSupportData& support) {
    return CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), support.CharaID());
}

// Empty when the id finds no party; IsInParty then turns nobody away.
std::vector<int> CardsOfParty(int64_t partyMngID) {
    const UserDataManager& player = UserDataManager::Current();
    std::vector<int> cards;
    if (const Ref<UserBattlePartyData> party = player.GetUserBattlePartyData(partyMngID)) {
        for (const auto& member : player.GetUserCharaDatas(party->GetAvailableMemberMngIDs())) {
            cards.push_back(member->Param()->CharaID());
        }
    }
    return cards;
}

/// In any of its evolutions.
bool IsInParty(const UserSupportData& support, const std::vector<int>& partyCards) {
    return std::ranges::any_of(EditUtility::GetCharaIDListEvolutionBeforeAfterIncluding(support.CharaID()),
                               [&](int charaID) { return Contains(partyCards, charaID); });
}

// All four categories must let the character through: one whose class is shown is still dropped
// when its element is switched off.
bool PassesListFilter(const UserSupportData& support) {
    using enum UISettings::eFilterCategory;
    const auto shows = [](UISettings::eFilterCategory category, auto value) {
        return GameSystem::Inst()->GetUISettings()->GetFilterFlagWithAll(UISettings::eUsingType_Filter::SupportSelect,
                                                                         category, ToInt(value));
    };
    const CharacterListDB_Param& card = CardOf(support);
    return shows(Class, card.m_Class) && shows(Element, card.m_Element) && shows(RareChara, card.m_Rare) &&
           shows(Title, NamedListDB_Ext::GetTitleType(DatabaseManager::Current().GetNamedListDB(), card.m_NamedType));
}

/// Everyone passes outside an event.
bool PassesBonusFilter(const FriendData& player, const UserSupportData& support) {
    const int eventType = GameSystem::Inst()->QuestMng()->GetSelectQuest().EventType();
    if (!QuestUtility::IsAvailableEventType(eventType)) {
        return true;
    }
    // Every relation other than Friend is looked up under the guest bonus.
    const auto plusType = player.m_Type == FriendDefine::eType::Friend ? eEventQuestDropExtPlusType::Friend
                                                                       : eEventQuestDropExtPlusType::Guest;
    const EventQuestDropExtDB& bonuses = DatabaseManager::Current().GetEventQuestDropExtDB();
    // One bonus entry for this character in the event is enough to pass.
    return !EventQuestDropExtDB_Ext::GetPlusNum(bonuses, eventType, support.CharaID(), plusType).empty();
}

/// As it would fight beside the player's own orb.
OutputCharaParam StatsOf(const UserSupportData& support) {
    // Without an equipped orb the calculator gets id -1 and level 1.
    const Ref<UserMasterOrbData> orb = UserDataManager::Current().GetEquipUserMasterOrbData();
    return CharacterParamCalculator()
        .SetCharaID(support.CharaID())
        .SetCharaLv(support.Lv())
        .SetCharaExp(support.Exp())
        .SetWeaponID(support.WeaponID())
        .SetWeaponLv(support.WeaponLv())
        .SetArousalLv(support.ArousalLv())
        .SetAbilityEquipItemIDs(support.AbilityEquipItemIDs())
        .SetFriendship(support.FriendShip())
        .SetOrbID(orb ? orb->OrbID() : -1)
        .SetOrbLv(orb ? orb->Lv() : 1)
        .Calc(eCharaParamCalc::All);
}

int GetSortKey(const UserSupportData& support, eSortValue value) {
    // A supporter adds nothing to the party's cost, so that key orders by level too.
    if (value == eSortValue::Level || value == eSortValue::Cost) {
        return support.Lv();
    }
    if (value == eSortValue::Rare) {
        return ToInt(CardOf(support).m_Rare);
    }
    // The sort values from HP onwards follow the order of the stat array, so HP reads index 0 and
    // the value two places after it index 2. A value outside the array gives 0 for every
    // supporter, which leaves their order alone.
    const auto stats = StatsOf(support).ToIntsForCharaStatus();
    const int stat = ToInt(value) - ToInt(eSortValue::HP);
    return HasIndex(stats, stat) ? stats[stat] : 0;
}

void SortBySetting(std::vector<FriendSupportData>& lines) {
    constexpr auto LIST = UISettings::eUsingType_Sort::SupportSelect;
    const UISettings& settings = *GameSystem::Inst()->GetUISettings();
    const auto value = static_cast<eSortValue>(settings.GetSortParamValue(LIST));
    // Descending order comes from negated keys: levels 50 and 80 become -50 and -80, so 80 sorts
    // first. Unlike reversing the sorted list, this keeps equal supporters in friend list order in
    // both directions.
    const int sign = settings.GetSortParamOrderType(LIST) == UISettings::eSortOrderType::Descending ? -1 : 1;
    // Stats are too dear to work out at every comparison.
    std::unordered_map<const UserSupportData*, int> keys;
    for (const FriendSupportData& line : lines) {
        // Keyed by the supporter's address, which stays the same while the sort moves the lines
        // about.
        keys[line.m_UserSupportData.Get()] = sign * GetSortKey(*line.m_UserSupportData, value);
    }
    std::ranges::stable_sort(lines, {},
                             [&](const FriendSupportData& line) { return keys[line.m_UserSupportData.Get()]; });
}

} // namespace

// The search starts at the character offered last time, or at a random one for a player without a
// line. A player without characters gets a start that goes unused, since the caller's loop then
// makes no turn.
int FriendManager::GetStartSupportIdx(const Ref<FriendData>& player) const {
    const auto previous = std::ranges::find(m_FriendSupportDataList, player, &FriendSupportData::m_FriendData);
    return previous != m_FriendSupportDataList.end() ? previous->m_SupportIdx
                                                     : Random::Range(0, Count(player->m_UserSupportData));
}

bool FriendManager::FilterFriendList(int64_t partyMngID, bool bonusFilter, FriendDatas& friendDatas,
                                     std::vector<Ref<UserSupportData>>& userSupportDatas) {
    const std::vector<int> partyCards = CardsOfParty(partyMngID);
    std::vector<FriendSupportData> lines;
    for (const Ref<FriendData>& player : m_FriendList) {
        const auto& supports = player->m_UserSupportData;
        const int start = GetStartSupportIdx(player);
        for (int tried = 0; tried < Count(supports); ++tried) {
            // Wraps round so that each character is tried once: with three characters and a start
            // of 2 the order is 2, 0, 1.
            const int index = (start + tried) % Count(supports);
            const UserSupportData& support = *supports[index];
            if (!IsInParty(support, partyCards) && PassesListFilter(support) &&
                (!bonusFilter || PassesBonusFilter(*player, support))) {
                lines.push_back({player, supports[index], index});
                break;
            }
        }
    }
    SortBySetting(lines);
    // Replaced only after the loop, because GetStartSupportIdx still reads the old lines there. A
    // player who had nobody to offer loses the line and draws a new start next time.
    m_FriendSupportDataList = std::move(lines);

    friendDatas.clear();
    userSupportDatas.clear();
    for (const FriendSupportData& line : m_FriendSupportDataList) {
        friendDatas.push_back(line.m_FriendData);
        userSupportDatas.push_back(line.m_UserSupportData);
    }
    return !friendDatas.empty();
}
