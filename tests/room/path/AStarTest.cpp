/*
 * Runs searches over small maps drawn as text and compares the paths, also written as text, with
 * the expected ones. Map turns the drawing into a cost grid, SetData hands it to the finder, and
 * Show prints what Find returns or GetPath holds. The finder reads the caller's grid when it
 * searches, so the grid has to outlive the searches made on it.
 */
#include "room/path/AStar.h"

#include "platform/core/Threads.h"
#include "support/RealThreads.h"
#include "support/WorldTest.h"

namespace {

using Path = IPathFinding::Path;

/// A map drawn as rows of text, y downwards: '.' costs 1, '#' is taken (-1), a digit is its cost.
IPathFinding::CostMap Map(const std::vector<std::string>& rows) {
    // The grid is indexed x first, then y, so the outer size is the width of the first row. There
    // must be at least one row, and a row longer than the first would write past the grid.
    IPathFinding::CostMap map(rows.front().size(), std::vector<int>(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].size(); ++x) {
            const char c = rows[y][x];
            map[x][y] = c == '.' ? 1 : c == '#' ? -1 : c - '0';
        }
    }
    return map;
}

// An absent path reads "none", while a path without cells gives empty text, so the two stay apart.
std::string Show(const std::optional<Path>& path) {
    if (!path) {
        return "none";
    }
    std::string text;
    for (const Vector2 cell : *path) {
        text += fmt::format("({},{})", cell.x, cell.y);
    }
    return text;
}

struct PathCase {
    const char* what;
    std::vector<std::string> map;
    Vector2 start, goal;
    // Zero sets no bound, here and for limitCost.
    int usableCost = 0;
    int limitCost = 0;
    const char* path;
};

TEST(AStar, FindsTheCheapestPathOrTheNearestReachableCell) {
    const std::vector<std::string> open5 = {".....", ".....", ".....", ".....", "....."};
    // In the costly case the straight way down costs 9 + 1 = 10 and the way round 1 + 1 + 1 + 1 =
    // 4, so the longer path wins. A usable cost of 3 pays for three cells of cost 1 after the
    // start, which makes four cells.
    const PathCase cases[] = {
        {"straight along x", open5, {0, 0}, {2, 0}, 0, 0, "(0,0)(1,0)(2,0)"},
        // Ties: x + 1 opens first, and the lower estimate goes first among equal totals.
        {"x before y on a diagonal", {"...", "...", "..."}, {0, 0}, {1, 1}, 0, 0, "(0,0)(1,0)(1,1)"},
        {"start on the goal expands all, then stays", open5, {2, 2}, {2, 2}, 0, 0, "(2,2)"},
        {"taken goal ends beside it", {"...#."}, {0, 0}, {3, 0}, 0, 0, "(0,0)(1,0)(2,0)"},
        {"taken goal ends on the last of its nearest", {"...", "..#"}, {0, 0}, {2, 1}, 0, 0, "(0,0)(1,0)(1,1)"},
        {"a wall is walked round", {"...", ".#.", "..."}, {0, 1}, {2, 1}, 0, 0, "(0,1)(0,2)(1,2)(2,2)(2,1)"},
        {"costly cells are avoided", {"...", "9..", "..."}, {0, 0}, {0, 2}, 0, 0, "(0,0)(1,0)(1,1)(1,2)(0,2)"},
        {"a zero-cost cell is never entered", {"0.", ".."}, {1, 0}, {0, 0}, 0, 0, "(1,0)(1,1)(0,1)"},
        {"start on a taken cell", {"#.."}, {0, 0}, {2, 0}, 0, 0, "none"},
        {"goal off the map", {"..."}, {0, 0}, {5, 0}, 0, 0, "(0,0)(1,0)(2,0)"},
        {"a fractional start stays the first cell", {"...."}, {0.5f, 0}, {2, 0}, 0, 0, "(0.5,0)(1,0)(2,0)"},
        {"usable cost cuts six cells to four", {"......"}, {0, 0}, {5, 0}, 3, 0, "(0,0)(1,0)(2,0)(3,0)"},
        {"limit cost opens two steps only", {"......"}, {0, 0}, {5, 0}, 0, 2, "(0,0)(1,0)(2,0)"},
    };
    for (const auto& c : cases) {
        const auto map = Map(c.map);
        AStar finder(int(map.size()), int(map.front().size()));
        finder.SetData(map);
        finder.SetUsableCost(c.usableCost);
        finder.SetFindingLimitCost(c.limitCost);
        EXPECT_EQ(Show(finder.Find(c.start, c.goal)), c.path) << c.what;
        EXPECT_EQ(Show(finder.GetPath()), c.path) << c.what;
        EXPECT_FALSE(finder.Finding());
    }
}

TEST(AStar, CostsOutsideTheSizeAndWithoutAMap) {
    AStar finder(3, 2);
    EXPECT_EQ(finder.GetCost({1, 1}), 1);
    // Cutting -0.5 to an integer gives 0, which is on the map; the answer has to be -1 all the
    // same.
    EXPECT_EQ(finder.GetCost({-0.5f, 0}), -1);
    EXPECT_EQ(finder.GetCost({3, 0}), -1);
    EXPECT_EQ(finder.GetCost({0, 2}), -1);
    const auto map = Map({"..#", "..."});
    finder.SetData(map);
    // Fractions are dropped, so this asks for cell (2,0), the '#'.
    EXPECT_EQ(finder.GetCost({2.9f, 0.9f}), -1);
    EXPECT_FALSE(finder.IsPassable({2, 0}));
    EXPECT_EQ(Show(finder.Find({0, 0}, {2, 1})), "(0,0)(1,0)(1,1)(2,1)");
}

TEST(AStar, SeesChangesOfTheSharedMapAtTheNextSearch) {
    auto map = Map({"...."});
    AStar finder(4, 1);
    finder.SetData(map);
    EXPECT_EQ(Show(finder.Find({0, 0}, {3, 0})), "(0,0)(1,0)(2,0)(3,0)");
    // Column 2 is closed in the caller's grid without a second SetData, and the next path stops
    // before it.
    map[2][0] = -1;
    EXPECT_EQ(Show(finder.Find({0, 0}, {3, 0})), "(0,0)(1,0)");
}

TEST(AStar, TheSearchOnAThreadGivesTheSameAnswer) {
    const auto map = Map({".....", ".###.", "....."});
    AStar finder(5, 3);
    finder.SetData(map);
    finder.FindAsync({0, 1}, {4, 1});
    // Stopping here on a timeout keeps the test from reading the path while the search still runs.
    ASSERT_TRUE(WaitInTime([&] { return !finder.Finding(); }));
    EXPECT_EQ(Show(finder.GetPath()), Show(finder.Find({0, 1}, {4, 1})));
}

// With no thread to be had, the path is found on the caller's, and is there when the call returns.
TEST(AStar, ASearchWhoseThreadIsRefusedIsDoneOnTheCallersThread) {
    const auto map = Map({".....", ".###.", "....."});
    AStar finder(5, 3);
    finder.SetData(map);
    finder.SetSleepTime(1000);
    const CapturedLog log;
    Threads::RefuseNext(1);
    finder.FindAsync({0, 1}, {4, 1});
    EXPECT_FALSE(finder.Finding());
    // Kept as text before the next Find, which replaces the stored path.
    const std::string found = Show(finder.GetPath());
    EXPECT_NE(found, "");
    EXPECT_EQ(found, Show(finder.Find({0, 1}, {4, 1})));
    EXPECT_TRUE(log.Has("A path is found on the caller's thread: no thread can be started for it")) << log.Text();
}

} // namespace
