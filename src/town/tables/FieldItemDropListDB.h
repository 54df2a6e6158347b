#pragma once

#include "data/master/Table.h"
#include "town/UserScheduleData.h"

struct FieldItemDropListDB_Param {
    RECORD(FieldItemDropListDB_Param);

    int m_ID = 0;
    std::vector<int> m_Num;
    /// 1 gold, 2 an item, 3 points, 4 stamina, 5 friendship.
    std::vector<uint8_t> m_Category;
    std::vector<int> m_ObjectID;
};

/// What a drop key gives. Only the first entry of each array is read.
class FieldItemDropListDB : public IndexedTable<FieldItemDropListDB_Param, &FieldItemDropListDB_Param::m_ID> {
    RECORD(FieldItemDropListDB, Asset);
};

namespace FieldItemDropListDB_Ext {

/// Nothing for an unknown key or kind.
std::optional<UserScheduleData::DropState> GetDrop(const FieldItemDropListDB& db, int keyID);

} // namespace FieldItemDropListDB_Ext
