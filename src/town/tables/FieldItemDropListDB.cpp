/*
 * Reads the first drop of a key's row and returns it as a category, an item id and a number.
 */
#include "town/tables/FieldItemDropListDB.h"

FIELDS(FieldItemDropListDB_Param, m_ID, m_Num, m_Category, m_ObjectID);
FIELDS(FieldItemDropListDB, m_Params);

std::optional<UserScheduleData::DropState> FieldItemDropListDB_Ext::GetDrop(const FieldItemDropListDB& db, int keyID) {
    using UserScheduleData::eDropCategory;
    const FieldItemDropListDB_Param& row = db.Get(keyID);
    // The table counts its kinds from 1.
    const auto category = static_cast<eDropCategory>(ElementOrZero(row.m_Category, 0) - 1);
    // An empty or 0 category becomes -1 and fails here, so an unknown key ends as nullopt.
    if (category < eDropCategory::Money || category > eDropCategory::FriendShip)
        return std::nullopt;
    // An object id counts only for items; other kinds get 0.
    const int itemID = category == eDropCategory::Item ? ElementOrZero(row.m_ObjectID, 0) : 0;
    return UserScheduleData::DropState{category, itemID, ElementOrZero(row.m_Num, 0)};
}
