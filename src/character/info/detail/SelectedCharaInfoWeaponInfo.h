/*
 * Describes the weapon block of the character detail panel, which can be filled from an owned
 * weapon or from an equip slot. The caller wraps its source in one of the two concrete arguments,
 * and that argument's constructor sets the matching tag. Apply takes the plain base type, so the
 * tag is what tells the two apart.
 */
#pragma once

#include "character/info/detail/SelectedCharaInfoDetailInfo.h"

class UserWeaponData;
class WeaponInfo;

/// The weapon that a character holds, with its skill and its passive skill.
class SelectedCharaInfoWeaponInfo : public SelectedCharaInfoDetailInfoBase {
    COMPONENT(SelectedCharaInfoWeaponInfo, SelectedCharaInfoDetailInfoBase);

public:
    // userSupportData is the tag of the slot argument, although its name speaks of support data.
    enum class eArgumentType { userWeaponData, userSupportData };

    // Kept outside the template so that the tag can be read before the type of the payload is
    // known.
    struct WeaponApplyArgumentBase : ApplyArgumentBase {
        explicit WeaponApplyArgumentBase(eArgumentType type) : argumentType(type) {}
        eArgumentType GetArgumentType() const { return argumentType; }

        eArgumentType argumentType;
    };
    template <class ArgumentType>
    struct ApplyArgument : WeaponApplyArgumentBase {
        // Inside the initializer, `argument` is the by-value parameter, which hides the member of
        // the same name and is moved into it.
        ApplyArgument(eArgumentType type, ArgumentType argument)
            : WeaponApplyArgumentBase(type), argument(std::move(argument)) {}

        ArgumentType argument;
    };
    /// An owned weapon, which may be empty.
    struct ApplyArgumentUserWeaponData : ApplyArgument<Ref<UserWeaponData>> {
        explicit ApplyArgumentUserWeaponData(Ref<UserWeaponData> weapon)
            : ApplyArgument(eArgumentType::userWeaponData, std::move(weapon)) {}
    };
    /// A slot with the weapon that it holds.
    struct ApplyArgumentEquipWeaponPartyMemberController : ApplyArgument<Ref<EquipWeaponCharacterDataController>> {
        explicit ApplyArgumentEquipWeaponPartyMemberController(Ref<EquipWeaponCharacterDataController> slot)
            : ApplyArgument(eArgumentType::userSupportData, std::move(slot)) {}
    };

    void Apply(const ApplyArgumentBase& argument) override;
    void ApplyEmpty() override;

private:
    void ApplyOwned(const Ref<UserWeaponData>& weapon);
    void ApplySlot(const Ref<EquipWeaponCharacterDataController>& slot);
    void ApplyPassive(int passiveSkillID, int weaponID);

    Handle<WeaponInfo> m_WeaponInfo;
    Handle<Node> m_SkillTitle;
    Handle<Node> m_Exist;
    Handle<Node> m_NoExist;
    Handle<Node> m_PassiveSkillTitle;
    Handle<Node> m_ExistPassive;
    Handle<Node> m_NoExistPassive;
    Handle<Text> m_Cost;
};
