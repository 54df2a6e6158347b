/*
 * Turns the session's login bonus data into plain structures for the screen and works out its
 * layout. Nothing here keeps state, so each result depends on the arguments alone.
 */
#include "goals/loginbonus/LoginBonusPages.h"

#include "system/session/LoginBonus.h"

namespace LoginBonusPages {

namespace {

PageUIData MakePage(const LoginBonus& sheet, PageUIData::eType type) {
    PageUIData page{.m_Type = type, .m_ImgID = sheet.m_ImageID, .m_CurrentIdx = sheet.m_DayIndex};
    for (int day = 0; day < Count(sheet.m_Days); ++day) {
        page.m_RewardList.push_back(
            {.m_IsEvent = type == PageUIData::eType::Event, .m_IconID = sheet.m_Days[day].m_IconID, .m_Day = day});
    }
    return page;
}

} // namespace

// A null normal sheet is left out, but the event pointers are followed unchecked and must not be
// null.
std::vector<PageUIData> Make(const LoginBonus* normal, const std::vector<const LoginBonus*>& events) {
    std::vector<PageUIData> pages;
    if (normal) {
        pages.push_back(MakePage(*normal, PageUIData::eType::Normal));
    }
    for (const LoginBonus* sheet : events) {
        pages.push_back(MakePage(*sheet, PageUIData::eType::Event));
    }
    return pages;
}

TotalLoginUIData MakeTotal(const LoginBonusTotal& total) {
    TotalLoginUIData data{.m_Day = total.m_Day};
    for (const LoginBonusPresent& present : total.m_Presents) {
        data.m_Type.push_back(present.m_PresentType);
        data.m_ID.push_back(present.m_PresentID);
        data.m_Amount.push_back(present.m_Amount);
    }
    return data;
}

int RowOf(int index, int dayCount, bool isEvent, int eventRowNum, int rowMax) {
    if (!isEvent || dayCount <= rowMax || eventRowNum <= 1) {
        return 0;
    }
    // Seven days over two rows give (7 + 1) / 2 = 4, so days 0 to 3 go to row 0 and 4 to 6 to row
    // 1. The minimum of 1 prevents a division by zero when the rows outnumber the days.
    const int perRow = std::max((dayCount + 1) / eventRowNum, 1);
    // The last row takes the remainder: seven days over three rows give 2 to a row, and index 6
    // would land in row 3.
    return std::min(index / perRow, eventRowNum - 1);
}

std::optional<float> TotalWindowWidth(int shownCount, const std::array<float, 3>& widths) {
    if (shownCount < 1) {
        return std::nullopt;
    }
    return widths.at(std::min<size_t>(shownCount, widths.size()) - 1);
}

} // namespace LoginBonusPages
