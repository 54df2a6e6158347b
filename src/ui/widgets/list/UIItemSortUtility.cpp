/*
 * Orders item rows and looks them up by id. Equal appeal or rarity falls back to the sort id, and
 * the sort of plain ids lets each id stand for itself in SortBy, so ids without an item drop out
 * of the result.
 */
#include "ui/widgets/list/UIItemSortUtility.h"

#include "data/master/DatabaseManager.h"

namespace UIItemSortUtility {

int ItemSortComparision(const ItemListDB_Param& a, const ItemListDB_Param& b) {
    return CompareOrder(a.m_sortID, b.m_sortID);
}

int ItemSortComparision_Appeal(const ItemListDB_Param& a, const ItemListDB_Param& b) {
    return a.m_Appeal != b.m_Appeal ? CompareOrder(b.m_Appeal, a.m_Appeal) : ItemSortComparision(a, b);
}

int ItemSortComparision_Rarity(const ItemListDB_Param& a, const ItemListDB_Param& b) {
    return a.m_Rare != b.m_Rare ? CompareOrder(ToInt(b.m_Rare), ToInt(a.m_Rare)) : ItemSortComparision(a, b);
}

const ItemListDB_Param* FindItem(int itemID) {
    const ItemListDB_Param& item = ItemListDB_Ext::GetParam(DatabaseManager::Current().GetItemListDB(), itemID);
    // An empty name is what tells an unknown item from a real row.
    return item.m_Name.empty() ? nullptr : &item;
}

std::vector<int> Sort(const std::vector<int>& itemIDs, Comparison comparison) {
    return SortBy(itemIDs, std::identity(), comparison);
}

} // namespace UIItemSortUtility
