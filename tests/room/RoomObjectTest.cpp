#include "character/CharacterParam.h"
#include "character/runtime/CharacterHandler.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "room/RoomUtility.h"
#include "room/TestBuilder.h"
#include "room/TestPiece.h"
#include "room/camera/RoomGameCamera.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "room/floor/IRoomFloorManager.h"
#include "room/grid/RoomDefine.h"
#include "room/grid/RoomGridState.h"
#include "room/object/RoomObjectControllCreate.h"
#include "room/object/furniture/RoomObjectCtrlBedding.h"
#include "room/object/furniture/RoomObjectCtrlChair.h"
#include "room/object/furniture/RoomObjectCtrlWallDecoration.h"
#include "room/parts/RoomPartsActions.h"
#include "room/tables/RoomObjectListDB.h"
#include "support/TestTables.h"
#include "support/WorldTest.h"

namespace {

using CharacterDefine::eDir;
using C = eRoomObjectCategory;

/// A resident with a card and nothing else: no model, no tables.
struct StandIn {
    // The handler gets its card before the room controller is set up with it. The position goes
    // straight into the block data, which is enough for a chair to find the nearest seat.
    static Handle<RoomObjectCtrlChara> Make(int charaID, float x = 0, float y = 0) {
        const auto node = Node::Create("Chara");
        const auto handler = node->AddComponent<CharacterHandler>();
        CharacterSetup setup{.charaParam = MakeRef<CharacterParam>()};
        setup.charaParam->SetCharaID(charaID);
        handler->SetupInInstantiate(setup);
        const auto chara = node->AddComponent<RoomObjectCtrlChara>();
        chara->Setup(handler);
        chara->BlockData()->SetPos(x, y);
        return chara;
    }
};

int Key(C category, int id) {
    // Ids below 100000 cannot collide between categories: a category of value 2 with id 7 gives
    // 200007.
    return ToInt(category) * 100000 + id;
}

RoomObjectListDB_Param Row(C category, int id, int sx, int sy) {
    return {.m_ID = id, .m_Category = category, .m_SizeX = sx, .m_SizeY = sy, .m_DBAccessID = Key(category, id)};
}

class RoomObjects : public testing::Test {
protected:
    RoomObjects() {
        auto bench = Row(C::Chair, 3, 3, 1);
        bench.m_Flag = RoomObjectModel::OPTION_FLG_HIT;
        auto desk = Row(C::Desk, 7, 2, 1);
        desk.m_Flag = RoomObjectModel::OPTION_FLG_HIT;
        // Bits 1 and 2 are set and bit 0 is clear, which the range test relies on to tell a usable
        // neighbouring cell from an unusable one.
        desk.m_SearchDown = 0b110;
        auto rug = Row(C::Carpet, 11, 2, 2);
        auto frame = Row(C::WallDecoration, 9, 2, 1);
        frame.m_Flag = RoomObjectModel::OPTION_FLG_HIT;
        // The depth is what separates this frame from the flat piece below: it claims floor in
        // front of the wall, while the flat piece marks the wall cells themselves.
        frame.m_Depth = 1;
        auto flat = Row(C::WallDecoration, 10, 2, 1);
        flat.m_Flag = RoomObjectModel::OPTION_FLG_HIT;
        auto bed = Row(C::Bedding, 4, 2, 3);
        bed.m_Flag = RoomObjectModel::OPTION_FLG_HIT;
        auto branch = Row(C::Goods, 5, 1, 1);
        branch.m_BrunchCondCate = eRoomActionCondCate::CardID;
        tables.emplace(std::vector<Ref<Asset>>{
            MakeTable<RoomObjectListDB>("RoomObjectList", {desk, bench, rug, frame, flat, bed, branch})});
        builder = Node::Create("Builder")->AddComponent<TestBuilder>();
        // Unequal sides let a test tell which wall a cell belongs to; the square floor, where a
        // corner is undecided, is built separately.
        builder->AddFloor(8, 6, 3);
    }

    template <class T = IRoomObjectControll>
    Handle<T> Place(C category, int id, int x, int y, eDir dir = eDir::L) {
        // The cast gives an empty handle when the factory made another kind, so asking for a type
        // is itself a check of the piece's class.
        return RoomObjectControllCreate::SetupHandle(Node::Create("Piece"), *builder, category, id, dir, x, y, 0, 1, 0)
            .template As<T>();
    }

    // Optional because the rows are put together in the constructor's body. Declared before the
    // builder, so the tables are destroyed after it.
    std::optional<TestTables> tables;
    Handle<TestBuilder> builder;
};

TEST_F(RoomObjects, TheFactoryGivesEachCategoryItsKind) {
    EXPECT_TRUE(Place<RoomObjectCtrlChair>(C::Chair, 3, 0, 0));
    EXPECT_TRUE(Place<RoomObjectCtrlBedding>(C::Bedding, 4, 0, 0));
    // y = 7 lies beyond the six floor rows, on the left wall, where a wall piece belongs.
    EXPECT_TRUE(Place<RoomObjectCtrlWallDecoration>(C::WallDecoration, 9, 0, 7));
    const auto desk = Place<RoomObjectCtrlBase>(C::Desk, 7, 0, 0);
    ASSERT_TRUE(desk);
    EXPECT_FALSE(desk.As<RoomObjectCtrlWallDecoration>());
    EXPECT_EQ(desk->ObjGroupKey(), RoomDefine::HitGroupKeyBase);
    // One walks over a rug: its cells keep their status and it sorts with the floor's key.
    const auto rug = Place(C::Carpet, 11, 2, 2);
    EXPECT_EQ(rug->ObjGroupKey(), RoomDefine::HitGroupKeyFloor);
    EXPECT_EQ(rug->GetSortCompKey(), RoomDefine::ROOMOBJ_COMPKEY_FLOOR);
    auto& grid = *builder->GetGridStatus(0);
    // The rug covers (2, 2) to (3, 3). Stamping it writes its group key as far as the far corner
    // but leaves the status empty, so the cells stay walkable.
    rug->UpGridState(grid, RoomDefine::GRID_STATUS_ANY);
    EXPECT_EQ(grid.GetGridMap()[2][2], RoomDefine::GRID_STATUS_EMPTY);
    EXPECT_EQ(grid.GetGroup(3, 3), RoomDefine::HitGroupKeyFloor);
}

TEST_F(RoomObjects, TurningSwapsTheFootprintAndACellPlacesTheNode) {
    const auto bench = Place(C::Chair, 3, 2, 1);
    EXPECT_EQ(bench->BlockData()->Size(), Vector2(3, 1));
    EXPECT_EQ(bench->FlipDir(), eDir::R);
    EXPECT_EQ(bench->BlockData()->Size(), Vector2(1, 3));
    // A floor piece answers with the size for its present facing, whatever cell is asked about; a
    // wall piece answers by the wall the cell is on.
    EXPECT_EQ(bench->GetPosToSize(0, 0), IVector2(1, 3));
    EXPECT_EQ(bench->GetPosToSize(7, 5), IVector2(1, 3));
    bench->FlipDir();
    EXPECT_EQ(bench->BlockData()->Size(), Vector2(3, 1));
    bench->SetGridPosition(2, 1, 0);
    // One cell along x moves a point by (0.5, 0.25) and one along y by (-0.5, 0.25). Cell (2, 1)
    // therefore gives (0.5, 0.75), and the node stands a quarter lower, at (0.5, 0.5).
    EXPECT_TRUE(IsNear(bench->GetNode()->LocalPosition(), {0.5f, 0.5f, 0}));
}

TEST_F(RoomObjects, ADeskIsUsedFromTheCellsItsMasksName) {
    const auto desk = Place(C::Desk, 7, 4, 4);
    // The arguments name the cell being faced and the direction of looking, not the cell the
    // character stands on.
    EXPECT_TRUE(desk->IsInRange(4, 4, 2));  // from (4, 3) looking +y: bit 1
    EXPECT_FALSE(desk->IsInRange(3, 4, 2)); // from (3, 3): bit 0
    // The row fills in a mask for one side alone, so the same cell faced from another direction is
    // refused.
    EXPECT_FALSE(desk->IsInRange(4, 4, 0));
    // A selected piece cannot be used, even from a cell that its mask names.
    desk->SetSeleting(true, false);
    EXPECT_FALSE(desk->IsInRange(4, 4, 2));
}

TEST_F(RoomObjects, ABranchListPicksTheCharactersThatTakeTheBranch) {
    struct Case {
        // A comma-separated list of card ids; a leading "!" turns it into a list of exclusions. A
        // lone "!" therefore excludes nobody, blanks before a number are skipped, and an entry
        // that is not a number does not spoil those after it.
        const char* list;
        int chara;
        bool branch;
    } cases[] = {
        {"!", 101, true},         {"101,102", 101, true}, {"101,102", 103, false}, {"!101,102", 103, true},
        {"!101,102", 102, false}, {" 7", 7, true},        {"x,7", 7, true},        {"", 7, false},
    };
    for (const auto& c : cases) {
        RoomObjectListDB_Param row{.m_BrunchCondCate = eRoomActionCondCate::CardID, .m_BrunchCondParam = c.list};
        const auto chara = StandIn::Make(c.chara);
        EXPECT_EQ(IRoomObjectControll::CheckEventBrunchCondition(*chara, row), c.branch) << c.list << " " << c.chara;
    }
    // The list names this very character, but a condition kind the check does not know refuses the
    // branch before the list can matter.
    RoomObjectListDB_Param other{.m_BrunchCondCate = eRoomActionCondCate(9), .m_BrunchCondParam = "7"};
    EXPECT_FALSE(IRoomObjectControll::CheckEventBrunchCondition(*StandIn::Make(7), other));
}

TEST_F(RoomObjects, DepthCountsOnlyForWallPiecesAndNeverBelowZero) {
    const auto piece = TestPiece::Make(0, 0, 1, 1, C::WallDecoration);
    // A negative depth is stored as 0, so the piece also reports having none.
    piece->SetDepth(-2);
    EXPECT_EQ(piece->GetDepth(), 0);
    EXPECT_FALSE(piece->IsHasDepth());
    const auto desk = TestPiece::Make(0, 0, 1, 1, C::Desk);
    // The category decides here: the desk reads back 0 although the value itself would be valid
    // for a wall piece.
    desk->SetDepth(2);
    EXPECT_EQ(desk->GetDepth(), 0);
}

TEST_F(RoomObjects, PreparingGathersTheMeshRootsButNotTheShadow) {
    const auto piece = TestPiece::Make(0, 0, 1, 1);
    const auto body = Node::Create("MeshRoot_body", piece->GetNode());
    // Carries the same name prefix as the others, so the shadow has to be left out by a further
    // test of the name.
    Node::Create("MeshRoot_Shadow_room", piece->GetNode());
    const auto hidden = Node::Create("MeshRoot_lid", body);
    // An inactive root must be gathered too, otherwise the lid would miss the offsets applied to
    // the other parts.
    hidden->SetActive(false);
    piece->Prepare();
    RunFrames(1);
    EXPECT_TRUE(piece->IsAvailable());
    // The search goes below the direct children and lists a parent ahead of its child.
    EXPECT_EQ(piece->SubObjectListForOffset(), (std::vector<Handle<Node>>{body, hidden}));
}

TEST_F(RoomObjects, HoldingAPieceAsksForItsEditEverySecond) {
    const auto desk = Place(C::Desk, 7, 1, 1);
    const auto camera = Node::Create("Camera")->AddComponent<RoomGameCamera>();
    IRoomObjectControll::ObjTouchState touch(camera);
    EXPECT_TRUE(desk->TouchAction(eTouchStep::Begin, touch));
    // Nine steps of 0.1 s hold the piece for 0.9 s, just short of the first request; the tenth,
    // after the loop, completes the second.
    for (int i = 0; i < 9; ++i) {
        Time::Advance(0.1f);
        desk->TouchAction(eTouchStep::Drag, touch);
    }
    EXPECT_EQ(builder->editRequests, 0);
    Time::Advance(0.1f);
    desk->TouchAction(eTouchStep::Drag, touch);
    EXPECT_EQ(builder->editRequests, 1);
    // Eleven more steps bring the hold to 2.1 s. A count of exactly 2 shows that the wait begins
    // anew after a request instead of firing on each later drag.
    for (int i = 0; i < 11; ++i) {
        Time::Advance(0.1f);
        desk->TouchAction(eTouchStep::Drag, touch);
    }
    EXPECT_EQ(builder->editRequests, 2);
    // Once the finger has moved this far it is no longer a hold, and the piece refuses the touch.
    touch.m_NowTouch = {50, 0};
    EXPECT_FALSE(desk->TouchAction(eTouchStep::Drag, touch));
}

/// A model with single seats at LOC_0 and LOC_2 and a bench of three places.
Handle<Node> ChairModel() {
    const auto model = Node::Create("Chair_3");
    Node::Create("LOC_0", model)->SetLocalPosition({-0.5f, 0, 0});
    Node::Create("LOC_2", model)->SetLocalPosition({0.5f, 0, 0});
    const auto bench = Node::Create("ROC_0", model);
    for (int i = 0; i < 3; ++i) {
        // The places step to the left at height 1, so Seat2 stands at (-2, 1, 0), the point the
        // seating test looks up.
        Node::Create("Seat" + std::to_string(i), bench)->SetLocalPosition({-1.0f * i, 1.0f, 0});
    }
    return model;
}

TEST_F(RoomObjects, AChairSeatsACharacterAtTheNearestPlaceOnlyWhenThatIsFree) {
    const auto chair = Place<RoomObjectCtrlChair>(C::Chair, 3, 0, 0);
    const auto model = ChairModel();
    chair->AttachModel(model);
    // The locators are found by node name in the model. The single seats come out with LOC_2 ahead
    // of LOC_0, and the bench with its three places counts as one locator after them.
    chair->SetUpObjectKey(model);
    ASSERT_EQ(chair->LocatorNum(), 3);
    EXPECT_TRUE(chair->Locator(0).GetTrs(0)->Name() == "LOC_2");
    EXPECT_TRUE(chair->Locator(1).GetTrs(0)->Name() == "LOC_0");
    EXPECT_TRUE(chair->Locator(2).IsBind());

    const Vector2 seat2 = RoomUtility::CalcDummyGridPos({-2.0f, 1.0f, 0});
    EXPECT_EQ(chair->GetAttachTransform(seat2)->Name(), "Seat2");
    const Vector2 loc0 = RoomUtility::CalcDummyGridPos({-0.5f, 0, 0});
    const auto first = StandIn::Make(1, loc0.x, loc0.y);
    // Linking reserves the seat; the character does not count as seated until ActivateLinkObject
    // is called.
    chair->SetLinkObject(first, true);
    EXPECT_FALSE(chair->IsActiveLinkObject());
    const auto second = StandIn::Make(2, loc0.x, loc0.y);
    // The second character stands at the same spot, so its nearest seat is the reserved one. It is
    // turned away rather than passed on to the next free seat.
    chair->SetLinkObject(second, true);
    EXPECT_TRUE(chair->IsAction()); // the nearest seat is taken; the others stay free
    chair->ActivateLinkObject(true);
    const Vector2 loc2 = RoomUtility::CalcDummyGridPos({0.5f, 0, 0});
    const auto third = StandIn::Make(3, loc2.x, loc2.y);
    chair->SetLinkObject(third, true);
    chair->ActivateLinkObject(true);
    // Draw order follows the locator index: LOC_2 is locator 0 and gives 100 + 1, LOC_0 is locator
    // 1 and gives 100 + 2. The z of the character on LOC_0 ends 0.3 below the 5 passed in.
    chair->LinkObjectParam(100, 5);
    EXPECT_EQ(third->baseSortingOrder(), 101);
    EXPECT_EQ(first->baseSortingOrder(), 102);
    EXPECT_FLOAT_EQ(first->GetNode()->LocalPosition().z, 4.7f);
    chair->SetLinkObject(second, false); // never seated: nothing changes
    // The lookup goes by distance and ignores whether the place is taken, so it still names the
    // occupied seat.
    EXPECT_EQ(chair->GetAttachTransform(loc0)->Name(), "LOC_0");
    chair->AbortLinkEventObj();
    // The seated are sent back to idle; the one never seated keeps its first act.
    EXPECT_EQ(first->GetActMode(), RoomCharaActMode::eMode::Idle);
    EXPECT_EQ(third->GetActMode(), RoomCharaActMode::eMode::Idle);
    EXPECT_EQ(second->GetActMode(), RoomCharaActMode::eMode::None);
}

TEST_F(RoomObjects, ABedWithoutItsPointIsNeverFreeAndATapWakesItsSleeper) {
    const auto bed = Place<RoomObjectCtrlBedding>(C::Bedding, 4, 0, 0);
    const auto bare = Node::Create("Bedding_4");
    // Without a LOC_0 node there is nowhere to lie: the bed refuses use, and a request for the
    // place falls back to the bed's own node.
    bed->SetUpObjectKey(bare);
    EXPECT_FALSE(bed->IsAction());
    EXPECT_EQ(bed->GetAttachTransform({0, 0}).Get(), bed->GetNode());

    const auto model = Node::Create("Bedding_4");
    Node::Create("LOC_0", model);
    // Setting up again with a complete model replaces the failed lookup, so the bed becomes usable
    // without being rebuilt.
    bed->SetUpObjectKey(model);
    EXPECT_TRUE(bed->IsAction());
    // The lock closes an empty bed and gives it back when lifted; it is separate from the bed
    // being occupied.
    bed->LinkKeyLock(true);
    EXPECT_FALSE(bed->IsAction());
    bed->LinkKeyLock(false);
    const auto sleeper = StandIn::Make(1);
    bed->SetLinkObject(sleeper, true);
    EXPECT_FALSE(bed->IsAction());
    EXPECT_TRUE(sleeper->BlockData()->IsLinkObject());
    const auto camera = Node::Create("Camera")->AddComponent<RoomGameCamera>();
    // The end of a touch alone wakes the sleeper; no begin step has to come first.
    bed->TouchAction(eTouchStep::End, IRoomObjectControll::ObjTouchState(camera));
    EXPECT_TRUE(sleeper->IsWakeUpAction());
    bed->SetLinkObject(StandIn::Make(2), false); // the last to lie down gets up, whoever is named
    EXPECT_TRUE(bed->IsAction());
}

TEST_F(RoomObjects, AWallPieceTakesItsFacingAndHeightFromTheWallItIsOn) {
    const auto frame = Place<RoomObjectCtrlWallDecoration>(C::WallDecoration, 9, 0, 7);
    struct Case {
        int x, y;
        eDir dir;
        float height;
    } cases[] = {{9, 2, eDir::R, 1}, {3, 8, eDir::L, 2}, {8, 0, eDir::R, 0}};
    // For (9, 2) the column is past 8, so the piece is on the right wall: the base cell is (8, 2),
    // the height 9 - 8 = 1 and the facing R. For (3, 8) the row is past 6, which gives base (3,
    // 6), height 2 and facing L.
    for (const auto& c : cases) {
        frame->SetGridPosition(c.x, c.y, 0);
        EXPECT_EQ(frame->GetDir(), c.dir) << c.x << "," << c.y;
        const int gx = std::min(c.x, 8);
        const int gy = std::min(c.y, 6);
        const Vector2 tile = RoomUtility::GridToTilePos(float(gx), float(gy));
        // Each wall cell upwards adds 0.5 to the node's y, counted from a quarter below the tile
        // of the base cell.
        EXPECT_TRUE(IsNear(frame->GetNode()->LocalPosition(), {tile.x, tile.y - 0.25f + 0.5f * c.height, 0}));
    }
    EXPECT_EQ(frame->GetPosToSize(9, 2), IVector2(1, 2));
    // The last case left the frame facing R, yet a cell on the left wall yields the unturned size:
    // the cell decides, not the present facing.
    EXPECT_EQ(frame->GetPosToSize(2, 7), IVector2(2, 1));

    // On a square floor the corner keeps the facing.
    const auto square = Node::Create("Square")->AddComponent<TestBuilder>();
    auto& floor = square->AddFloor(6, 6, 3);
    frame->SetDir(eDir::R);
    // (7, 7) is past both edges of a 6 by 6 floor by the same amount, so neither wall wins. Both
    // facings are tried, since a single one could pass by being a fixed default.
    frame->SetGridPosition(7, 7, floor);
    EXPECT_EQ(frame->GetDir(), eDir::R);
    frame->SetDir(eDir::L);
    frame->SetGridPosition(7, 7, floor);
    EXPECT_EQ(frame->GetDir(), eDir::L);
}

TEST_F(RoomObjects, AWallPieceWithDepthTakesTheFloorInFrontOfIt) {
    const auto frame = Place<RoomObjectCtrlWallDecoration>(C::WallDecoration, 9, 2, 6);
    auto& grid = *builder->GetGridStatus(0);
    // The frame hangs at (2, 6), is two cells wide and one deep. Its wall cells get the group key
    // but stay empty, while floor cells (2, 5) and (3, 5) are taken; (2, 4) is beyond the depth.
    frame->UpGridState(grid, RoomDefine::GRID_STATUS_ANY);
    EXPECT_EQ(grid.GetGroup(2, 6), RoomDefine::HitGroupKeyBase);
    EXPECT_EQ(grid.GetGridMap()[2][6], RoomDefine::GRID_STATUS_EMPTY);
    EXPECT_EQ(grid.GetGridMap()[2][5], RoomDefine::GRID_STATUS_ANY);
    EXPECT_EQ(grid.GetGridMap()[3][5], RoomDefine::GRID_STATUS_ANY);
    EXPECT_EQ(grid.GetGridMap()[2][4], RoomDefine::GRID_STATUS_EMPTY);

    frame->AttachModel(Node::Create("WallDecoration_9"));
    // With true the model is raised by 0.1 at once, no frame needed; the model has to be attached
    // first, because it is what gets raised.
    frame->CreateHitAreaModel(true);
    ASSERT_TRUE(frame->HitMark());
    ASSERT_TRUE(frame->DepthHitMark());
    EXPECT_EQ(frame->Model()->LocalPosition(), Vector3(0, 0.1f, 0));
    frame->DestroyHitAreaModel();
    EXPECT_FALSE(frame->DepthHitMark());
    EXPECT_EQ(frame->Model()->LocalPosition(), Vector3());
}

TEST_F(RoomObjects, AFlatPieceOnTheRightWallIsStampedAsItFaces) {
    const auto flat = Place<RoomObjectCtrlWallDecoration>(C::WallDecoration, 10, 0, 7);
    // Moving from the left wall to the right one turns the piece, so its 2 by 1 size becomes 1 by
    // 2 before anything is stamped.
    flat->SetGridPosition(9, 2, 0);
    ASSERT_EQ(flat->GetDir(), eDir::R);
    EXPECT_EQ(flat->BlockData()->Size(), Vector2(1, 2));
    auto& grid = *builder->GetGridStatus(0);
    flat->UpGridState(grid, RoomDefine::GRID_STATUS_ANY);
    const auto& cells = grid.GetGridMap();
    EXPECT_EQ(cells[9][2], RoomDefine::GRID_STATUS_ANY);
    EXPECT_EQ(cells[9][3], RoomDefine::GRID_STATUS_ANY);
    EXPECT_EQ(cells[10][2], RoomDefine::GRID_STATUS_EMPTY) << "one cell across the wall, two along it";
    // Stamping with the empty status is how a piece gives its cells back, so it has to happen
    // while the piece still has the same cell and facing.
    flat->UpGridState(grid, RoomDefine::GRID_STATUS_EMPTY);
    EXPECT_EQ(cells[9][3], RoomDefine::GRID_STATUS_EMPTY);
}

TEST_F(RoomObjects, AHitMarkCoversTheFootprintAndThePieceComesDownWhenItGoes) {
    const auto bed = Place<RoomObjectModel>(C::Bedding, 4, 0, 0);
    const auto model = Node::Create("Bedding_4");
    bed->AttachModel(model);
    bed->CreateHitAreaModel(false);
    ASSERT_TRUE(bed->HitMark());
    const auto& mesh = bed->HitMark()->GetComponent<MeshFilter>()->SharedMesh();
    // The corners of a 2 by 3 footprint: two cells along x reach (1, 0.5), three along y reach
    // (-1.5, 0.75), and the far corner is their sum, (-0.5, 1.25).
    const std::vector<Vector3> corners = {{0, 0, 0}, {1, 0.5f, 0}, {-0.5f, 1.25f, 0}, {-1.5f, 0.75f, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(IsNear(mesh->Positions()[i], corners[i])) << i;
    }
    EXPECT_EQ(bed->HitMark()->LocalScale(), Vector3(1, 1, 1));
    bed->SetDir(eDir::R);
    // Turning mirrors the mark by a negative x scale, which swaps the two grid axes on screen.
    EXPECT_EQ(bed->HitMark()->LocalScale(), Vector3(-1, 1, 1));

    RunFrames(1); // the lift is under way
    EXPECT_GT(model->LocalPosition().y, 0);
    EXPECT_LT(model->LocalPosition().y, 0.1f);
    // With false the lift is animated, and the mark goes while it is still running. The model must
    // nevertheless come to rest at exactly zero, not at the height it had reached.
    bed->DestroyHitAreaModel();
    RunFrames(3);
    EXPECT_EQ(model->LocalPosition(), Vector3());
}

TEST_F(RoomObjects, TheSelectionTintChangesColourWithoutLosingItsBeat) {
    const auto desk = Place<RoomObjectModel>(C::Desk, 7, 0, 0);
    // Deselecting a piece that is neither selected nor given a model must leave the mode at 0.
    desk->SetSeleting(false, false);
    EXPECT_EQ(desk->SelectingMode(), 0);
    desk->AttachModel(Node::Create("Desk_7"));
    desk->SetSeleting(true, false);
    // Selecting twice in the same way must not queue a second tint.
    desk->SetSeleting(true, false);
    EXPECT_EQ(desk->Actions().Num(), 1);
    Time::Advance(0.3f);
    desk->Actions().PakageUpdate();
    desk->SetSeleting(true, true);
    EXPECT_EQ(desk->SelectingMode(), 2);
    auto* tween = desk->Actions().GetAction<RoomPartsTweenColor>();
    ASSERT_NE(tween, nullptr);
    // The running tween takes the new colours and keeps its clock; a fresh one would start again
    // from 0 and the pulse would jump.
    EXPECT_NEAR(tween->Time(), 0.3f, 1e-4f);
    desk->SetSeleting(false, false);
    // Deselecting does not remove the tint at once but sends it into its closing step, so the
    // pointer fetched above still refers to a live action.
    EXPECT_EQ(tween->Step(), 3);
}

TEST_F(RoomObjects, APieceOneWalksOverLiesUnderTheRestUntilItIsEdited) {
    const auto rug = Place<RoomObjectModel>(C::Carpet, 11, 0, 0);
    rug->AttachModel(Node::Create("Carpet_11"));
    rug->SetSortingOrder(12, 40, true);
    // The z of 12 is ignored in favour of the fixed offset for pieces that are walked over.
    EXPECT_FLOAT_EQ(rug->GetNode()->LocalPosition().z, RoomDefine::NO_SORTOBJ_OFFSET);
    rug->CreateHitAreaModel(true);
    // The same call now gives the z that was passed in, because a piece with its hit mark up sorts
    // among the others.
    rug->SetSortingOrder(12, 40, true);
    EXPECT_FLOAT_EQ(rug->GetNode()->LocalPosition().z, 12);
    EXPECT_EQ(rug->baseSortingOrder(), 40);
}

} // namespace
