/*
 * Converts between a title, its position in the display order and its name. Setup must come first:
 * it stores the table and fills m_Table, where a title's index is its order. SealNonplayableTitle
 * can then drop titles, which moves later ones up, so orders taken before it no longer hold.
 */
#include "character/tables/eTitleTypeConverter.h"

#include "character/tables/TitleListDB.h"
#include "data/master/DatabaseManager.h"

eTitleTypeConverter& eTitleTypeConverter::Setup() {
    return Setup(DatabaseManager::Current().GetTitleListDB());
}

eTitleTypeConverter& eTitleTypeConverter::Setup(const TitleListDB& titleDB) {
    // Just the address is kept, so the table must outlive the converter.
    m_DB = &titleDB;
    m_Table = TitleListDB_Ext::CalcSortedTitleID(titleDB);
    return *this;
}

eTitleTypeConverter& eTitleTypeConverter::SealNonplayableTitle() {
    std::erase_if(m_Table, [&](eTitleType title) { return TitleListDB_Ext::GetParam(*m_DB, title).m_Playable != 1; });
    return *this;
}

int eTitleTypeConverter::HowManyTitles() const {
    return Count(m_Table);
}

std::vector<std::string> eTitleTypeConverter::GetOrderTitles() const {
    std::vector<std::string> names;
    for (const eTitleType title : m_Table) {
        names.push_back(ConvertFromTitleTypeToTitleName(title));
    }
    return names;
}

eTitleType eTitleTypeConverter::ConvertFromOrderToTitleType(int order) const {
    return HasIndex(m_Table, order) ? m_Table[order] : eTitleType::None;
}

int eTitleTypeConverter::ConvertFromTitleTypeToOrder(eTitleType title) const {
    // Negative for a title that isn't in m_Table, which Sort relies on.
    return IndexOf(m_Table, title);
}

std::string eTitleTypeConverter::ConvertFromOrderToTitleName(int order) const {
    return ConvertFromTitleTypeToTitleName(ConvertFromOrderToTitleType(order));
}

std::string eTitleTypeConverter::ConvertFromTitleTypeToTitleName(eTitleType title) const {
    // Reads the table instead of m_Table, so a sealed title still has its name.
    return m_DB ? TitleListDB_Ext::GetParam(*m_DB, title).m_DisplayName : "";
}

std::vector<eTitleType> eTitleTypeConverter::Sort(const std::vector<eTitleType>& source, bool isSeal) {
    eTitleTypeConverter converter;
    converter.Setup();
    if (isSeal) {
        converter.SealNonplayableTitle();
    }
    const auto orderOf = [&](eTitleType title) { return converter.ConvertFromTitleTypeToOrder(title); };
    std::vector<eTitleType> sorted = source;
    // Has to come before the sort, where titles without a position would land at the front.
    std::erase_if(sorted, [&](eTitleType title) { return orderOf(title) < 0; });
    std::ranges::stable_sort(sorted, {}, orderOf);
    return sorted;
}
