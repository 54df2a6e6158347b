/*
 * Gives a screen one way to walk a set of parties: a count, the slots per party, and a party by
 * index. The template keeps the list and routes Setup() to the SetupEx() of the derived class, so
 * a holder of the base type can start it. The battle and support versions read the player's own
 * data, while the last class is built from infos handed in. The lists are empty until a set-up has
 * run.
 */
#pragma once

#include "party/view/PartyControllers.h"

/// The parties that a screen pages through. Make it with MakeRef; every set-up returns the controller.
class EquipWeaponPartiesController : public Shareable {
public:
    virtual ~EquipWeaponPartiesController() = default;

    virtual Ref<EquipWeaponPartiesController> Setup() { return RefTo(this); }
    // Here and in the next method, -1 is the answer of a class that does not override it.
    virtual int HowManyParties() const { return -1; }
    /// The slots that each party shows.
    virtual int HowManyPartyMemberAll() const { return -1; }
    /// Empty outside the list.
    virtual Ref<EquipWeaponPartyController> GetParty(int index) const { return nullptr; }
};

// ThisType is the derived class itself, which lets SetupEx() return its own type for chaining.
template <class ThisType, class PartyType>
class EquipWeaponManagedPartiesControllerExGen : public EquipWeaponPartiesController {
public:
    virtual Ref<ThisType> SetupEx() = 0;

    Ref<EquipWeaponPartiesController> Setup() override { return SetupEx(); }
    int HowManyParties() const override { return Count(parties); }
    Ref<EquipWeaponPartyController> GetParty(int index) const override {
        return HasIndex(parties, index) ? parties[index] : nullptr;
    }

protected:
    std::vector<Ref<PartyType>> parties;
};

class EquipWeaponManagedBattlePartiesController
    : public EquipWeaponManagedPartiesControllerExGen<EquipWeaponManagedBattlePartiesController,
                                                      EquipWeaponManagedBattlePartyController> {
public:
    // Passes null, so a supporter from an earlier call is dropped and each party has 5 slots.
    Ref<EquipWeaponManagedBattlePartiesController> SetupEx() override { return SetupEx(nullptr); }
    /// Every party shows `supportMember` in a sixth slot.
    Ref<EquipWeaponManagedBattlePartiesController> SetupEx(Ref<CharacterDataWrapperBase> supportMember);
    int HowManyPartyMemberAll() const override;

private:
    // Kept after set-up because HowManyPartyMemberAll() tests it on each call.
    Ref<CharacterDataWrapperBase> m_SupportMember;
};

class EquipWeaponManagedSupportPartiesController
    : public EquipWeaponManagedPartiesControllerExGen<EquipWeaponManagedSupportPartiesController,
                                                      EquipWeaponManagedSupportPartyController> {
public:
    Ref<EquipWeaponManagedSupportPartiesController> SetupEx() override;
    // 8 whatever the support limit, since locked slots are shown too.
    int HowManyPartyMemberAll() const override {
        return EquipWeaponManagedSupportPartyController::PARTYPANEL_CHARA_ALL;
    }
};

/// Another player's support parties.
class EquipWeaponUnmanagedSupportPartiesController : public EquipWeaponPartiesController {
public:
    struct UnmanagedSupportPartyInformation {
        std::vector<Ref<UserSupportData>> supportDatas;
        std::string partyName;
    };

    // Setup() is not overridden here and leaves the list as it is; call this one to fill it.
    Ref<EquipWeaponUnmanagedSupportPartiesController>
    SetupEx(const std::vector<UnmanagedSupportPartyInformation>& partyInfos, int supportLimit);

    int HowManyParties() const override { return Count(parties); }
    int HowManyPartyMemberAll() const override {
        return EquipWeaponUnmanagedSupportPartyController::PARTYPANEL_CHARA_ALL;
    }
    Ref<EquipWeaponPartyController> GetParty(int index) const override {
        return HasIndex(parties, index) ? parties[index] : nullptr;
    }

private:
    std::vector<Ref<EquipWeaponUnmanagedSupportPartyController>> parties;
};
