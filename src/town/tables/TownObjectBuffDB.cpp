/*
 * Finds a buff row by its own id, or by a town object through the object list.
 */
#include "town/tables/TownObjectBuffDB.h"

#include "data/master/DatabaseManager.h"
#include "town/tables/TownObjectListDB.h"

FIELDS(TownObjectBuffDB_Data, m_TargetConditionType, m_TargetCondition, m_BuffType, m_Value);
FIELDS(TownObjectBuffDB_Param, m_ID, m_Datas);
FIELDS(TownObjectBuffDB, m_Params);

namespace TownObjectBuffDB_Ext {

const TownObjectBuffDB_Param& GetParam(const TownObjectBuffDB& db, int buffID) {
    return db.Get(buffID);
}

const TownObjectBuffDB_Param& GetParamByObjID(const TownObjectBuffDB& db, int objID) {
    // The object's m_BuffParamID is the key, so the current database's object list must be loaded.
    return db.Get(DatabaseManager::Current().TownObjListDB().Get(objID).m_BuffParamID);
}

} // namespace TownObjectBuffDB_Ext
