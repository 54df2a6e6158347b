#pragma once

#include "goals/PresentType.h"

struct LoginBonus;
struct LoginBonusTotal;

/// One day of a sheet, as the screen shows it.
struct RewardUIData {
    bool m_IsEvent = false;
    int m_IconID = 0;
    /// The day's place on its sheet, from 0.
    int m_Day = 0;
};

/// One sheet of the login bonus, as the screen shows it.
struct PageUIData {
    enum class eType { Normal, Event };

    eType m_Type = eType::Normal;
    /// The number of the sheet's background picture.
    int m_ImgID = 0;
    std::vector<RewardUIData> m_RewardList;
    /// Today's place on the sheet.
    int m_CurrentIdx = 0;
};

/// The total-login reward, as its window shows it: the lists pair up by index.
struct TotalLoginUIData {
    int m_Day = 0;
    std::vector<ePresentType> m_Type;
    std::vector<int> m_ID;
    std::vector<int> m_Amount;
};

namespace LoginBonusPages {

/// The normal sheet, when there is one, then the event sheets in order.
std::vector<PageUIData> Make(const LoginBonus* normal, const std::vector<const LoginBonus*>& events);
TotalLoginUIData MakeTotal(const LoginBonusTotal& total);

/// The row that a day's panel goes to, of the event rows for an event sheet: a sheet longer than a row shares its days
/// out over the rows, (days + 1) / rows to a row. A normal sheet has one row, 0.
int RowOf(int index, int dayCount, bool isEvent, int eventRowNum, int rowMax);

/// The window's width for the rewards it shows, of the widths for one, two and three; none for no reward. More than
/// three take the width of three.
std::optional<float> TotalWindowWidth(int shownCount, const std::array<float, 3>& widths);

} // namespace LoginBonusPages
