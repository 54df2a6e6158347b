/*
 * Holds the buffs of town objects: a row per buff id, with a list of effects that each carry their
 * own target condition and values by level.
 */
#pragma once

#include "data/master/Table.h"
#include "town/TownEnums.h"

struct TownObjectBuffDB_Data {
    RECORD(TownObjectBuffDB_Data);

    eTownObjectBuffTargetConditionType m_TargetConditionType{};
    /// The work, class or element.
    int m_TargetCondition = 0;
    eTownObjectBuffType m_BuffType{};
    /// Percentages, from level 1 on.
    std::vector<float> m_Value;
};

struct TownObjectBuffDB_Param {
    RECORD(TownObjectBuffDB_Param);

    int m_ID = 0;
    std::vector<TownObjectBuffDB_Data> m_Datas;
};

class TownObjectBuffDB : public IndexedTable<TownObjectBuffDB_Param, &TownObjectBuffDB_Param::m_ID> {
    RECORD(TownObjectBuffDB, Asset);
};

namespace TownObjectBuffDB_Ext {

// Takes the buff's id, while the next one takes a town object's id and looks the buff up.
const TownObjectBuffDB_Param& GetParam(const TownObjectBuffDB& db, int buffID);
const TownObjectBuffDB_Param& GetParamByObjID(const TownObjectBuffDB& db, int objID);

} // namespace TownObjectBuffDB_Ext
