/*
 * Answers questions about the player's battle and support parties and about the cards of one named
 * type, reading from UserDataManager and changing nothing. A party index is first turned into a
 * party record, which may be null, and the checks built on it take null for an empty or unusable
 * party. Slots hold management IDs, with -1 for a slot without a member, so a member's cost or
 * character ID takes a second lookup in the player's records.
 */
#include "data/master/Table.h"
#include "data/player/UserDataManager.h"
#include "growth/EditUtility.h"

namespace EditUtility {
namespace {

/// Those who begin a battle; the others wait in reserve.
constexpr int FRONT_SLOT_NUM = 3;

// Looks at the first `slotNum` slots, or at fewer when the party is smaller: 3 asked of a party of
// 2 reads slots 0 and 1. A missing party stops the loop before its first pass and so counts as
// empty.
bool AreSlotsEmpty(const Ref<UserPartyData>& party, int slotNum) {
    for (int slot = 0; party && slot < std::min(slotNum, party->GetSlotNum()); ++slot) {
        if (party->GetMemberAt(slot) != -1) {
            return false;
        }
    }
    return true;
}

int SlotOf(const Ref<UserPartyData>& party, int64_t charaMngID) {
    return party ? party->GetMemberIdx(charaMngID) : -1;
}

UserDataManager::Characters CardsOf(eCharaNamedType namedType) {
    // Filters a copy, so the erasing leaves the player's own list whole. The cards in the copy are
    // still the shared ones.
    UserDataManager::Characters cards = UserDataManager::Current().UserCharaDatas();
    std::erase_if(cards, [&](const Ref<UserCharacterData>& card) { return card->Param()->NamedType() != namedType; });
    return cards;
}

} // namespace

// Counts all slots, the reserve included. An ID without a record adds nothing: a member of cost 12
// with a weapon of 5, and a member of 8 without a weapon, make 25.
int CalcPartyTotalCost(const Ref<UserBattlePartyData>& userBattlePartyData) {
    if (!userBattlePartyData) {
        return 0;
    }
    const UserDataManager& player = UserDataManager::Current();
    int cost = 0;
    for (int slot = 0; slot < userBattlePartyData->GetSlotNum(); ++slot) {
        if (const auto chara = player.GetUserCharaData(userBattlePartyData->GetMemberAt(slot))) {
            cost += chara->Param()->Cost();
        }
        if (const auto weapon = player.GetUserWpnData(userBattlePartyData->GetWeaponAt(slot))) {
            cost += weapon->Param()->Cost();
        }
    }
    return cost;
}

// Gives null while there is no player data at all, which the callers treat like a missing party.
Ref<UserBattlePartyData> GetBattlePartyUserBattlePartyData(int partyIndex) {
    if (!UserDataManager::Exists()) {
        return nullptr;
    }
    return ElementOrZero(UserDataManager::Current().UserBattlePartyDatas(), partyIndex);
}

bool IsEmptyBattleParty(int partyIndex) {
    const Ref<UserBattlePartyData> party = GetBattlePartyUserBattlePartyData(partyIndex);
    return !party || party->GetAvailableMemberMngIDs().empty();
}

bool IsAvailableParty(int partyIndex) {
    const Ref<UserBattlePartyData> party = GetBattlePartyUserBattlePartyData(partyIndex);
    // The front slots must hold someone, but the cost is that of the whole party, and one equal to
    // the limit still passes. The emptiness test has to come first: it already fails a missing
    // party, so the player's data is not read for one.
    return !AreSlotsEmpty(party, FRONT_SLOT_NUM) &&
           CalcPartyTotalCost(party) <= UserDataManager::Current().GetUserData()->PartyCost();
}

bool CanBeRemoveFromParty(int partyIndex, int memberIndex) {
    const Ref<UserBattlePartyData> party = GetBattlePartyUserBattlePartyData(partyIndex);
    return party && party->GetMemberAt(memberIndex) != -1;
}

// Tells whether the newcomer would stand beside another form of itself. The slot being changed is
// left out, because its member leaves: an evolved form may replace its earlier form in slot 2, but
// not join while that form stands in slot 0.
bool IsSameCharaOnChange(int partyIndex, int memberIndex, int64_t changeCharaMngID) {
    const UserDataManager& player = UserDataManager::Current();
    const Ref<UserBattlePartyData> party = GetBattlePartyUserBattlePartyData(partyIndex);
    const Ref<UserCharacterData> newcomer = player.GetUserCharaData(changeCharaMngID);
    if (!party || !newcomer) {
        return false;
    }
    for (int slot = 0; slot < party->GetSlotNum(); ++slot) {
        const Ref<UserCharacterData> member = player.GetUserCharaData(party->GetMemberAt(slot));
        if (slot != memberIndex && member &&
            IsSameCharacterEvolutionBeforeAfterIncluding(newcomer->Param()->CharaID(), member->Param()->CharaID())) {
            return true;
        }
    }
    return false;
}

int CheckPartyChara(int partyIndex, int64_t charaMngID) {
    return SlotOf(GetBattlePartyUserBattlePartyData(partyIndex), charaMngID);
}

int CheckSupportPartyChara(int partyIndex, int64_t charaMngID) {
    return SlotOf(GetSupportPartyUserSupportPartyData(partyIndex), charaMngID);
}

Ref<UserSupportPartyData> GetSupportPartyUserSupportPartyData(int partyIndex) {
    return ElementOrZero(UserDataManager::Current().UserSupportPartyDatas(), partyIndex);
}

Ref<UserCharacterData> GetSupportPartyUserCharacterData(int partyIndex, int partySlotIndex) {
    const Ref<UserSupportPartyData> party = GetSupportPartyUserSupportPartyData(partyIndex);
    return party ? UserDataManager::Current().GetUserCharaData(party->GetMemberAt(partySlotIndex)) : nullptr;
}

Ref<UserWeaponData> GetSupportPartyUserWeaponData(int partyIndex, int partySlotIndex) {
    const Ref<UserSupportPartyData> party = GetSupportPartyUserSupportPartyData(partyIndex);
    return party ? UserDataManager::Current().GetUserWpnData(party->GetWeaponAt(partySlotIndex)) : nullptr;
}

// Slots past the player's support limit are not looked at: with a limit of 2, a member in slot 3
// alone still leaves the party empty.
bool IsEmptySupportParty(int partyIndex) {
    return AreSlotsEmpty(GetSupportPartyUserSupportPartyData(partyIndex),
                         UserDataManager::Current().GetUserData()->SupportLimit());
}

bool CanBeAssignToSupportParty(int partyIndex, int /*memberIndex*/, int64_t assignCharaMngID) {
    return GetSupportPartyUserSupportPartyData(partyIndex) &&
           UserDataManager::Current().GetUserCharaData(assignCharaMngID);
}

std::vector<int64_t> GetHaveCharaList(eCharaNamedType namedType) {
    std::vector<int64_t> mngIDs;
    for (const Ref<UserCharacterData>& card : CardsOf(namedType)) {
        mngIDs.push_back(card->MngID());
    }
    return mngIDs;
}

// Picks the rarest card, and among equals the lowest character ID; -1 when the player has none.
// Star1 card 30, then Star3 cards 21 and 12, lead from 30 to 21 to 12.
int GetHaveNamedToCharaID(eCharaNamedType namedType) {
    int best = -1;
    eRare bestRarity = eRare::Star1;
    for (const Ref<UserCharacterData>& card : CardsOf(namedType)) {
        const CharacterParam& chara = *card->Param();
        // The test for -1 lets a first Star1 card in, which is no rarer than the starting value
        // and has no ID to beat.
        if (chara.RareType() > bestRarity ||
            (chara.RareType() == bestRarity && (best == -1 || chara.CharaID() < best))) {
            best = chara.CharaID();
            bestRarity = chara.RareType();
        }
    }
    return best;
}

std::vector<int> GetHaveNamedToCharaIDList(eCharaNamedType namedType) {
    std::vector<int> charaIDs;
    for (const Ref<UserCharacterData>& card : CardsOf(namedType)) {
        charaIDs.push_back(card->Param()->CharaID());
    }
    // Sorted by ID, so the result does not depend on the order of the player's cards. Two cards
    // with the same character ID stay as two entries.
    std::ranges::sort(charaIDs);
    return charaIDs;
}

} // namespace EditUtility
