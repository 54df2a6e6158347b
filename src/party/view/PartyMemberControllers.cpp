/*
 * Fills a slot with a character source and answers questions about its weapon. For the player's
 * own parties, Setup asks two overridable readers for the weapon and the character at a party and
 * slot index; the battle and support versions differ in where these look and in what a slot
 * without a character becomes. For a lent character the source is handed in, and the weapon is
 * read from that source. The weapon getters have fallbacks for a slot without data, and the two
 * kinds of slot do not always share them.
 */
#include "party/view/PartyMemberControllers.h"

#include "character/CharacterParamCalculator.h"
#include "data/player/UserDataManager.h"
#include "growth/EditUtility.h"

Ref<EquipWeaponManagedPartyMemberController> EquipWeaponManagedPartyMemberController::Setup(int partyIndex,
                                                                                            int slotIndex) {
    SetIndices(partyIndex, slotIndex);
    // Looked up apart from the character, so a missing character does not clear the weapon.
    weaponData = GetManagedWeaponDataFromGlobal(partyIndex, slotIndex);
    return ApplyCharacterDataEx(GetManagedCharacterDataFromGlobal(partyIndex, slotIndex));
}

// The learned skill's getters test this result alone and do not touch weaponData themselves.
Ref<SkillLearnData> EquipWeaponManagedPartyMemberController::WeaponSkill() const {
    return weaponData ? weaponData->Param()->GetSkillLearnData() : nullptr;
}

int EquipWeaponManagedPartyMemberController::GetWeaponIdNaked() const {
    return weaponData ? weaponData->Param()->WeaponID() : -1;
}

int EquipWeaponManagedPartyMemberController::GetWeaponSkillID() const {
    return WeaponSkill() ? WeaponSkill()->SkillID() : -1;
}

int8_t EquipWeaponManagedPartyMemberController::GetWeaponSkillExpTableID() const {
    return WeaponSkill() ? WeaponSkill()->ExpTableID() : int8_t{-1};
}

int EquipWeaponManagedPartyMemberController::GetWeaponLv() const {
    return weaponData ? weaponData->Param()->Lv() : -1;
}

int EquipWeaponManagedPartyMemberController::GetWeaponMaxLv() const {
    return weaponData ? weaponData->Param()->MaxLv() : -1;
}

int64_t EquipWeaponManagedPartyMemberController::GetWeaponExp() const {
    // Without a weapon the experience is 1, while the level getters above give -1.
    return weaponData ? weaponData->Param()->Exp() : 1;
}

int EquipWeaponManagedPartyMemberController::GetWeaponSkillLv() const {
    // A missing skill counts as level 1 of 1, though its id is -1.
    return WeaponSkill() ? WeaponSkill()->SkillLv() : 1;
}

int EquipWeaponManagedPartyMemberController::GetWeaponSkillMaxLv() const {
    return WeaponSkill() ? WeaponSkill()->SkillMaxLv() : 1;
}

int64_t EquipWeaponManagedPartyMemberController::GetWeaponSkillTotalUseNum() const {
    return WeaponSkill() ? WeaponSkill()->TotalUseNum() : -1;
}

// Read from the weapon itself, so it does not depend on WeaponSkill() finding a skill.
int EquipWeaponManagedPartyMemberController::GetWeaponPassiveSkillID() const {
    return weaponData ? weaponData->Param()->PassiveSkillID() : -1;
}

OutputCharaParam EquipWeaponManagedPartyMemberController::GetWeaponParam() const {
    // Without a weapon both arguments are -1, and they are passed on as they are.
    return CharacterParamCalculator::CalcOutputWeaponParam(GetWeaponIdNaked(), GetWeaponLv());
}

Ref<CharacterDataWrapperBase>
EquipWeaponManagedBattlePartyMemberController::GetManagedCharacterDataFromGlobal(int partyIndex, int slotIndex) const {
    const Ref<UserBattlePartyData> party = EditUtility::GetBattlePartyUserBattlePartyData(partyIndex);
    // A missing party and a slot whose id finds no character end the same way, as an empty slot. A
    // battle slot is never reported as locked.
    if (const auto character =
            party ? UserDataManager::Current().GetUserCharaData(party->GetMemberAt(slotIndex)) : nullptr) {
        return MakeRef<UserCharacterDataWrapper>(character);
    }
    return MakeRef<CharacterDataEmpty>();
}

Ref<UserWeaponData> EquipWeaponManagedBattlePartyMemberController::GetManagedWeaponDataFromGlobal(int partyIndex,
                                                                                                  int slotIndex) const {
    // Null is a normal answer here: the getters above check weaponData before they use it.
    const Ref<UserBattlePartyData> party = EditUtility::GetBattlePartyUserBattlePartyData(partyIndex);
    return party ? UserDataManager::Current().GetUserWpnData(party->GetWeaponAt(slotIndex)) : nullptr;
}

Ref<CharacterDataWrapperBase>
EquipWeaponManagedSupportPartyMemberController::GetManagedCharacterDataFromGlobal(int partyIndex, int slotIndex) const {
    // The character is looked for before the limit is checked, so one that sits beyond the limit
    // is still shown. With a limit of 3 and no characters, slot 2 is empty and slot 3 is locked.
    if (const auto character = EditUtility::GetSupportPartyUserCharacterData(partyIndex, slotIndex)) {
        return MakeRef<UserCharacterDataWrapper>(character);
    }
    if (slotIndex < UserDataManager::Current().GetUserData()->SupportLimit()) {
        return MakeRef<CharacterDataEmpty>();
    }
    return MakeRef<CharacterDataLocked>();
}

Ref<UserWeaponData>
EquipWeaponManagedSupportPartyMemberController::GetManagedWeaponDataFromGlobal(int partyIndex, int slotIndex) const {
    return EditUtility::GetSupportPartyUserWeaponData(partyIndex, slotIndex);
}

Ref<EquipWeaponUnmanagedSupportPartyMemberController>
EquipWeaponUnmanagedSupportPartyMemberController::Setup(const Ref<CharacterDataWrapperBase>& characterData,
                                                        int partyIndex, int slotIndex) {
    SetIndices(partyIndex, slotIndex);
    return ApplyCharacterDataEx(characterData);
}

int EquipWeaponUnmanagedSupportPartyMemberController::GetWeaponIdNaked() const {
    // The slot also takes empty and locked sources, so each getter here tests for data first.
    return GetDataInternal() ? GetDataInternal()->GetWeaponIdNaked() : -1;
}

int EquipWeaponUnmanagedSupportPartyMemberController::GetWeaponSkillID() const {
    return GetDataInternal() ? GetDataInternal()->GetWeaponSkillID() : -1;
}

int8_t EquipWeaponUnmanagedSupportPartyMemberController::GetWeaponSkillExpTableID() const {
    return GetDataInternal() ? GetDataInternal()->GetWeaponSkillExpTableID() : int8_t{-1};
}

int EquipWeaponUnmanagedSupportPartyMemberController::GetWeaponLv() const {
    // Without data the level is 1, not the -1 of the player's own slots. Data whose record has no
    // weapon gives -1, from the wrapper.
    return GetDataInternal() ? GetDataInternal()->GetWeaponLv() : 1;
}

int EquipWeaponUnmanagedSupportPartyMemberController::GetWeaponMaxLv() const {
    // For a record without a weapon this is the limit of the character's default weapon, so it can
    // stand beside a level of -1.
    return GetDataInternal() ? GetDataInternal()->GetWeaponMaxLv() : 1;
}

int64_t EquipWeaponUnmanagedSupportPartyMemberController::GetWeaponExp() const {
    return GetDataInternal() ? GetDataInternal()->GetWeaponExp() : 1;
}

int EquipWeaponUnmanagedSupportPartyMemberController::GetWeaponSkillLv() const {
    return GetDataInternal() ? GetDataInternal()->GetWeaponSkillLv() : 1;
}

int EquipWeaponUnmanagedSupportPartyMemberController::GetWeaponSkillMaxLv() const {
    return GetDataInternal() ? GetDataInternal()->GetWeaponSkillMaxLv() : 1;
}

int EquipWeaponUnmanagedSupportPartyMemberController::GetWeaponPassiveSkillID() const {
    return GetDataInternal() ? GetDataInternal()->GetWeaponPassiveSkillID() : -1;
}
