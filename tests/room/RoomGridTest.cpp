/*
 * Checks the room's grid, its blocks and the geometry helpers around them. A grid holds, for each
 * cell, a status that blocks walking and a set of group bits that tells furniture from carpets,
 * plus a count of free floor cells. Stamps change these, and the placement tests and free-cell
 * searches read them. The map also covers a strip for the walls beyond the floor, which has its
 * own placement rules. Searches start from random draws, so those tests seed the generator first.
 */
#include "platform/core/Random.h"
#include "room/RoomUtility.h"
#include "room/grid/RoomBlockData.h"
#include "room/grid/RoomDefine.h"
#include "room/grid/RoomGridState.h"

namespace {

using RoomDefine::GRID_STATUS_ANY;
using RoomDefine::GRID_STATUS_EMPTY;
using RoomDefine::HitGroupKeyBase;
using RoomDefine::HitGroupKeyFloor;

// The third size is the depth of the wall strip and is added to both sides: 6, 5, 2 gives a map of
// 8 by 7 cells.
RoomGridState Grid(int x, int y, int z) {
    RoomGridState grid;
    grid.SetUp(x, y, z);
    return grid;
}

TEST(RoomGrid, AFreshGridCoversTheWallStripAndCountsOnlyTheFloor) {
    const auto grid = Grid(6, 5, 2);
    ASSERT_EQ(grid.GetGridMap().size(), 8u);
    for (const auto& column : grid.GetGridMap()) {
        ASSERT_EQ(column.size(), 7u);
        EXPECT_TRUE(std::ranges::all_of(column, [](int s) { return s == GRID_STATUS_EMPTY; }));
    }
    EXPECT_EQ(grid.GetGroup(7, 6), 0);
    // The floor alone is counted: 6 * 5, without the strip.
    EXPECT_EQ(grid.m_MoveFreeSpaceNum, 30);
}

TEST(RoomGrid, AStampOutsideIsMovedInAndTheCountFollowsStampsThatStartOnTheFloor) {
    auto grid = Grid(6, 5, 2);
    // The start (-1, -1) becomes (0, 0) and the size is kept, so cells 0 and 1 are filled on both
    // axes instead of the stamp being cut to one cell.
    grid.SetGridStatus(-1, -1, 2, 2, GRID_STATUS_ANY, HitGroupKeyBase);
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            EXPECT_EQ(grid.GetGridMap()[x][y], GRID_STATUS_ANY) << x << "," << y;
    EXPECT_EQ(grid.GetGridMap()[2][0], GRID_STATUS_EMPTY);
    // Cleared again so that the counts below start from 30.
    grid.SetGridStatus(-1, -1, 2, 2, GRID_STATUS_EMPTY, HitGroupKeyBase);

    grid.SetGridStatus(1, 1, 2, 3, GRID_STATUS_ANY, HitGroupKeyBase);
    // 30 - 2 * 3; clearing the same stamp gives the six cells back.
    EXPECT_EQ(grid.m_MoveFreeSpaceNum, 24);
    grid.SetGridStatus(1, 1, 2, 3, GRID_STATUS_EMPTY, HitGroupKeyBase);
    EXPECT_EQ(grid.m_MoveFreeSpaceNum, 30);
    // x = 6 is the first column of the strip, so this stamp leaves the count alone.
    grid.SetGridStatus(6, 0, 1, 2, GRID_STATUS_ANY, HitGroupKeyBase);
    EXPECT_EQ(grid.m_MoveFreeSpaceNum, 30);
    // Counted whole though it reaches into the wall strip, and twice when stamped twice.
    grid.SetGridStatus(5, 0, 2, 1, GRID_STATUS_ANY, HitGroupKeyBase);
    grid.SetGridStatus(5, 0, 2, 1, GRID_STATUS_ANY, HitGroupKeyBase);
    // 30 - 2 - 2: the count goes by the size of the stamp, not by which cells changed.
    EXPECT_EQ(grid.m_MoveFreeSpaceNum, 26);
}

TEST(RoomGrid, GroupsAreKeptApartAndTheFloorGroupLeavesCellsWalkable) {
    auto grid = Grid(6, 5, 2);
    // SetGridGroup writes the group bits and leaves the status empty, unlike SetGridStatus, which
    // writes both.
    grid.SetGridGroup(0, 0, 2, 2, GRID_STATUS_ANY, HitGroupKeyFloor);
    grid.SetGridStatus(0, 0, 1, 1, GRID_STATUS_ANY, HitGroupKeyBase);
    // The floor and base bits together make 3; clearing the base stamp takes away its own bit
    // only.
    EXPECT_EQ(grid.GetGroup(0, 0), 3);
    EXPECT_EQ(grid.GetGridMap()[1][1], GRID_STATUS_EMPTY);
    grid.SetGridStatus(0, 0, 1, 1, GRID_STATUS_EMPTY, HitGroupKeyBase);
    EXPECT_EQ(grid.GetGroup(0, 0), HitGroupKeyFloor);

    // A carpet under a chair's cells does not stop the chair, nor the chair the carpet.
    EXPECT_FALSE(grid.IsAnyGridStatus(0, 0, 1, 1, eRoomObjectCategory::Chair, HitGroupKeyBase));
    // The same cell blocks a second carpet, yet the test without a group finds it free, so
    // characters can walk there.
    EXPECT_TRUE(grid.IsAnyGridStatus(1, 1, 1, 1, eRoomObjectCategory::Carpet, HitGroupKeyFloor));
    EXPECT_FALSE(grid.IsAnyGridStatus(1, 1));
}

TEST(RoomGrid, PlacementTests) {
    auto grid = Grid(6, 5, 2);
    grid.SetGridStatus(2, 2, 1, 1, GRID_STATUS_ANY, HitGroupKeyBase);
    // The limit is checked on start plus size. A desk at 5 with size 2 ends at 7, past the floor's
    // 6, while a wall decoration may go up to 8; starting at 7 it would end at 9.
    struct Case {
        int x, y, sx, sy;
        eRoomObjectCategory category;
        bool blocked;
    } cases[] = {
        {0, 0, 2, 2, eRoomObjectCategory::Desk, false},
        {1, 1, 2, 2, eRoomObjectCategory::Desk, true},
        {5, 0, 2, 1, eRoomObjectCategory::Desk, true},            // ends past the floor, every cell free
        {5, 0, 2, 1, eRoomObjectCategory::WallDecoration, false}, // the wall strip takes it
        {7, 0, 2, 1, eRoomObjectCategory::WallDecoration, true},
        {-3, 0, 2, 1, eRoomObjectCategory::Desk, false}, // moved in to (0, 0)
        {2, 2, 0, 0, eRoomObjectCategory::Desk, false},  // no cell tested
        {7, 5, 0, 0, eRoomObjectCategory::Desk, true},   // ... but the limit still is
    };
    for (const auto& c : cases) {
        EXPECT_EQ(grid.IsAnyGridStatus(c.x, c.y, c.sx, c.sy, c.category, HitGroupKeyBase), c.blocked)
            << c.x << "," << c.y << " " << c.sx << "x" << c.sy;
    }
    EXPECT_TRUE(grid.IsAnyGridStatus(2, 2));
    // The single-cell test takes the strip as blocked although its cells are empty in the map,
    // while a negative cell gives the answer of a free one.
    EXPECT_TRUE(grid.IsAnyGridStatus(6, 0));
    EXPECT_FALSE(grid.IsAnyGridStatus(-4, -4));
}

TEST(RoomGrid, AFreeCellIsSoughtFromARandomStartInAFixedOrder) {
    auto grid = Grid(4, 3, 0);
    // Find the seed whose first two draws give (2, 1).
    int seed = 0;
    // The draws must be made in the order the search makes them, x from 0 to 3 and then y from 0
    // to 2. Reseeding on each turn keeps a failed try from shifting the next one.
    for (;; ++seed) {
        Random::Seed(seed);
        const int a = Random::Range(0, 4);
        if (a == 2 && Random::Range(0, 3) == 1) {
            break;
        }
    }
    // From (2, 1) the search goes right to the edge, then left from the start, and repeats this in
    // row 2 and then row 0.
    const std::vector<Vector2> order = {{2, 1}, {3, 1}, {1, 1}, {0, 1}, {2, 2}, {3, 2},
                                        {1, 2}, {0, 2}, {2, 0}, {3, 0}, {1, 0}, {0, 0}};
    for (const auto cell : order) {
        // The same seed gives the same start each time, and since every cell found is then taken,
        // the search has to move on to the next in order.
        Random::Seed(seed);
        EXPECT_EQ(grid.CalcFreeMovePoint(), cell);
        grid.SetGridStatus(int(cell.x), int(cell.y), 1, 1, GRID_STATUS_ANY, HitGroupKeyBase);
    }
    Random::Seed(seed);
    // With nothing free both searches still answer: this one with (0, 0), the nearest-cell search
    // with the position it was given.
    EXPECT_EQ(grid.CalcFreeMovePoint(), Vector2(0, 0));
    EXPECT_EQ(grid.GetNearistEmptyGridPos({1.5f, 1.5f}), Vector2(1.5f, 1.5f));
}

TEST(RoomGrid, TheNearestFreeCellIsTheClosestUntakenOne) {
    auto grid = Grid(4, 4, 0);
    grid.SetGridStatus(0, 0, 3, 3, GRID_STATUS_ANY, HitGroupKeyBase);
    grid.SetGridStatus(3, 0, 1, 1, GRID_STATUS_ANY, HitGroupKeyBase);
    // (0, 3) is 3 away; (3, 1), the nearest free cell in the other direction, is about 3.16 away.
    EXPECT_EQ(grid.GetNearistEmptyGridPos({0, 0}), Vector2(0, 3));
    grid.SetGridStatus(3, 0, 1, 1, GRID_STATUS_EMPTY, HitGroupKeyBase);
    grid.SetGridStatus(0, 3, 1, 1, GRID_STATUS_ANY, HitGroupKeyBase);
    const Vector2 tie = grid.GetNearistEmptyGridPos({1, 1});
    // Either answer is accepted, so the test does not fix which of two equally near cells wins.
    EXPECT_TRUE(tie == Vector2(1, 3) || tie == Vector2(3, 1)) << tie.x << "," << tie.y; // both at 2
}

TEST(RoomGrid, ABlockKnowsItsCellAndBounds) {
    // A position within about 0.00001 below a whole number counts as the next cell, which absorbs
    // float error. -0.5 gives 0, not -1 as rounding down would.
    struct Case {
        float pos;
        int cell;
    } cases[] = {{2.99998f, 2}, {2.99999f, 3}, {-0.5f, 0}, {3, 3}};
    for (const auto& c : cases) {
        const RoomBlockData block(c.pos, 0, 1, 1);
        EXPECT_EQ(block.PosX(), c.cell) << c.pos;
    }
    const RoomBlockData a;
    RoomBlockData b(1.5f, 2, 2, 3);
    // IDs follow the order of construction, so this needs b to be made right after a.
    EXPECT_EQ(b.UniqueID(), a.UniqueID() + 1);
    EXPECT_EQ(a.Size(), Vector2(1, 1));
    const auto bounds = b.Bounds();
    // Position plus size: 1.5 + 2 and 2 + 3.
    EXPECT_EQ(bounds.xmax, 3.5f);
    EXPECT_EQ(bounds.ymax, 5);
    EXPECT_EQ(bounds.zmax, 1);
    b.SetSize({2.9f, 1.2f});
    // The cell size drops the fraction, so 2.9 counts as 2.
    EXPECT_EQ(b.SizeX(), 2);
    b.SetAttachObject(true);
    // Being marked as an attached object is not enough; the link also has to be activated.
    EXPECT_FALSE(b.IsLinkObject());
    b.ActivateLinkObject(true);
    EXPECT_TRUE(b.IsLinkObject());
}

TEST(RoomGeometry, CellsLayersAndEditClasses) {
    EXPECT_EQ(RoomUtility::GridToTilePos(1, 0), Vector2(0.5f, 0.25f));
    EXPECT_EQ(RoomUtility::TilePosToGrid({0.5f, 0.25f}), Vector2(1, 0));
    // Cells along x go right and those along y go left, half a unit each, and both go up by a
    // quarter: (2 - 3) * 0.5 and (2 + 3) * 0.25.
    EXPECT_EQ(RoomUtility::GetBlockSize(2, 3), Vector2(-0.5f, 1.25f));
    // Each floor lies 4000 below the one before, and a wall 40 behind its floor: -960 - 4000 and
    // -1000 - 4000.
    EXPECT_EQ(RoomUtility::GetFloorLayer(1), -4960);
    EXPECT_EQ(RoomUtility::GetWallLayer(1), -5000);
    // Walking 0.45 takes one second, and the 9 in z adds nothing.
    EXPECT_NEAR(RoomUtility::GetCharaMoveTime({0.45f, 0, 9}, {0, 0, 0}), 1.0f, 1e-6f);
    const auto dummy = RoomUtility::CalcDummyGridPos({-0.5f, 0, 7});
    EXPECT_NEAR(dummy.x, 0.894934356f, 1e-6f);
    EXPECT_NEAR(dummy.y, -0.446197003f, 1e-6f);
    EXPECT_EQ(RoomUtility::GetRoomShadowResourcePath(), "model/shadow/shadow_room");

    using C = eRoomObjectCategory;
    struct Case {
        C category;
        int floor;
        eEditObject state;
        bool menu;
    } cases[] = {
        {C::Desk, 0, eEditObject::Floor, false},
        {C::Screen, 1, eEditObject::Floor, false},
        {C::Bedding, 0, eEditObject::Floor, false},
        {C::Bedding, 1, eEditObject::Floor, true},
        {C::WallDecoration, 0, eEditObject::Wall, false},
        {C::Msgboard, 0, eEditObject::Msgboard, false},
        {C::Floor, 0, eEditObject::Chara, false},
        {C::Background, 0, eEditObject::Chara, false},
        {C(20), 0, eEditObject::Chara, false},
    };
    for (const auto& c : cases) {
        // Starts from values that differ from the expected ones, so a case passes only if the call
        // writes the state and also clears the menu flag where false is expected. Bedding gets the
        // menu on floor 1 but not on floor 0, and a category outside the known ones ends as Chara.
        EditObjectState state{eEditObject::Non, true};
        RoomUtility::IsPlacementObject(state, c.category, c.floor);
        EXPECT_EQ(state.m_State, c.state) << int(c.category);
        EXPECT_EQ(state.m_MenuType, c.menu) << int(c.category);
    }
    EXPECT_FALSE(RoomUtility::IsPlacementCountObj(C::Wall));
    EXPECT_TRUE(RoomUtility::IsPlacementCountObj(C::Msgboard));
    using CharacterDefine::eDir;
    // Turning goes from FRONT to R to L, and the reverse turn goes from FRONT straight to L.
    EXPECT_EQ(RoomUtility::ChangeObjectDir(eDir::FRONT), eDir::R);
    EXPECT_EQ(RoomUtility::ChangeObjectDir(eDir::R), eDir::L);
    EXPECT_EQ(RoomUtility::ChangeObjectRevDir(eDir::FRONT), eDir::L);
}

} // namespace
