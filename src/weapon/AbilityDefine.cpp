/*
 * Adds to a recipe while keeping one entry for each item: 2 and then 3 of the same item give 5,
 * and amounts below 1 are ignored.
 */
#include "weapon/AbilityDefine.h"

void AbilityDefine::AbilitySphereUpgradeRecipe::AddMaterial(int itemID, int itemAmount) {
    if (itemAmount < 1) {
        return;
    }
    const auto known = std::ranges::find(Materials, itemID, &Material::m_ItemID);
    if (known == Materials.end()) {
        Materials.push_back({itemID, itemAmount});
    } else {
        known->m_ItemAmount += itemAmount;
    }
}
