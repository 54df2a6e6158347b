/*
 * Follows weapon evolution one step forward by source weapon, or one step back by destination
 * weapon.
 */
#include "weapon/tables/WeaponEvolutionListDB.h"

FIELDS(WeaponEvolutionListDB_Param, m_RecipeID, m_SrcWeaponID, m_DestWeaponID, m_AmountGold, m_ItemIDs, m_ItemNums,
       m_isFinalEvo);
FIELDS(WeaponEvolutionListDB, m_Params);

namespace WeaponEvolutionListDB_Ext {

const WeaponEvolutionListDB_Param* GetParamBySrcWeaponID(const WeaponEvolutionListDB& db, int srcWeaponID) {
    return db.Find(srcWeaponID);
}

const WeaponEvolutionListDB_Param* GetParamByDestWeaponID(const WeaponEvolutionListDB& db, int destWeaponID) {
    return db.FindBy(&WeaponEvolutionListDB_Param::m_DestWeaponID, destWeaponID);
}

// Tells only that a row exists: a row whose destination is -1 also gives true, so check
// m_DestWeaponID before treating it as a further evolution.
bool IsExistParam(const WeaponEvolutionListDB& db, int srcWeaponID) {
    return db.Find(srcWeaponID) != nullptr;
}

} // namespace WeaponEvolutionListDB_Ext
