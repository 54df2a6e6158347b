#pragma once

#include "character/CharacterEnums.h"
#include "weapon/WeaponEnums.h"

namespace AbilityDefine {

/// The lowest rarity that can carry a board.
inline constexpr eRare CAN_BE_EQUIPE_RARITY = eRare::Star4;

using ::eAbilitySlotReleaseType;
using ::eAbilitySphereType;

/// A passive sphere and the skill that it grants.
struct AbilityPassiveSet {
    int m_ItemID = -1;
    int m_PassiveSkillID = -1;
};

/// What it takes to raise a slotted sphere by one grade.
struct AbilitySphereUpgradeRecipe {
    struct Material {
        int m_ItemID = -1;
        int m_ItemAmount = 0;

        bool operator==(const Material&) const = default;
    };

    bool HaveMaterials = false;
    bool IsEnoughAmount = false;
    /// The gold would do for the last step alone.
    bool IsEnoughMainRecipeAmount = false;
    /// No lower grades stand in for copies of the sphere.
    bool IsMainRecipe = false;
    /// One entry for each item.
    std::vector<Material> Materials;
    /// Gold.
    int Amount = 0;

    void AddMaterial(int itemID, int itemAmount);
};

} // namespace AbilityDefine
