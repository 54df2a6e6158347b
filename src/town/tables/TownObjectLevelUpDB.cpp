/*
 * Finds the row of a facility's level, either by level list or by town object. Both ways end in
 * one search on list id and level together.
 */
#include "town/tables/TownObjectLevelUpDB.h"

#include "data/master/DatabaseManager.h"
#include "town/tables/TownObjectListDB.h"

FIELDS(TownObjectLevelUpDB_Param, m_ID, m_TargetLv, m_GoldAmount, m_MireloPoint, m_UserLv, m_BuildTime,
       m_SaleGoldAmount, m_SaleMireloAmount, m_WakeTime, m_LimitNum, m_Parsent, m_ResultNo, m_ExtensionFunc,
       m_ExtensionKey, m_TownActionStepKey, m_TownUseFunc, m_BuildOptionFunc, m_BuildOptionKey);
FIELDS(TownObjectLevelUpDB, m_Params);

namespace TownObjectLevelUpDB_Ext {

const TownObjectLevelUpDB_Param& GetParam(const TownObjectLevelUpDB& db, int listID, int level) {
    // With no matching row, OrZero stands in, so the caller gets a reference either way.
    return db.OrZero(db.FindIf([&](const TownObjectLevelUpDB_Param& row) {
        // Level 0 is raised to 1, while level 3 stays 3.
        return row.m_ID == listID && row.m_TargetLv == std::max(level, 1);
    }));
}

const TownObjectLevelUpDB_Param& GetParamByObjID(const TownObjectLevelUpDB& db, int objID, int level) {
    return GetParam(db, DatabaseManager::Current().TownObjListDB().Get(objID).m_LevelUpListID, level);
}

} // namespace TownObjectLevelUpDB_Ext
