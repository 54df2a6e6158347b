/*
 * Names the fields of scripts and their section map, and finds a map row by a section id or by a
 * part name.
 */
#include "story/tables/ScriptData.h"

FIELDS(ScriptData_FuncParam, funcName, argNum, argType1, m_value1, argType2, m_value2, argType3, m_value3, argType4,
       m_value4, argType5, m_value5, argType6, m_value6);
FIELDS(ScriptData_Param, ScriptID, ScriptName, FuncParam);
FIELDS(ScriptData, m_Params);
FIELDS(ScriptDataMap_Param, IDs, part);
FIELDS(ScriptDataMap, m_Params);

const ScriptDataMap_Param& ScriptDataMap::GetParam(int ID) const {
    // One row holds several ids, so the rows are searched for one whose list contains this id.
    return OrZero(FindIf([&](const ScriptDataMap_Param& row) { return Contains(row.IDs, ID); }));
}

const ScriptDataMap_Param& ScriptDataMap::GetParam(const std::string& part) const {
    return OrZero(FindBy(&ScriptDataMap_Param::part, part));
}
