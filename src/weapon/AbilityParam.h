#pragma once

#include "platform/core/Property.h"
#include "platform/core/Reflection.h"

/// A character's ability board.
class AbilityParam {
    RECORD(AbilityParam);

    /// -1 for no board.
    PROPERTY(int, AbilityBoardID, -1);
    /// One entry for each released slot, in slot order: the item id of its sphere, or -1 when it is empty.
    PROPERTY(std::vector<int>, EquipItemIDs);

    /// Without the empty slots.
    std::vector<int> GetAvailableEquipItemIDs() const;
};
