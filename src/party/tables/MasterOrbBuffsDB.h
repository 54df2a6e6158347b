/*
 * Holds rows of stat corrections that are told apart by id and level together, which is why the
 * lookup needs both values and compares them row by row.
 */
#pragma once

#include "data/master/Table.h"

struct MasterOrbBuffsDB_Param {
    RECORD(MasterOrbBuffsDB_Param);

    int m_ID = 0;
    int m_Lv = 0;
    float m_CorrectHp = 0;
    float m_CorrectAtk = 0;
    float m_CorrectMgc = 0;
    float m_CorrectDef = 0;
    float m_CorrectMDef = 0;
    float m_CorrectSpd = 0;
    float m_CorrectLuck = 0;
};

class MasterOrbBuffsDB : public Table<MasterOrbBuffsDB_Param> {
    RECORD(MasterOrbBuffsDB, Asset);
};

namespace MasterOrbBuffsDB_Ext {

const MasterOrbBuffsDB_Param* GetParam(const MasterOrbBuffsDB& db, int id, int lv);

} // namespace MasterOrbBuffsDB_Ext
