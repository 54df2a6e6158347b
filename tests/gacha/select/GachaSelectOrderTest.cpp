/*
 * Checks the rules by which the lottery list is ordered, opened and labelled. All three are static
 * functions of GachaSelectUI, so the tests need no screen: they build plain entries and compare
 * the order, the chosen index or the answer about the period.
 */
#include "gacha/select/GachaSelectUI.h"

namespace {

using GachaDefine::eFreeDrawType;

UIGachaData Entry(int id, int sort, bool isStep = false, eFreeDrawType free = eFreeDrawType::None) {
    UIGachaData data;
    data.m_GachaID = id;
    data.m_Sort = sort;
    data.m_IsStep = isStep;
    data.m_FreeType = free;
    return data;
}

std::vector<int> IdsOf(const std::vector<UIGachaData>& list) {
    std::vector<int> ids;
    for (const UIGachaData& data : list) {
        ids.push_back(data.m_GachaID);
    }
    return ids;
}

TEST(GachaSelectOrderTest, LotteriesGoBySortThenById) {
    // Ids 30 and 5 share the sort value 2 and stand in the wrong order. A stable sort would keep
    // them so, which means the id has to be compared for 5 to come first.
    std::vector<UIGachaData> list{Entry(30, 2), Entry(12, 1), Entry(5, 2), Entry(40, 0)};
    std::ranges::stable_sort(list, &GachaSelectUI::SortComp);
    EXPECT_EQ(IdsOf(list), (std::vector{40, 12, 5, 30}));
}

// A played id that is in the list with another step flag gives index 0 and doesn't go on to the
// free draws; an id that isn't in the list does, and gives 2, the Free1 entry before the Free10
// one.
TEST(GachaSelectOrderTest, TheFirstBannerIsThePlayedLotteryElseTheFirstFreeDraw) {
    const std::vector<UIGachaData> list{Entry(1, 0), Entry(2, 1, true), Entry(3, 2, false, eFreeDrawType::Free1),
                                        Entry(4, 3, false, eFreeDrawType::Free10)};
    struct Case {
        int playedID;
        bool playedStep;
        int expected;
    };
    for (const Case& c : {
             Case{2, true, 1},   // played, and the step flag matches
             Case{2, false, 0},  // played, but another kind of it: the first entry
             Case{-1, false, 2}, // none played: the first with a free draw
             Case{99, false, 2}, // played one that is gone
         }) {
        EXPECT_EQ(GachaSelectUI::ChooseFirstIndex(list, c.playedID, c.playedStep), c.expected) << c.playedID;
    }
    EXPECT_EQ(GachaSelectUI::ChooseFirstIndex({Entry(1, 0), Entry(2, 1)}, -1, false), 0);
    // An empty list gives 0 as well, so the index says nothing about whether an entry exists.
    EXPECT_EQ(GachaSelectUI::ChooseFirstIndex({}, -1, false), 0);
}

TEST(GachaSelectOrderTest, APeriodOfAYearOrMoreIsNotTold) {
    struct Case {
        DateTime start, end;
        bool hasPeriod;
        bool shown;
    };
    // From 1 April 2024 the limit is 1 April 2025: that date is already hidden, while 31 March at
    // 23:59 still shows. An entry without a period is hidden even though its dates are 13 days
    // apart.
    for (const Case& c : {
             Case{DateTime(2024, 4, 1), DateTime(2025, 4, 1), true, false},
             Case{DateTime(2024, 4, 1), DateTime(2025, 5, 1), true, false},
             Case{DateTime(2024, 4, 1), DateTime(2025, 3, 31, 23, 59), true, true},
             Case{DateTime(2024, 4, 1), DateTime(2024, 4, 14), false, false},
             // A year after 29 February is 28 February.
             Case{DateTime(2024, 2, 29), DateTime(2025, 2, 28), true, false},
             Case{DateTime(2024, 2, 29), DateTime(2025, 2, 27), true, true},
         }) {
        UIGachaData data;
        data.m_StartAt = c.start;
        data.m_EndAt = c.end;
        data.m_HasPeriod = c.hasPeriod;
        EXPECT_EQ(GachaSelectUI::IsShowPeriod(data), c.shown) << c.start.Month() << "/" << c.end.Day();
    }
}

} // namespace
