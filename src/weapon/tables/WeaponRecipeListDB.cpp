/*
 * Finds a weapon's recipe by the weapon or by the recipe's own id.
 */
#include "weapon/tables/WeaponRecipeListDB.h"

FIELDS(WeaponRecipeListDB_Param, m_ID, m_WeaponID, m_Amount, m_ItemIDs, m_ItemNums);
FIELDS(WeaponRecipeListDB, m_Params);

namespace WeaponRecipeListDB_Ext {

const WeaponRecipeListDB_Param& GetParam(const WeaponRecipeListDB& db, int weaponID) {
    return db.Get(weaponID);
}

// OrZero turns the null of an unknown recipe into a row that can be referred to.
const WeaponRecipeListDB_Param& GetParamWithRecipeID(const WeaponRecipeListDB& db, int recipeID) {
    return db.OrZero(db.FindBy(&WeaponRecipeListDB_Param::m_ID, recipeID));
}

} // namespace WeaponRecipeListDB_Ext
