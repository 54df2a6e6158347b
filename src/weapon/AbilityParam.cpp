/*
 * Registers the board's fields and lists its spheres from a copy, so that {5, -1, 7} gives {5, 7}
 * and the stored slots stay as they are.
 */
#include "weapon/AbilityParam.h"

FIELDS(AbilityParam, AbilityBoardID_, EquipItemIDs_);

std::vector<int> AbilityParam::GetAvailableEquipItemIDs() const {
    std::vector<int> itemIDs = EquipItemIDs();
    std::erase(itemIDs, -1);
    return itemIDs;
}
