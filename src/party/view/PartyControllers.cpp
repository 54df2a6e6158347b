/*
 * Builds the members of one party and sums their cost and event drop bonuses. A set-up stores the
 * party index, takes the name, and makes one member controller for each slot. The player's own
 * parties go through SetupMembers, which reads each slot by index; another player's party chooses
 * a source for each slot itself. The sums walk partyMembers, so they are zero or empty before a
 * set-up.
 */
#include "party/view/PartyControllers.h"

#include "data/player/UserDataManager.h"
#include "growth/EditUtility.h"
#include "party/view/PartyMemberControllers.h"

Ref<EquipWeaponPartyController> EquipWeaponPartyController::SetupBase(int partyIndex) {
    m_PartyIndex = partyIndex;
    return RefTo(this);
}

int EquipWeaponPartyController::GetPartyCost() const {
    int cost = 0;
    for (const auto& member : partyMembers) {
        cost += member->IsExistCharacter() ? member->GetCost() : 0;
    }
    return cost;
}

Ref<EquipWeaponPartyMemberController> EquipWeaponPartyController::GetMember(int index) const {
    return HasIndex(partyMembers, index) ? partyMembers[index] : nullptr;
}

DropExtTable EquipWeaponPartyController::GetPartyEventQuestDropExtTable() const {
    DropExtTable total;
    for (const auto& member : partyMembers) {
        if (!member->IsExistCharacter()) {
            continue;
        }
        // A member without a table counts as having an empty one. Items that several members share
        // are added up: 5 and 10 make 15.
        for (const auto& [itemID, amount] : member->GetCharaEventQuestDropExtTable().value_or(DropExtTable())) {
            total[itemID] += amount;
        }
    }
    return total;
}

int EquipWeaponManagedBattlePartyController::SupportMemberToPartyMemberAllsNum(
    const Ref<CharacterDataWrapperBase>& supportData) {
    using enum eCharacterDataType;
    // Null is ruled out before the type is asked for. A source of type UserCharacterData gets no
    // sixth slot.
    const bool hasSupportSlot =
        supportData && Contains(std::array{Empty, Lock, UserSupportData}, supportData->GetCharacterDataType());
    return hasSupportSlot ? PARTYPANEL_CHARA_ALL : PARTYPANEL_CHARA_ENABLES;
}

Ref<EquipWeaponManagedBattlePartyController> EquipWeaponManagedBattlePartyController::SetupEx(int partyIndex) {
    return SetupEx(partyIndex, nullptr);
}

Ref<EquipWeaponManagedBattlePartyController>
EquipWeaponManagedBattlePartyController::SetupEx(int partyIndex, const Ref<CharacterDataWrapperBase>& supportData) {
    // Must come before SetupMembers(), which reads m_PartyIndex to find the slots.
    SetupBase(partyIndex);
    if (const auto party = EditUtility::GetBattlePartyUserBattlePartyData(partyIndex)) {
        m_MngID = party->MngID();
        m_Name = party->PartyName();
    }
    SetupMembers(PARTYPANEL_CHARA_ENABLES, PARTYPANEL_CHARA_ENABLES);
    if (SupportMemberToPartyMemberAllsNum(supportData) == PARTYPANEL_CHARA_ALL) {
        // Comes after SetupMembers(), which clears the list. The supporter takes index 5, behind
        // slots 0 to 4, and stays out of the editable members.
        partyMembers.push_back(MakeRef<EquipWeaponUnmanagedSupportPartyMemberController>()->Setup(
            supportData, partyIndex, PARTYPANEL_CHARA_ENABLES));
    }
    return RefTo(this);
}

int EquipWeaponManagedBattlePartyController::GetPartyCost() const {
    int cost = 0;
    for (const auto& member : partyMembers) {
        // Counts by type, not by existence, to leave out a lent character: five own characters of
        // cost 10 and a supporter of cost 12 give 50.
        cost += member->GetCharacterDataType() == eCharacterDataType::UserCharacterData ? member->GetCost() : 0;
    }
    return cost;
}

Ref<EquipWeaponManagedSupportPartyController> EquipWeaponManagedSupportPartyController::SetupEx(int partyIndex) {
    SetupBase(partyIndex);
    if (const auto party = EditUtility::GetSupportPartyUserSupportPartyData(partyIndex)) {
        m_MngID = party->MngID();
        m_Name = party->PartyName();
    }
    // All 8 slots are made, but with a limit of 3 only slots 0 to 2 count as editable; a limit
    // above 8 still gives 8.
    SetupMembers(PARTYPANEL_CHARA_ALL, UserDataManager::Current().GetUserData()->SupportLimit());
    return RefTo(this);
}

Ref<EquipWeaponUnmanagedSupportPartyController>
EquipWeaponUnmanagedSupportPartyController::Setup(int partyIndex, const std::vector<Ref<UserSupportData>>& supportDatas,
                                                  std::string partyName, int supportLimit) {
    SetupBase(partyIndex);
    m_Name = std::move(partyName);
    // Keeps the editable count within the slots shown: 10 becomes 8, and -1 becomes 0.
    m_EnableNum = std::clamp(supportLimit, 0, PARTYPANEL_CHARA_ALL);
    const auto sourceAt = [&](int slot) -> Ref<CharacterDataWrapperBase> {
        // The lock is tested before the records, so a record beyond the limit is not shown. With a
        // limit of 3 and two records, slots 0 and 1 show them, slot 2 is empty and 3 to 7 are
        // locked.
        if (slot >= m_EnableNum) {
            return MakeRef<CharacterDataLocked>();
        }
        if (HasIndex(supportDatas, slot) && supportDatas[slot]) {
            return MakeRef<UserSupportDataWrapper>(supportDatas[slot]);
        }
        return MakeRef<CharacterDataEmpty>();
    };
    partyMembers.clear();
    for (int slot = 0; slot < PARTYPANEL_CHARA_ALL; ++slot) {
        partyMembers.push_back(
            MakeRef<EquipWeaponUnmanagedSupportPartyMemberController>()->Setup(sourceAt(slot), partyIndex, slot));
    }
    return RefTo(this);
}
