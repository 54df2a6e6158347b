#pragma once

#include "data/master/Table.h"

/// One row of a script: a command's name, and six slots of a type code and a text, of which `argNum` are arguments.
struct ScriptData_FuncParam {
    RECORD(ScriptData_FuncParam);

    std::string funcName;
    int argNum = 0;
    int argType1 = 0;
    std::string m_value1;
    int argType2 = 0;
    std::string m_value2;
    int argType3 = 0;
    std::string m_value3;
    int argType4 = 0;
    std::string m_value4;
    int argType5 = 0;
    std::string m_value5;
    int argType6 = 0;
    std::string m_value6;
};

/// A section of a script, which a jump names by its id.
struct ScriptData_Param {
    RECORD(ScriptData_Param);

    int ScriptID = 0;
    std::string ScriptName;
    std::vector<ScriptData_FuncParam> FuncParam;
};

/// The script of one story, which starts with its first section.
class ScriptData : public Table<ScriptData_Param> {
    RECORD(ScriptData, Asset);
};

struct ScriptDataMap_Param {
    RECORD(ScriptDataMap_Param);

    std::vector<int> IDs;
    std::string part;
};

/// Which sections make up each named part of a script.
class ScriptDataMap : public Table<ScriptDataMap_Param> {
    RECORD(ScriptDataMap, Asset);

    const ScriptDataMap_Param& GetParam(int ID) const;
    const ScriptDataMap_Param& GetParam(const std::string& part) const;
};
