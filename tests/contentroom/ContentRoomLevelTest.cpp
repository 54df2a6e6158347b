/*
 * Checks how SetRoomLevel turns the rows of a preset table into furniture entries and queued
 * builder commands. The fixture supplies a small object table, and most tests read the commands
 * while they still wait in the queue, without running a frame after SetRoomLevel. Stand first
 * brings the room up, because a standing room is sealed and changed piece by piece while one not
 * yet standing is simply built. The last test lets the queue run out and checks that the caller's
 * id comes back.
 */
#include "contentroom/builder/UnitRoomBuilder.h"
#include "contentroom/controller/ContentRoomController.h"
#include "contentroom/tables/ContentRoomPresetDB.h"
#include "platform/scene/Node.h"
#include "room/tables/RoomObjectListDB.h"
#include "support/ServedGame.h"
#include "support/TestTables.h"

namespace {

using C = eRoomObjectCategory;
using Preset = ContentRoomPresetDB_Param;

// Puts the category in front of a five-digit id: category 2 with id 1028 gives 201028. Ids have to
// stay below 100000, or keys of two categories would run into each other.
int Key(C category, int id) {
    return ToInt(category) * 100000 + id;
}

RoomObjectListDB_Param Piece(C category, int id, int sx = 1, int sy = 1) {
    return {.m_ID = id, .m_Category = category, .m_SizeX = sx, .m_SizeY = sy, .m_DBAccessID = Key(category, id)};
}

/// The commands of a kind waiting in the room's queue.
template <class T>
std::vector<T*> Queued(const UnitRoomBuilder& builder) {
    // Looks through the queue without taking anything out. The pointers belong to the queue's
    // commands, so use them before frames run and finished commands leave it.
    std::vector<T*> found;
    const RoomEventQue& que = *builder.EventQue();
    for (int i = 0; i < que.GetComCommandNum(); ++i) {
        if (auto* cmd = dynamic_cast<T*>(que.GetComCommand(i).Get())) {
            found.push_back(cmd);
        }
    }
    return found;
}

class ContentRoomLevels : public ServedGame {
protected:
    ContentRoomLevels() {
        // The controller looks pieces up here, so the table is in place before it is made. Storage
        // 1028 is the box for furniture still to come and Wall 1030 the placeholder wall. No Desk
        // 99 is listed, which one test needs.
        UseTables({MakeTable<RoomObjectListDB>(
            "RoomObjectList", {Piece(C::Desk, 7, 2, 3), Piece(C::Storage, 1028), Piece(C::Bedding, 5, 1, 2),
                               Piece(C::Bedding, 6, 1, 2), Piece(C::Wall, 1), Piece(C::Wall, 2), Piece(C::Wall, 1030),
                               Piece(C::Floor, 1), Piece(C::Background, 1), Piece(C::Carpet, 3, 2, 2)})});
        const auto node = Node::Create("ContentRoom");
        builder = node->AddComponent<UnitRoomBuilder>();
        controller = node->AddComponent<ContentRoomController>();
        controller->m_RoomBuilder = builder;
        RunFrames(1);
    }

    /// A room of no floors, standing and empty.
    void Stand() {
        controller->Setup();
        ASSERT_TRUE(RunUntil([&] { return controller->isAvailable(); }, 60));
    }

    Handle<UnitRoomBuilder> builder;
    Handle<ContentRoomController> controller;
    ContentRoomPresetDB db;
    std::vector<int> ended;
    // Collects the ids handed back, so a test can see both which request ended and how often.
    Callback<int> End() {
        return Unowned([this](int id) { ended.push_back(id); });
    }
};

TEST_F(ContentRoomLevels, FurnitureOfALaterLevelShowsAsBoxesOverItsFootprintAndUnknownPiecesAsNothing) {
    // At level 1 the two level 2 desks become boxes, Desk 99 has no entry in the object table, the
    // carpet is left out while it lies ahead, and the last desk is built for real.
    db.m_Params = {
        {.m_RoomLv = 2, .m_Category = C::Desk, .m_ObjID = 7, .m_PosX = 0, .m_PosY = 0, .m_Dir = "Left"},
        {.m_RoomLv = 2, .m_Category = C::Desk, .m_ObjID = 7, .m_PosX = 4, .m_PosY = 0, .m_Dir = "Right"},
        {.m_RoomLv = 2, .m_Category = C::Desk, .m_ObjID = 99, .m_PosX = 0, .m_PosY = 4, .m_Dir = "Left"},
        {.m_RoomLv = 2, .m_Category = C::Carpet, .m_ObjID = 3, .m_PosX = 6, .m_PosY = 4, .m_Dir = "Left"},
        {.m_RoomLv = 1, .m_Category = C::Desk, .m_ObjID = 7, .m_PosX = 6, .m_PosY = 0, .m_Dir = "Left"},
    };
    EXPECT_TRUE(controller->SetRoomLevel(eTitleType{}, db, 1, false, true, End(), 9));
    const auto& list = controller->controlledRoomObjList();
    ASSERT_EQ(list.size(), 3u) << "no entry for the piece the table lacks, nor for the carpet still ahead";
    EXPECT_TRUE(list[0].isDummy);
    // A desk of 2 by 3 cells needs one box per cell, so its entry holds 6 managed ids. The two
    // desks together make the 12 counted below.
    EXPECT_EQ(list[0].builderManagedIds.size(), 6u);
    EXPECT_EQ(list[1].builderManagedIds.size(), 6u);
    EXPECT_FALSE(list[2].isDummy);
    EXPECT_EQ(builder->GetManagedObjNumFromResId(201028), 12);
    // Only the desk of level 1 is a real one; the boxed desks are not counted under their own key.
    EXPECT_EQ(builder->GetManagedObjNumFromResId(Key(C::Desk, 7)), 1);
    std::vector<IVector2> cells;
    // Boxes are recognised by their resource id, and the order of the queue is the order in which
    // they were asked for.
    for (const auto* build : Queued<RoomEventCmd_BuildObj>(*builder)) {
        if (build->resId == 201028) {
            cells.push_back({build->gridX, build->gridY});
        }
    }
    // Turning to the right swaps the footprint from 2 by 3 to 3 by 2, which is why the second desk
    // reaches x = 6 but only y = 1.
    EXPECT_EQ(cells, (std::vector<IVector2>{{0, 0},
                                            {1, 0},
                                            {0, 1},
                                            {1, 1},
                                            {0, 2},
                                            {1, 2}, // left: 2 by 3
                                            {4, 0},
                                            {5, 0},
                                            {6, 0},
                                            {4, 1},
                                            {5, 1},
                                            {6, 1}})) // right: 3 by 2
        << "row by row";
    const auto preloads = Queued<RoomEventCmd_Preload>(*builder);
    EXPECT_EQ(preloads.size(), db.m_Params.size()) << "the first build fetches every row, the unknown one too";
    // Compare the three barriers that a standing room gets in the last test.
    EXPECT_EQ(Queued<RoomEventCmd_Barrier>(*builder).size(), 1u) << "no sealing before the room stands";
}

TEST_F(ContentRoomLevels, ReachingTheLevelOfABoxedPieceSwapsTheBoxesForItWithSmoke) {
    Stand();
    db.m_Params = {{.m_RoomLv = 2, .m_Category = C::Desk, .m_ObjID = 7, .m_Dir = "Left"}};
    controller->SetRoomLevel(eTitleType{}, db, 1, false, true, End(), 1);
    // Copied on purpose: the second SetRoomLevel changes the entry, and the old ids are still
    // needed to look for the boxes.
    const std::vector<BuilderManagedId> boxes = controller->controlledRoomObjList().at(0).builderManagedIds;
    controller->SetRoomLevel(eTitleType{}, db, 2, false, false, End(), 2);
    const auto& entry = controller->controlledRoomObjList().at(0);
    EXPECT_FALSE(entry.isDummy);
    ASSERT_EQ(entry.builderManagedIds.size(), 1u);
    const auto changes = Queued<RoomEventCmd_ChangeObj>(*builder);
    // All six boxes go in one command, so they are swapped for the desk together instead of one
    // after another.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0]->dstObjs.at(0).resId, Key(C::Desk, 7));
    EXPECT_TRUE(changes[0]->changeEffect.has_value());
    EXPECT_TRUE(changes[0]->alphaIn);
    for (BuilderManagedId box : boxes) {
        // The builder forgets the boxes as soon as the change is queued, although the command
        // itself has not run yet.
        EXPECT_EQ(builder->GetManagedObjFromMngId(box), nullptr) << "the boxes are on their way out";
    }
}

TEST_F(ContentRoomLevels, TheNextLevelsWallShowsAsThePlaceholderWhileItsOfferRuns) {
    Stand();
    db.m_Params = {
        {.m_RoomLv = 1, .m_Category = C::Wall, .m_ObjID = 1},
        {.m_RoomLv = 2, .m_Category = C::Wall, .m_ObjID = 2},
    };
    struct Case {
        bool isReady;
        int level;
        int wall;
    };
    // While the offer runs at level 1, the wall of level 2 is due next and 1030 stands in for it.
    // Without the offer the wall of the current level shows: 1 at level 1, 2 at level 2.
    for (const Case& c : {Case{true, 1, 1030}, Case{false, 1, 1}, Case{false, 2, 2}}) {
        SCOPED_TRACE(testing::Message() << "ready " << c.isReady << " level " << c.level);
        // Nothing runs between the cases, so commands pile up in the queue and only the growth by
        // one tells what this call added.
        const int before = int(Queued<RoomEventCmd_SetWall>(*builder).size());
        controller->SetRoomLevel(eTitleType{}, db, c.level, c.isReady, true, End(), 1);
        const auto walls = Queued<RoomEventCmd_SetWall>(*builder);
        ASSERT_EQ(int(walls.size()), before + 1);
        EXPECT_EQ(walls.back()->resId, Key(C::Wall, c.wall));
    }
    EXPECT_EQ(Queued<RoomEventCmd_SetFloor>(*builder).back()->resId, Key(C::Floor, 1)) << "no floor row: floor 1";
}

TEST_F(ContentRoomLevels, ALaterBedAtTheSameCellReplacesTheEarlierWithSmoke) {
    Stand();
    db.m_Params = {
        {.m_RoomLv = 2, .m_FloorID = 1, .m_Category = C::Bedding, .m_ObjID = 5, .m_PosX = 8, .m_PosY = 1},
        {.m_RoomLv = 4, .m_FloorID = 1, .m_Category = C::Bedding, .m_ObjID = 6, .m_PosX = 8, .m_PosY = 1},
    };
    // Level 3 lies between the two rows, so only the bed of level 2 is there, and the later bed is
    // not announced with boxes.
    controller->SetRoomLevel(eTitleType{}, db, 3, false, true, End(), 1);
    ASSERT_EQ(controller->controlledRoomObjList().size(), 1u);
    // roomParamIdx is the position of the row in m_Params, so 0 is the first bed and 1 the one
    // that replaces it.
    EXPECT_EQ(controller->controlledRoomObjList()[0].roomParamIdx, 0);
    EXPECT_TRUE(Queued<RoomEventCmd_ChangeObj>(*builder).empty());

    controller->SetRoomLevel(eTitleType{}, db, 4, false, false, End(), 2);
    // Still a single entry: the new bed takes over the old one's place in the list instead of
    // being added beside it.
    ASSERT_EQ(controller->controlledRoomObjList().size(), 1u);
    EXPECT_EQ(controller->controlledRoomObjList()[0].roomParamIdx, 1);
    const auto changes = Queued<RoomEventCmd_ChangeObj>(*builder);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0]->dstObjs.at(0).resId, Key(C::Bedding, 6));
    EXPECT_EQ(changes[0]->dstObjs.at(0).floorId, 1);
    // The old bed is already out of the count while its change still waits in the queue.
    EXPECT_EQ(builder->GetManagedObjNumFromResId(Key(C::Bedding, 5)), 0);
}

TEST_F(ContentRoomLevels, AStandingRoomIsSealedWhileItChangesAndTheCallerHearsWhenItIsDone) {
    Stand();
    // The table is empty, so what is queued here comes from the level change itself and not from
    // furniture.
    controller->SetRoomLevel(eTitleType{}, db, 1, false, true, End(), 7);
    const auto barriers = Queued<RoomEventCmd_Barrier>(*builder);
    // The order matters: sealing comes first, the caller's own id goes through once the work
    // before it is finished, and the seal is lifted last.
    ASSERT_EQ(barriers.size(), 3u);
    EXPECT_EQ(barriers[0]->id, 1) << "seal";
    EXPECT_EQ(barriers[1]->id, 7);
    EXPECT_EQ(barriers[2]->id, 0) << "unseal";
    EXPECT_EQ(Queued<RoomEventCmd_CameraMove>(*builder).size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return builder->isStable(); }, 600));
    // The caller gets 7 and nothing else; the ids 1 and 0 of the sealing barriers do not reach it.
    EXPECT_EQ(ended, (std::vector<int>{7}));
    EXPECT_FALSE(controller->charaEventSealed());
}

} // namespace
