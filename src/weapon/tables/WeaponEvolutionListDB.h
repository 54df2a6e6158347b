/*
 * Each row is one evolution step, with its cost, keyed by the weapon it starts from. Looking up
 * m_DestWeaponID as the next source walks along a line until the destination is -1 or no row is
 * found.
 */
#pragma once

#include "data/master/Table.h"

struct WeaponEvolutionListDB_Param {
    RECORD(WeaponEvolutionListDB_Param);

    int m_RecipeID = 0;
    int m_SrcWeaponID = 0;
    /// -1 ends a line.
    int m_DestWeaponID = 0;
    int m_AmountGold = 0;
    std::vector<int> m_ItemIDs;
    std::vector<int> m_ItemNums;
    int m_isFinalEvo = 0;
};

class WeaponEvolutionListDB
    : public IndexedTable<WeaponEvolutionListDB_Param, &WeaponEvolutionListDB_Param::m_SrcWeaponID> {
    RECORD(WeaponEvolutionListDB, Asset);
};

namespace WeaponEvolutionListDB_Ext {

const WeaponEvolutionListDB_Param* GetParamBySrcWeaponID(const WeaponEvolutionListDB& db, int srcWeaponID);
// Passing -1 can match a row that ends a line instead of giving null.
const WeaponEvolutionListDB_Param* GetParamByDestWeaponID(const WeaponEvolutionListDB& db, int destWeaponID);
bool IsExistParam(const WeaponEvolutionListDB& db, int srcWeaponID);

} // namespace WeaponEvolutionListDB_Ext
