/*
 * Holds the choices of all furniture filters in one flat table, where rows of the same filter
 * share m_FilterCategory and the helpers below pick them out.
 */
#pragma once

#include "data/master/Table.h"
#include "room/RoomEnums.h"

struct RoomObjectFilterCategoryDB_Param {
    RECORD(RoomObjectFilterCategoryDB_Param);

    int m_ID = 0;
    // The number GetCategoryIndexFromName hands back for a matching filter and name.
    int m_Index = 0;
    eRoomObjFilterType m_FilterCategory{};
    std::string m_Name;
};

/// The choices of the furniture filters.
class RoomObjectFilterCategoryDB : public Table<RoomObjectFilterCategoryDB_Param> {
    RECORD(RoomObjectFilterCategoryDB, Asset);
};

namespace RoomObjectFilterCategoryDB_Ext {

std::vector<std::string> GetCategoryNames(const RoomObjectFilterCategoryDB& db, eRoomObjFilterType type);
int GetCategoryNum(const RoomObjectFilterCategoryDB& db, eRoomObjFilterType type);
/// -1 when the filter has no such choice.
int GetCategoryIndexFromName(const RoomObjectFilterCategoryDB& db, eRoomObjFilterType type, const std::string& name);

} // namespace RoomObjectFilterCategoryDB_Ext
