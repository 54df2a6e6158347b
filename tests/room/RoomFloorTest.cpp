#include "platform/render/MeshRenderer.h"
#include "room/TestPiece.h"
#include "room/floor/IRoomFloorManager.h"
#include "room/grid/RoomGridRender.h"
#include "room/grid/RoomHitObject.h"
#include "support/WorldTest.h"

namespace {

std::unique_ptr<IRoomFloorManager> Floor(int x, int y, int z, RoomFloorCateory::eCategory kind = {}) {
    RoomFloorCateory layout;
    layout.m_Type = kind;
    layout.m_SizeX = x;
    layout.m_SizeY = y;
    layout.m_SizeZ = z;
    layout.m_PosX = 1;
    layout.m_PosY = 2;
    auto floor = IRoomFloorManager::CreateFloorManager(layout);
    floor->CreateObject(Node::Create("Builder"), true);
    return floor;
}

void ExpectNear(Vector3 shown, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(shown.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(shown.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(shown.z, expected.z, 1e-4f) << what;
}

std::vector<std::string> TileNames(const IRoomFloorManager& floor, char prefix) {
    std::vector<std::string> names;
    for (const auto& tile : floor.TilingFloors()) {
        if (tile->Name()[0] == prefix) {
            names.push_back(tile->Name());
        }
    }
    return names;
}

TEST(RoomFloor, AFloorWithItsWallIsTiledCellByCell) {
    auto floor = Floor(6, 6, 3);
    const auto wall = TestPiece::Make(0, 0, 1, 1);
    floor->SetWall(wall);
    floor->SetFloor(TestPiece::Make(0, 0, 1, 1));
    floor->BuildUp(0);
    const auto floorTiles = TileNames(*floor, 'F');
    ASSERT_EQ(floorTiles.size(), 36u);
    EXPECT_EQ(floorTiles.front(), "F_0_0");
    EXPECT_EQ(floorTiles.back(), "F_5_5");
    const auto wallTiles = TileNames(*floor, 'W');
    ASSERT_EQ(wallTiles.size(), 36u);
    EXPECT_EQ(wallTiles[0], "W_0_6");
    EXPECT_EQ(wallTiles[2], "W_0_8");
    EXPECT_EQ(wallTiles[18], "W_6_5");
    EXPECT_EQ(floor->GetRoot()->LocalPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(floor->GetOffsetPos(), Vector2(1, 2));
    EXPECT_EQ(floor->GetRoot()->Find("HitTileGroup/F_2_3")->GetComponent<RoomHitObject>()->m_GridY, 3);
    // The grid lines stay hidden until an edit shows them.
    const auto lines = floor->GetRoot()->Find("HitTileGroup/F_0_0")->GetComponent<MeshRenderer>();
    EXPECT_FALSE(lines->IsEnabled());
    floor->SetGridView(eEditObject::Floor, true);
    EXPECT_TRUE(lines->IsEnabled());
    floor->SetSortOrder(400);
    EXPECT_EQ(wall->GetNode()->LocalPosition().z, 403);
}

TEST(RoomFloor, TilesPicturesAndLayersStandWhereTheGridPutsThem) {
    // Six cells along x and four along y, so that the two never stand in for each other.
    RoomFloorCateory layout;
    layout.m_SizeX = 6;
    layout.m_SizeY = 4;
    layout.m_SizeZ = 3;
    layout.m_RoomOffset = {0.1f, 0.2f};
    layout.m_WallOffset = {0.3f, -0.4f};
    auto floor = IRoomFloorManager::CreateFloorManager(layout);
    floor->CreateObject(Node::Create("Builder"), true);
    const auto wall = TestPiece::Make(0, 0, 1, 1);
    const auto picture = TestPiece::Make(0, 0, 1, 1);
    floor->SetWall(wall);
    floor->SetFloor(picture);
    floor->BuildUp(2);

    // The grid's middle is (0.5, 1.25); both pictures stand a quarter below it, moved by their offsets.
    ExpectNear(picture->GetNode()->LocalPosition(), {0.6f, 1.2f, 0}, "the floor's picture");
    ExpectNear(wall->GetNode()->LocalPosition(), {0.9f, 0.8f, 0}, "the wall's picture");
    EXPECT_EQ(picture->baseSortingOrder(), -960 - 2 * 4000) << "the third floor's layer";
    EXPECT_EQ(wall->baseSortingOrder(), -1000 - 2 * 4000) << "its wall, behind its floor";

    const struct {
        const char* tile;
        Vector3 at;
    } tiles[] = {
        {"HitTileGroup/F_0_0", {0, 0, 0}},
        {"HitTileGroup/F_3_1", {1, 1, 0}},
        {"HitTileGroup/F_5_3", {1, 2, 0}},
        // The back-left wall rises from the floor's back edge at y = 4, half a unit a cell.
        {"HitWallGroup/W_2_5", {-1, 2, 0}},
        // The back-right wall rises from the edge at x = 6.
        {"HitWallGroup/W_7_1", {2.5f, 2.25f, 0}},
    };
    for (const auto& t : tiles) {
        const auto node = floor->GetRoot()->Find(t.tile);
        ASSERT_TRUE(node) << t.tile;
        ExpectNear(node->LocalPosition(), t.at, t.tile);
    }
}

TEST(RoomFloor, AFloorWithoutAWallHasNoWallTilesAndTheSleepFloorIsTinted) {
    auto floor = Floor(4, 3, 2, RoomFloorCateory::eCategory::Sleep);
    const auto piece = TestPiece::Make(0, 0, 1, 1);
    floor->SetFloor(piece);
    EXPECT_EQ(piece->m_Tint, Color(0.6f, 0.6f, 0.7f, 1));
    floor->BuildUp(1);
    EXPECT_EQ(TileNames(*floor, 'W').size(), 0u);
    EXPECT_TRUE(floor->HitWallLine().empty());
    EXPECT_FALSE(floor->GetRoot()->Find("HitWallGroup"));
    IVector4 rect;
    IVector2 size;
    floor->GetMoveArea(rect, size, true);
    EXPECT_EQ(rect, IVector4(0, 0, 4, 3));
    EXPECT_EQ(size, IVector2(6, 5));
}

TEST(RoomFloor, ObjectSlotsRunOutAtAHundred) {
    auto floor = Floor(2, 2, 1);
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(floor->CreateObjectsNode());
    }
    EXPECT_FALSE(floor->CreateObjectsNode());
}

TEST(RoomFloor, ADragLeavingTheFloorIsMappedToTheCellWhereItCrossed) {
    // Touching the border is not crossing it.
    EXPECT_FALSE(IRoomFloorManager::CheckLineCross({0, 0, 0}, {1, 0, 0}, {1, -1, 0}, {1, 1, 0}));
    EXPECT_TRUE(IRoomFloorManager::CheckLineCross({0, 0, 0}, {2, 0, 0}, {1, -1, 0}, {1, 1, 0}));

    auto floor = Floor(6, 6, 3);
    floor->SetWall(TestPiece::Make(0, 0, 1, 1));
    floor->BuildUp(0);
    // From the floor's middle out past its right corner, in tile space (the root is at (1, 2)).
    IVector3 cell;
    const Vector3 origin{1, 2, 0};
    ASSERT_TRUE(
        floor->CheckCrossLine(cell, origin + Vector3(0, 1.5f - 0.35f, 0), origin + Vector3(3.5f, 0.65f, 0), false));
    EXPECT_EQ(cell, IVector3(6, 0, 0));
    EXPECT_FALSE(floor->CheckCrossLine(cell, origin + Vector3(0, 1.1f, 0), origin + Vector3(0.1f, 1.2f, 0), false));
}

TEST(RoomFloor, ADragLeavingTheWallIsMappedToTheWallCellWhereItCrossed) {
    // Walls of three cells over a floor of 6 x 4: the right wall's cells run on along x to 8, the left wall's along y
    // to 6. Each drag goes straight up or down in tile space, from a point on the right or the left wall.
    auto floor = Floor(6, 4, 3);
    floor->SetWall(TestPiece::Make(0, 0, 1, 1));
    floor->BuildUp(0);
    const Vector3 origin{1, 2, 0};
    // The border mapping lifts both points before it looks; these are the points as it sees them.
    const auto seen = [&](float x, float y) { return origin + Vector3(x, y - 0.35f, 0); };
    const struct {
        Vector2 from;
        Vector2 to;
        IVector3 cell;
        const char* why;
    } drags[] = {
        {{2, 2.75f}, {2, 4.25f}, {9, 4, 0}, "out over the top of the right wall"},
        {{-0.5f, 2.5f}, {-0.5f, 4}, {5, 7, 0}, "out over the top of the left wall"},
        {{2, 2.75f}, {2, 1.25f}, {6, 1, 0}, "down past the foot of the right wall"},
    };
    for (const auto& d : drags) {
        IVector3 cell;
        ASSERT_TRUE(floor->CheckCrossLine(cell, seen(d.from.x, d.from.y), seen(d.to.x, d.to.y), true)) << d.why;
        EXPECT_EQ(cell, d.cell) << d.why;
    }
}

TEST(RoomFloor, AGridOfLinesHasARowAndAColumnOfSegmentsForEachCellEdge) {
    const auto grid = RoomGridRender::CreateGridTile(3, 2);
    EXPECT_EQ(grid->GetNode()->Name(), "Grid");
    EXPECT_EQ(grid->m_GridLine->Positions().size(), 12u);
    EXPECT_EQ(grid->m_GridLine->Positions()[6], Vector3(0.5f, 0.75f, 0)); // corner (2, 1)
    EXPECT_EQ(grid->m_GridLine->Indices().size(), size_t(2 * (2 * 4 + 3 * 3)));
}

} // namespace
