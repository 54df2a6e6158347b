#pragma once

#include "data/master/Table.h"

struct AbilityBoardsDB_Param {
    RECORD(AbilityBoardsDB_Param);

    int m_ID = 0;
    /// The item that gives a character this board.
    int m_ItemID = 0;
};

/// Found by `m_ID` through an index, like the other master tables, rather than by walking the rows; when ids
/// repeat, the first row in table order still answers, as a walk would.
class AbilityBoardsDB : public IndexedTable<AbilityBoardsDB_Param, &AbilityBoardsDB_Param::m_ID> {
    RECORD(AbilityBoardsDB, Asset);
};

namespace AbilityBoardsDB_Ext {

const AbilityBoardsDB_Param* GetParam(const AbilityBoardsDB& db, int id);
const AbilityBoardsDB_Param* GetParamFromItemID(const AbilityBoardsDB& db, int itemID);
/// -1 for an unknown board.
int BoardIDToItemID(const AbilityBoardsDB& db, int id);

} // namespace AbilityBoardsDB_Ext
