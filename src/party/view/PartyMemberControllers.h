/*
 * Declares the controllers for single party slots, which differ in where the weapon comes from. A
 * slot of the player's own parties keeps its weapon beside the character source, because the two
 * are looked up separately. A lent slot has no such field: its weapon belongs to the
 * UserSupportDataWrapper that is its source. Set-up calls return the controller, so they can be
 * chained onto MakeRef, and must run before the getters have a slot to report on.
 */
#pragma once

#include "party/view/CharacterDataController.h"
#include "party/view/UserSupportDataWrapper.h"

class UserWeaponData;

/// A slot of one of the player's own parties, as it stood at Setup.
class EquipWeaponManagedPartyMemberController
    : public EquipWeaponCharacterDataControllerExistExGen<EquipWeaponManagedPartyMemberController,
                                                          UserCharacterDataWrapper> {
public:
    // Reads the slot once; call it again after the party changes.
    Ref<EquipWeaponManagedPartyMemberController> Setup(int partyIndex, int slotIndex);

    int GetWeaponIdNaked() const override;
    int GetWeaponSkillID() const override;
    int8_t GetWeaponSkillExpTableID() const override;
    int GetWeaponLv() const override;
    int GetWeaponMaxLv() const override;
    int64_t GetWeaponExp() const override;
    int GetWeaponSkillLv() const override;
    int GetWeaponSkillMaxLv() const override;
    int64_t GetWeaponSkillTotalUseNum() const override;
    int GetWeaponPassiveSkillID() const override;
    OutputCharaParam GetWeaponParam() const override;

protected:
    // Both overrides return an object for a slot without a character, an empty or a locked one,
    // and not null.
    virtual Ref<CharacterDataWrapperBase> GetManagedCharacterDataFromGlobal(int partyIndex, int slotIndex) const = 0;
    // Null means no weapon, and the getters allow for it.
    virtual Ref<UserWeaponData> GetManagedWeaponDataFromGlobal(int partyIndex, int slotIndex) const = 0;

private:
    /// Empty without a weapon, and for a weapon without a skill.
    Ref<SkillLearnData> WeaponSkill() const;

    // Set only by Setup; the getters read Param() through it at each call.
    Ref<UserWeaponData> weaponData;
};

template <class ThisType>
class EquipWeaponManagedPartyMemberControllerExGen : public EquipWeaponManagedPartyMemberController {
public:
    // Setup returns the common base type and As brings back the concrete one, so ThisType must be
    // the class that derives from this.
    Ref<ThisType> SetupEx(int partyIndex, int slotIndex) {
        return Setup(partyIndex, slotIndex).template As<ThisType>();
    }
};

class EquipWeaponManagedBattlePartyMemberController
    : public EquipWeaponManagedPartyMemberControllerExGen<EquipWeaponManagedBattlePartyMemberController> {
protected:
    Ref<CharacterDataWrapperBase> GetManagedCharacterDataFromGlobal(int partyIndex, int slotIndex) const override;
    Ref<UserWeaponData> GetManagedWeaponDataFromGlobal(int partyIndex, int slotIndex) const override;
};

/// Beyond the player's support limit, a slot without a character is locked.
class EquipWeaponManagedSupportPartyMemberController
    : public EquipWeaponManagedPartyMemberControllerExGen<EquipWeaponManagedSupportPartyMemberController> {
protected:
    Ref<CharacterDataWrapperBase> GetManagedCharacterDataFromGlobal(int partyIndex, int slotIndex) const override;
    Ref<UserWeaponData> GetManagedWeaponDataFromGlobal(int partyIndex, int slotIndex) const override;
};

/// A slot whose source is handed in.
template <class ThisType, class WrapperType>
class EquipWeaponUnmanagedPartyMemberController
    : public EquipWeaponCharacterDataControllerExistExGen<ThisType, WrapperType> {
public:
    // The this-> is needed because SetIndices comes from a base that depends on the template
    // arguments. A Setup declared in a derived class hides this one.
    void Setup(int partyIndex, int slotIndex) { this->SetIndices(partyIndex, slotIndex); }
};

/// The slot of a lent character.
class EquipWeaponUnmanagedSupportPartyMemberController
    : public EquipWeaponUnmanagedPartyMemberController<EquipWeaponUnmanagedSupportPartyMemberController,
                                                       UserSupportDataWrapper> {
public:
    Ref<EquipWeaponUnmanagedSupportPartyMemberController> Setup(const Ref<CharacterDataWrapperBase>& characterData,
                                                                int partyIndex, int slotIndex);
    // Hands in a new source without naming a party or slot, for a controller that Setup has
    // already placed.
    void SetCharacterDataWrapperBase(const Ref<CharacterDataWrapperBase>& source) { ApplyCharacterDataEx(source); }

    int GetWeaponIdNaked() const override;
    int GetWeaponSkillID() const override;
    int8_t GetWeaponSkillExpTableID() const override;
    int GetWeaponLv() const override;
    int GetWeaponMaxLv() const override;
    int64_t GetWeaponExp() const override;
    int GetWeaponSkillLv() const override;
    int GetWeaponSkillMaxLv() const override;
    // The same -1 that one of the player's own slots gives without a skill.
    int64_t GetWeaponSkillTotalUseNum() const override { return -1; }
    int64_t GetWeaponSkillNowRemainExp() const override { return 0; }
    int GetWeaponPassiveSkillID() const override;
};
