/*
 * Finds ability boards by their own id or by the item that gives them, and maps a board back to
 * its item; an unknown board yields null or -1.
 */
#include "weapon/tables/AbilityBoardsDB.h"

FIELDS(AbilityBoardsDB_Param, m_ID, m_ItemID);
FIELDS(AbilityBoardsDB, m_Params);

namespace AbilityBoardsDB_Ext {

const AbilityBoardsDB_Param* GetParam(const AbilityBoardsDB& db, int id) {
    return db.Find(id);
}

const AbilityBoardsDB_Param* GetParamFromItemID(const AbilityBoardsDB& db, int itemID) {
    return db.FindBy(&AbilityBoardsDB_Param::m_ItemID, itemID);
}

int BoardIDToItemID(const AbilityBoardsDB& db, int id) {
    const AbilityBoardsDB_Param* board = db.Find(id);
    return board ? board->m_ItemID : -1;
}

} // namespace AbilityBoardsDB_Ext
