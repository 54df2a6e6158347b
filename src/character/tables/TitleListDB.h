#pragma once

#include "character/CharacterEnums.h"
#include "data/master/Table.h"

struct TitleListDB_Param {
    RECORD(TitleListDB_Param);

    eTitleType m_TitleType{};
    /// Display order.
    int m_Order = 0;
    std::string m_ResouceBaseName;
    std::string m_DisplayName;
    int m_LimitBreakItemID = 0;
    std::string m_Descript;
    int8_t m_Playable = 0;
    std::string m_BGName;
};

/// The works.
class TitleListDB : public IndexedTable<TitleListDB_Param, &TitleListDB_Param::m_TitleType> {
    RECORD(TitleListDB, Asset);
};

namespace TitleListDB_Ext {

struct SortData {
    eTitleType m_TitleType{};
    int m_Order = 0;
};

bool IsExist(const TitleListDB& db, eTitleType titleType);
/// The zero row for `None` or an unknown work.
const TitleListDB_Param& GetParam(const TitleListDB& db, eTitleType titleType);
int GetTitleNum(const TitleListDB& db);
/// Every work, in display order.
std::vector<eTitleType> CalcSortedTitleID(const TitleListDB& db);
int CompareTitle(const SortData& a, const SortData& b);

} // namespace TitleListDB_Ext
