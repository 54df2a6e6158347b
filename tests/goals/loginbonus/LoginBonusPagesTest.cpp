/*
 * Checks how login bonus sheets become pages, how the days of a page are spread over rows, and how
 * the window for the total bonus is sized and filled. The functions are called directly on plain
 * records, with no game or server behind them.
 */
#include "goals/loginbonus/LoginBonusPages.h"

#include "system/session/LoginBonus.h"

namespace {

// Day n, counted from 0, gets icon 10 + n, so an icon tells which day it came from: 13 is day 3.
LoginBonus Sheet(int imageID, int days, int today) {
    LoginBonus sheet{.m_ImageID = imageID, .m_DayIndex = today};
    for (int day = 0; day < days; ++day) {
        sheet.m_Days.push_back({.m_IconID = 10 + day});
    }
    return sheet;
}

TEST(LoginBonusPages, TheNormalSheetComesFirstThenTheEventsInOrder) {
    const LoginBonus normal = Sheet(0, 7, 2), first = Sheet(1, 7, 3), second = Sheet(2, 4, 0);
    const std::vector<PageUIData> pages = LoginBonusPages::Make(&normal, {&first, &second});
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].m_Type, PageUIData::eType::Normal);
    EXPECT_EQ(pages[1].m_ImgID, 1);
    EXPECT_EQ(pages[1].m_CurrentIdx, 3);
    EXPECT_TRUE(pages[2].m_RewardList[3].m_IsEvent);
    EXPECT_EQ(pages[2].m_RewardList[3].m_IconID, 13);
    EXPECT_EQ(pages[2].m_RewardList[3].m_Day, 3);
    // Without a normal sheet there is no blank page in its place; the first event leads.
    EXPECT_EQ(LoginBonusPages::Make(nullptr, {&second}).front().m_Type, PageUIData::eType::Event);
}

TEST(LoginBonusPages, EventDaysShareTheRowsOnlyPastARow) {
    struct Case {
        int days;
        bool isEvent;
        int rows;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {7, true, 2, {0, 0, 0, 0, 1, 1, 1}},
        {4, true, 2, {0, 0, 0, 0}},
        {6, true, 2, {0, 0, 0, 1, 1, 1}},
        {7, false, 2, {0, 0, 0, 0, 0, 0, 0}},
        {7, true, 1, {0, 0, 0, 0, 0, 0, 0}},
        // Shared out by (days + 1) / rows, the last days would find no row: they stay in the last.
        {10, true, 3, {0, 0, 0, 1, 1, 1, 2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        std::vector<int> rows;
        for (int index = 0; index < c.days; ++index) {
            // Four days fit in a row. Seven event days in two rows split by (7 + 1) / 2 = 4, so
            // days 0 to 3 go in row 0 and 4 to 6 in row 1. Four days or fewer, normal sheets, and
            // a single row all stay in row 0.
            rows.push_back(LoginBonusPages::RowOf(index, c.days, c.isEvent, c.rows, 4));
        }
        EXPECT_EQ(rows, c.expected) << c.days << " days in " << c.rows << " rows";
    }
}

TEST(LoginBonusPages, TheTotalWindowNarrowsToItsRewards) {
    constexpr std::array<float, 3> widths{580, 667, 920};
    // One reward takes the first width, two the second, and three or more the last. With none
    // there is no width at all.
    const std::pair<int, std::optional<float>> cases[] = {{0, std::nullopt}, {1, 580}, {2, 667}, {3, 920}, {5, 920}};
    for (const auto& [shown, width] : cases) {
        EXPECT_EQ(LoginBonusPages::TotalWindowWidth(shown, widths), width) << shown;
    }
    const LoginBonusTotal total{.m_Day = 30,
                                .m_Presents = {{ePresentType::Gold, 0, 1000}, {ePresentType::Item, 1000, 3}}};
    const TotalLoginUIData data = LoginBonusPages::MakeTotal(total);
    EXPECT_EQ(data.m_Day, 30);
    // Kinds and amounts are parallel lists, so the same index in both means one reward.
    EXPECT_EQ(data.m_Type, (std::vector{ePresentType::Gold, ePresentType::Item}));
    EXPECT_EQ(data.m_Amount, (std::vector{1000, 3}));
}

} // namespace
