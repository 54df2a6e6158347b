/*
 * Lists the record fields of the weighted status changes and finds a row by id, giving null when
 * there is none.
 */
#include "battle/tables/BattleRandomStatusChangeDB.h"

FIELDS(BattleRandomStatusChangeDB_Data, m_Prob, m_Args);
FIELDS(BattleRandomStatusChangeDB_Param, m_ID, m_Datas);
FIELDS(BattleRandomStatusChangeDB, m_Params);

namespace BattleRandomStatusChangeDB_Ext {

const BattleRandomStatusChangeDB_Param* GetParam(const BattleRandomStatusChangeDB& db, int id) {
    return db.Find(id);
}

} // namespace BattleRandomStatusChangeDB_Ext
