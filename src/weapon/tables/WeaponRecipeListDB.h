/*
 * Recipes are indexed by the weapon they belong to, not by their own id. The two lookups both take
 * a plain int, so passing a recipe id to GetParam compiles but searches the weapon ids.
 */
#pragma once

#include "data/master/Table.h"

struct WeaponRecipeListDB_Param {
    RECORD(WeaponRecipeListDB_Param);

    int m_ID = 0;
    int m_WeaponID = 0;
    /// Gold.
    int m_Amount = 0;
    /// -1 marks an empty slot.
    std::vector<int> m_ItemIDs;
    std::vector<int> m_ItemNums;
};

class WeaponRecipeListDB : public IndexedTable<WeaponRecipeListDB_Param, &WeaponRecipeListDB_Param::m_WeaponID> {
    RECORD(WeaponRecipeListDB, Asset);
};

namespace WeaponRecipeListDB_Ext {

const WeaponRecipeListDB_Param& GetParam(const WeaponRecipeListDB& db, int weaponID);
const WeaponRecipeListDB_Param& GetParamWithRecipeID(const WeaponRecipeListDB& db, int recipeID);

} // namespace WeaponRecipeListDB_Ext
