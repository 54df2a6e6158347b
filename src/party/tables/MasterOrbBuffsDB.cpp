/*
 * Registers the fields of the orb buff table and looks up a row by id and level together,
 * answering with a pointer.
 */
#include "party/tables/MasterOrbBuffsDB.h"

FIELDS(MasterOrbBuffsDB_Param, m_ID, m_Lv, m_CorrectHp, m_CorrectAtk, m_CorrectMgc, m_CorrectDef, m_CorrectMDef,
       m_CorrectSpd, m_CorrectLuck);
FIELDS(MasterOrbBuffsDB, m_Params);

namespace MasterOrbBuffsDB_Ext {

const MasterOrbBuffsDB_Param* GetParam(const MasterOrbBuffsDB& db, int id, int lv) {
    return db.FindIf([&](const MasterOrbBuffsDB_Param& row) { return row.m_ID == id && row.m_Lv == lv; });
}

} // namespace MasterOrbBuffsDB_Ext
