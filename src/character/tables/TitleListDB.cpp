/*
 * Looks up titles and lists them in display order. CalcSortedTitleID reduces the rows to pairs of
 * title and order, sorts the pairs and then keeps just the titles.
 */
#include "character/tables/TitleListDB.h"

FIELDS(TitleListDB_Param, m_TitleType, m_Order, m_ResouceBaseName, m_DisplayName, m_LimitBreakItemID, m_Descript,
       m_Playable, m_BGName);
FIELDS(TitleListDB, m_Params);

namespace TitleListDB_Ext {

bool IsExist(const TitleListDB& db, eTitleType titleType) {
    return titleType != eTitleType::None && db.Find(titleType);
}

const TitleListDB_Param& GetParam(const TitleListDB& db, eTitleType titleType) {
    return IsExist(db, titleType) ? db.Get(titleType) : db.Zero();
}

int GetTitleNum(const TitleListDB& db) {
    return Count(db.m_Params);
}

std::vector<eTitleType> CalcSortedTitleID(const TitleListDB& db) {
    std::vector<SortData> sorted;
    // Playable or not, every row goes in; eTitleTypeConverter does the filtering.
    for (const TitleListDB_Param& row : db.m_Params) {
        sorted.push_back({row.m_TitleType, row.m_Order});
    }
    // Titles with equal order values keep their table order: A, B and C with orders 20, 10 and 10
    // come out as B, C, A.
    std::ranges::stable_sort(sorted, [](const SortData& a, const SortData& b) { return CompareTitle(a, b) < 0; });
    std::vector<eTitleType> titles;
    for (const SortData& entry : sorted) {
        titles.push_back(entry.m_TitleType);
    }
    return titles;
}

int CompareTitle(const SortData& a, const SortData& b) {
    return CompareOrder(a.m_Order, b.m_Order);
}

} // namespace TitleListDB_Ext
