#pragma once

#include "character/CharacterEnums.h"

#include <string>
#include <vector>

class TitleListDB;

/// Maps works to their positions in the screens' lists, and back. Empty until Setup.
class eTitleTypeConverter {
public:
    /// From the hub's table.
    eTitleTypeConverter& Setup();
    /// The table must outlive the converter.
    eTitleTypeConverter& Setup(const TitleListDB& titleDB);
    /// Drops the works that are not playable; those after them move up.
    eTitleTypeConverter& SealNonplayableTitle();

    int HowManyTitles() const;
    const std::vector<eTitleType>& GetOrderTitleTypes() const { return m_Table; }
    std::vector<std::string> GetOrderTitles() const;
    /// `None` outside the list.
    eTitleType ConvertFromOrderToTitleType(int order) const;
    /// -1 for a work that is not listed.
    int ConvertFromTitleTypeToOrder(eTitleType title) const;
    std::string ConvertFromOrderToTitleName(int order) const;
    std::string ConvertFromTitleTypeToTitleName(eTitleType title) const;

    /// `source` in display order, without the works that are not listed. Repeats stay.
    static std::vector<eTitleType> Sort(const std::vector<eTitleType>& source, bool isSeal);

private:
    const TitleListDB* m_DB = nullptr;
    std::vector<eTitleType> m_Table;
};
