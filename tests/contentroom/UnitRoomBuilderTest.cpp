/*
 * Checks what a room builder does with requests made before and around its set-up, how its
 * placement check answers, and which commands it passes to its controller. The fixture puts the
 * builder and a recording controller on one node, links them and runs one frame, but leaves Setup
 * to the tests. A request to add a piece returns a handle at once, and its record can be counted,
 * looked up or withdrawn before the piece is built.
 */
#include "contentroom/builder/UnitRoomBuilder.h"
#include "contentroom/controller/IUnitRoomController.h"
#include "platform/scene/Node.h"
#include "room/grid/RoomDefine.h"
#include "room/grid/RoomGridState.h"
#include "room/scene/IMainComCommand.h"
#include "room/tables/RoomObjectListDB.h"
#include "support/ServedGame.h"
#include "support/TestTables.h"

namespace {

using CharacterDefine::eDir;
using C = eRoomObjectCategory;

class Owner : public IUnitRoomController {
    COMPONENT(Owner, IUnitRoomController);

public:
    // Keeps just the hash code, in order of arrival, so a test can compare the whole sequence in
    // one go.
    void OnEventSend(const Ref<IMainComCommand>& cmd) override { heard.push_back(cmd->GetHashCode()); }
    std::vector<int> heard;

protected:
    void OnStartPreparation() override {}
    void OnDonePreparation() override {}
    void OnUpdate() override {}
};

FIELDS(Owner);

// The access id packs category and id as category * 100000 + id. The tests build the same key by
// hand when they add a piece, so both must change together, and an id has to stay below 100000 or
// it would run into the next category's keys.
RoomObjectListDB_Param Row(C category, int id, int sx, int sy, int depth = 0) {
    return {.m_ID = id,
            .m_Category = category,
            .m_SizeX = sx,
            .m_SizeY = sy,
            .m_Depth = depth,
            .m_DBAccessID = ToInt(category) * 100000 + id};
}

class UnitRoomBuilding : public ServedGame {
protected:
    UnitRoomBuilding() {
        UseTables({MakeTable<RoomObjectListDB>(
            "RoomObjectList", {Row(C::Desk, 7, 2, 1), Row(C::Floor, 1, 1, 1), Row(C::WallDecoration, 9, 2, 1, 1)})});
        const auto node = Node::Create("Room");
        builder = node->AddComponent<UnitRoomBuilder>();
        builder->m_FloorCategory = {RoomFloorCateory{.m_SizeX = 8, .m_SizeY = 6, .m_SizeZ = 3}};
        owner = node->AddComponent<Owner>();
        owner->m_RoomBuilder = builder;
        // The builder makes its floors in its first frame, and the placement test needs the grid
        // of floor 0 to exist.
        RunFrames(1);
    }

    Handle<UnitRoomBuilder> builder;
    Handle<Owner> owner;
};

TEST_F(UnitRoomBuilding, AFloorAskedForBeforeSetUpWaitsInTheSetUpQueueAndSetUpHappensOnce) {
    builder->SetFloor(1, false, false);
    EXPECT_EQ(builder->EventQue()->GetComCommandNum(), 0);
    const BuilderManagedId desk =
        builder->AddRoomObject(ToInt(C::Desk) * 100000 + 7, eDir::L, 0, 1, 1, false, {}, false);
    // The desk gets the first handle, 0, although the floor was asked for earlier: the floor
    // request uses up none of these handles.
    EXPECT_EQ(desk, 0);
    EXPECT_EQ(builder->EventQue()->GetComCommandNum(), 1) << "pieces wait in the main queue";
    EXPECT_FALSE(builder->isAvailable());
    EXPECT_EQ(builder->GetManagedObjNum(), 1);

    EXPECT_TRUE(builder->Setup(owner.Get(), 5));
    EXPECT_FALSE(builder->Setup(owner.Get(), 5));
    EXPECT_EQ(builder->State(), UnitRoomBuilder::eState::Prepare);
}

TEST_F(UnitRoomBuilding, APieceTakenAwayBeforeItIsBuiltLeavesNoRecordAndLookupsSkipIt) {
    const int key = ToInt(C::Desk) * 100000 + 7;
    // The three desks get handles 0, 1 and 2, in the order they are added.
    for (int i = 0; i < 3; ++i) {
        builder->AddRoomObject(key, eDir::L, 0, i * 2, 0, false, {}, false);
    }
    EXPECT_EQ(builder->GetManagedObjNumFromResId(key), 3);
    EXPECT_TRUE(builder->DeleteRoomObjectFromResId(key, 1, false));
    EXPECT_EQ(builder->GetManagedObjNumFromResId(key), 2);
    // The second argument counts among the records that remain: with handle 1 gone, handles 0 and
    // 2 are left, and index 1 finds 2.
    EXPECT_EQ(builder->GetManagedObjFromResId(key, 1)->builderManagedId(), 2);
    EXPECT_FALSE(builder->DeleteRoomObjectFromMngId(1, false)) << "gone already";
    // Without an index the call removes whatever is left under the key, here handles 0 and 2
    // together.
    EXPECT_TRUE(builder->DeleteRoomObjectFromResId(key, false));
    EXPECT_EQ(builder->GetManagedObjNum(), 0);
    EXPECT_FALSE(builder->DeleteRoomObjectFromResId(key, false));
    EXPECT_EQ(builder->AddRoomObject(key, eDir::L, 0, 0, 0, false, {}, false), 3) << "handles are never reused";
}

TEST_F(UnitRoomBuilding, WhetherAPieceFitsDependsOnTheFloorItsWallAndTheCellsTaken) {
    builder->GetGridStatus(0)->SetGridStatus(4, 4, 1, 1, RoomDefine::GRID_STATUS_ANY, 2);
    struct Case {
        const char* name;
        C category;
        int id;
        eDir dir;
        int x, y;
        bool putable;
        bool unknown;
    };
    // The floor is 8 by 6 cells and the walls 3 high. A desk of 2 by 1 facing L at x 7 would need
    // cells 7 and 8, one too many; turned to R it needs x 7 and y 0 to 1. At (3, 4) it covers the
    // taken cell (4, 4). Wall positions go on past the floor's edge: the left wall starts at y 6,
    // so y 9 lies above it, and the right wall starts at x 8.
    for (const Case& c : {
             Case{"a desk inside the floor", C::Desk, 7, eDir::L, 0, 0, true, false},
             Case{"a desk at the far edge", C::Desk, 7, eDir::L, 7, 0, false, false},
             Case{"turned, it fits along the edge", C::Desk, 7, eDir::R, 7, 0, true, false},
             Case{"a desk on a taken cell", C::Desk, 7, eDir::L, 3, 4, false, false},
             Case{"a picture on the left wall", C::WallDecoration, 9, eDir::L, 2, 6, true, false},
             Case{"a picture on the right wall", C::WallDecoration, 9, eDir::R, 8, 2, true, false},
             Case{"a picture above its wall", C::WallDecoration, 9, eDir::L, 2, 9, false, false},
             Case{"a floor is always putable", C::Floor, 1, eDir::L, 99, 99, true, false},
             Case{"a piece the table lacks", C::Desk, 8, eDir::L, 0, 0, false, true},
         }) {
        SCOPED_TRACE(c.name);
        bool unknown = false;
        EXPECT_EQ(builder->IsPutable(c.category, c.id, c.dir, 0, c.x, c.y, unknown), c.putable);
        EXPECT_EQ(unknown, c.unknown);
    }
}

TEST_F(UnitRoomBuilding, OnlyTheUnitRoomsOwnCommandsReachItsController) {
    EXPECT_TRUE(builder->Setup(owner.Get(), 5));
    builder->SendActionToOwner(MakeRef<RoomComActionPopup>());
    builder->SendActionToOwner(MakeRef<UnitRoomComHideUI>());
    builder->SendActionToOwner(MakeRef<UnitRoomComShowUI>());
    // The popup command is dropped, and the other two arrive in the order sent: 3 is the hash code
    // of the hide command, 2 that of the show command.
    EXPECT_EQ(owner->heard, (std::vector<int>{3, 2}));
}

TEST_F(UnitRoomBuilding, ASetUpAskedForBeforeTheFirstFrameStillBuildsTheRoom) {
    const auto node = Node::Create("Other");
    const auto other = node->AddComponent<UnitRoomBuilder>();
    const auto controller = node->AddComponent<Owner>();
    controller->m_RoomBuilder = other;
    // No frame has run for this builder yet, so the request has to last until its floors exist.
    controller->Setup();
    ASSERT_TRUE(RunUntil([&] { return controller->isAvailable(); }, 60));
    EXPECT_TRUE(other->isAvailable());
}

} // namespace
