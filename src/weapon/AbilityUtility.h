#pragma once

#include "weapon/AbilityDefine.h"

class AbilityParam;
struct AbilitySlotsDB_Param;

/// The rules of ability boards and their spheres. Lists are in the common order of items.
namespace AbilityUtility {

/// For a sphere that sits in a slot, and so is not among the player's items. Copies that the player lacks are made up
/// from the grades below. At the highest grade, or when those run out too, the recipe has no materials.
AbilityDefine::AbilitySphereUpgradeRecipe CalcAbilitySphereUpgradeRecipe(int upgradeSrcItemID);
/// Empty without a board.
std::vector<AbilityDefine::AbilityPassiveSet> CreateSortedAbilityPassiveSets(const Ref<AbilityParam>& abilityParam);
/// The spheres that the player holds.
std::vector<int> GetSortedAbilitySphereItemIdList();
/// Nothing for an item that is no sphere, or whose skill is unknown.
std::optional<std::string> GetAbilitySphereDescription(int itemID);
/// The first slot that needs a recipe to be released, or -1.
int GetFirstLockSlotIndex(const std::vector<AbilitySlotsDB_Param>& slotParam);

} // namespace AbilityUtility
