/*
 * Answers questions about one filter's choices by scanning the table's rows for those whose
 * m_FilterCategory matches.
 */
#include "room/tables/RoomObjectFilterCategoryDB.h"

FIELDS(RoomObjectFilterCategoryDB_Param, m_ID, m_Index, m_FilterCategory, m_Name);
FIELDS(RoomObjectFilterCategoryDB, m_Params);

namespace RoomObjectFilterCategoryDB_Ext {

// The names keep the order of the rows, and repeated names are not merged, so the list is as long
// as GetCategoryNum says.
std::vector<std::string> GetCategoryNames(const RoomObjectFilterCategoryDB& db, eRoomObjFilterType type) {
    std::vector<std::string> names;
    for (const RoomObjectFilterCategoryDB_Param& row : db.m_Params) {
        if (row.m_FilterCategory == type) {
            names.push_back(row.m_Name);
        }
    }
    return names;
}

int GetCategoryNum(const RoomObjectFilterCategoryDB& db, eRoomObjFilterType type) {
    return static_cast<int>(std::ranges::count(db.m_Params, type, &RoomObjectFilterCategoryDB_Param::m_FilterCategory));
}

int GetCategoryIndexFromName(const RoomObjectFilterCategoryDB& db, eRoomObjFilterType type, const std::string& name) {
    const RoomObjectFilterCategoryDB_Param* choice = db.FindIf([&](const RoomObjectFilterCategoryDB_Param& row) {
        return row.m_FilterCategory == type && row.m_Name == name;
    });
    // This is the row's own m_Index, which need not be the name's place in GetCategoryNames's
    // list.
    return choice ? choice->m_Index : -1;
}

} // namespace RoomObjectFilterCategoryDB_Ext
