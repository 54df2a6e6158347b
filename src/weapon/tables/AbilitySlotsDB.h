/*
 * Each row places one slot on an ability board and says how it is released. A board's slots are
 * the rows that share its m_BoardID, so they are selected as a group rather than through an id
 * index.
 */
#pragma once

#include "data/master/Table.h"
#include "weapon/WeaponEnums.h"

struct AbilitySlotsDB_Param {
    RECORD(AbilitySlotsDB_Param);

    int m_ID = 0;
    int m_BoardID = 0;
    int m_SlotIndex = 0;
    int m_IsSp = 0;
    eAbilitySlotReleaseType m_ReleaseType{};
    int m_ReleaseRecipeID = 0;
};

class AbilitySlotsDB : public Table<AbilitySlotsDB_Param> {
    RECORD(AbilitySlotsDB, Asset);
};

namespace AbilitySlotsDB_Ext {

/// In slot order.
std::vector<AbilitySlotsDB_Param> GetSlotParams(const AbilitySlotsDB& db, int abilityBoardID);
int CompareSlotParams(const AbilitySlotsDB_Param& a, const AbilitySlotsDB_Param& b);

} // namespace AbilitySlotsDB_Ext
