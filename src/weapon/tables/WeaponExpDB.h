#pragma once

#include "data/master/Table.h"

struct WeaponExpDB_Param {
    RECORD(WeaponExpDB_Param);

    int m_ID = 0;
    int m_Lv = 0;
    int m_NextExp = 0;
    /// Gold for each material used at this level.
    int m_UpgradeAmount = 0;
};

/// Weapon curves. The rows of one curve stand together, level 1 first.
class WeaponExpDB : public IndexedTable<WeaponExpDB_Param, &WeaponExpDB_Param::m_ID> {
    RECORD(WeaponExpDB, Asset);
};

namespace WeaponExpDB_Ext {

int GetNextExp(const WeaponExpDB& db, int currentLv, int8_t expTableID);
int GetUpgradeAmount(const WeaponExpDB& db, int currentLv, int8_t expTableID);
/// Both levels included.
std::vector<int64_t> GetNextMaxExps(const WeaponExpDB& db, int lv_a, int lv_b, int8_t expTableID);

} // namespace WeaponExpDB_Ext
