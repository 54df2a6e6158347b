#pragma once

#include "data/master/Table.h"
#include "weapon/WeaponEnums.h"

struct AbilitySpheresDB_Param {
    RECORD(AbilitySpheresDB_Param);

    int m_ID = 0;
    int m_ItemID = 0;
    eAbilitySphereType m_Type{};
    /// The stat bonus, or the passive skill.
    int m_Value = 0;
};

/// Found by `m_ItemID` through an index, like the other master tables, rather than by walking the rows; when
/// item ids repeat, the first row in table order still answers, as a walk would.
class AbilitySpheresDB : public IndexedTable<AbilitySpheresDB_Param, &AbilitySpheresDB_Param::m_ItemID> {
    RECORD(AbilitySpheresDB, Asset);
};

namespace AbilitySpheresDB_Ext {

const AbilitySpheresDB_Param* GetParam(const AbilitySpheresDB& db, int id);
const AbilitySpheresDB_Param* GetParamFromItemID(const AbilitySpheresDB& db, int itemID);
/// Sums the stat spheres among `itemIDs`.
void CalcStatus(const AbilitySpheresDB& db, const std::vector<int>& itemIDs, int& hp, int& atk, int& mgc, int& def,
                int& mdef);
/// -1 for a stat sphere.
int GetPassiveSkillID(const AbilitySpheresDB_Param& param);

} // namespace AbilitySpheresDB_Ext
