/*
 * Reads the exp and gold figures of a weapon level from the curve that the weapon uses.
 */
#include "weapon/tables/WeaponExpDB.h"

FIELDS(WeaponExpDB_Param, m_ID, m_Lv, m_NextExp, m_UpgradeAmount);
FIELDS(WeaponExpDB, m_Params);

namespace WeaponExpDB_Ext {

// The level is an offset from the curve's first row: level 1 is offset 0, level 5 is offset 4.
// Rows out of level order would give wrong figures.
int GetNextExp(const WeaponExpDB& db, int currentLv, int8_t expTableID) {
    return db.GetAfter(expTableID, currentLv - 1).m_NextExp;
}

int GetUpgradeAmount(const WeaponExpDB& db, int currentLv, int8_t expTableID) {
    return db.GetAfter(expTableID, currentLv - 1).m_UpgradeAmount;
}

std::vector<int64_t> GetNextMaxExps(const WeaponExpDB& db, int lv_a, int lv_b, int8_t expTableID) {
    return ValuesOfLevels<int64_t>(lv_a, lv_b, [&](int lv) { return GetNextExp(db, lv, expTableID); });
}

} // namespace WeaponExpDB_Ext
