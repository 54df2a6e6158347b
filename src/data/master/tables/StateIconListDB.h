/*
 * Declares a table of icon rows indexed by state icon type, with their texts, sprite names, sort
 * value and category. GetParam hands out a reference, so a caller that outlives the table's data
 * must copy the row.
 */
#pragma once

#include "data/master/StateIconTypes.h"
#include "data/master/Table.h"

struct StateIconListDB_Param {
    RECORD(StateIconListDB_Param);

    eStateIconType m_StateIconType{};
    std::string m_IconName;
    std::string m_Descript;
    std::string m_IconBaseSpriteName;
    std::string m_IconSpriteName;
    int m_Sort = 0;
    eStateIconCategory m_Category{};
};

class StateIconListDB : public IndexedTable<StateIconListDB_Param, &StateIconListDB_Param::m_StateIconType> {
    RECORD(StateIconListDB, Asset);
};

namespace StateIconListDB_Ext {

/// The first row stands in for a type that has none.
const StateIconListDB_Param& GetParam(const StateIconListDB& db, eStateIconType iconType);

} // namespace StateIconListDB_Ext
