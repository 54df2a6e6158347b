/*
 * Gathers the slots of one ability board out of the whole table and puts them in order of their
 * slot index.
 */
#include "weapon/tables/AbilitySlotsDB.h"

FIELDS(AbilitySlotsDB_Param, m_ID, m_BoardID, m_SlotIndex, m_IsSp, m_ReleaseType, m_ReleaseRecipeID);
FIELDS(AbilitySlotsDB, m_Params);

namespace AbilitySlotsDB_Ext {

std::vector<AbilitySlotsDB_Param> GetSlotParams(const AbilitySlotsDB& db, int abilityBoardID) {
    auto slots = db.SelectBy(&AbilitySlotsDB_Param::m_BoardID, abilityBoardID);
    // The sort is stable, so rows that share a slot index keep the order in which SelectBy
    // returned them.
    std::ranges::stable_sort(slots, [](const AbilitySlotsDB_Param& a, const AbilitySlotsDB_Param& b) {
        return CompareSlotParams(a, b) < 0;
    });
    return slots;
}

int CompareSlotParams(const AbilitySlotsDB_Param& a, const AbilitySlotsDB_Param& b) {
    return CompareOrder(a.m_SlotIndex, b.m_SlotIndex);
}

} // namespace AbilitySlotsDB_Ext
