/*
 * Drives single residents of a room through their act modes and checks the mode, cell, facing and
 * pending interrupt that result. The fixture makes a builder with two floors and small tables
 * built in memory. A test then adds residents, hands them interrupts, touches or a table of next
 * acts, and runs frames until the mode settles. A test that changes the shared tables does so
 * before it creates the resident that is to use them. The animation table and the time scale are
 * static state, which the fixture's destructor puts back.
 */
#include "character/CharacterParam.h"
#include "character/runtime/CharacterHandler.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "pack/XlsBinWriter.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "room/RoomUtility.h"
#include "room/TestBuilder.h"
#include "room/anim/RoomAnimePlay.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "room/chara/RoomShadowControll.h"
#include "room/grid/RoomDefine.h"
#include "room/grid/RoomGridState.h"
#include "room/object/RoomObjectControllCreate.h"
#include "room/object/furniture/RoomObjectCtrlBedding.h"
#include "room/path/AStar.h"
#include "room/scene/IMainComCommand.h"
#include "room/scene/RoomComManager.h"
#include "room/tables/RoomObjectListDB.h"
#include "support/TestTables.h"
#include "support/WorldTest.h"

namespace {

using eMode = RoomCharaActMode::eMode;
using eActionCode = RoomActionCommand::eActionCode;
using Cell = XlsBinWriter::Cell;
using CharacterDefine::eDir;

/// An animation tag table of the five common motions and the given act rows (mode, then up to four pairs).
Ref<RoomAnimePlay::RoomAnimePlayTagList> TagTable(const std::vector<std::vector<std::pair<std::string, float>>>& acts) {
    std::vector<XlsBinWriter::Row> groups;
    for (const char* name : {"Idle", "Walk", "Enjoy", "Pic", "Rejoice"}) {
        groups.push_back({Cell::Text(name), Cell::Short(1), Cell::Short(0),
                          Cell::Int(std::string(name) == "Pic" ? 3 : 1), Cell::Text(std::string("room_") + name)});
    }
    std::vector<XlsBinWriter::Row> rows;
    for (const auto& act : acts) {
        XlsBinWriter::Row row{Cell::Text(act[0].first)};
        // Every row gets 1 + 4 * 2 = 9 cells, with the chance before the name. {"Idle", 0},
        // {"Idle", 100} becomes Idle, 100, Idle and then three pairs of 0 and an empty text. The
        // number beside the first name is not read, and pairs after the fourth are left out.
        for (size_t i = 1; i <= 4; ++i) {
            row.push_back(Cell::Float(i < act.size() ? act[i].second : 0));
            row.push_back(Cell::Text(i < act.size() ? act[i].first : ""));
        }
        rows.push_back(row);
    }
    XlsBinWriter writer;
    writer.AddSheet("animedata", groups);
    writer.AddSheet("Action", rows);
    auto table = MakeRef<RoomAnimePlay::RoomAnimePlayTagList>();
    // EXPECT and not ASSERT, since ASSERT returns without a value and this function has to return
    // the table.
    EXPECT_TRUE(table->ReadBytes(writer.Write()));
    return table;
}

class RoomChara : public testing::Test {
protected:
    RoomChara() {
        UseTables(false);
        builder = Node::Create("Builder")->AddComponent<TestBuilder>();
        builder->AddFloor(6, 6, 2);
        builder->AddFloor(8, 8, 2);
        // An idle is followed by another idle at full chance, so a resident that is asked for
        // nothing stays in Idle. Tests that wait for a walk to end in Idle rely on this.
        UseTable({{{"Idle", 0}, {"Idle", 100}}, {{"Move", 0}, {"Enjoy", 100}}});
    }
    ~RoomChara() override {
        RoomAnimePlay::SetTable(nullptr);
        Time::SetScale(1);
    }

    /// The master rows: a bed, two cards, and whether residents may be carried.
    void UseTables(bool carrying) {
        RoomObjectListDB_Param bed{
            .m_ID = 4, .m_Category = eRoomObjectCategory::Bedding, .m_SizeX = 1, .m_SizeY = 1, .m_DBAccessID = 300004};
        bed.m_Flag = RoomObjectModel::OPTION_FLG_HIT;
        // The tunables are read by their place in the table.
        std::vector<VelkaDefineDB_Param> tunables(size_t(ToInt(eVelkaDefineDB::RoomCharacterMoveEnableMove)) + 1);
        // The vector ends exactly at the tunable's own index, so back() is the place it is read
        // from. The rows before it are only default-made filling.
        tunables.back() = {eVelkaDefineDB::RoomCharacterMoveEnableMove, carrying ? 1.0f : 0};
        // Arguments are evaluated before emplace runs, so without the reset the new tables would
        // be made while the old ones are still in place.
        tables.reset();
        tables.emplace(std::vector<Ref<Asset>>{
            MakeTable<CharacterListDB>("CharacterList",
                                       {{.m_CharaID = 1, .m_DispScale = 0}, {.m_CharaID = 2, .m_DispScale = 0.95f}}),
            MakeTable<RoomObjectListDB>("RoomObjectList", {bed}),
            MakeTable<VelkaDefineDB>("VelkaDefine", tunables),
        });
    }

    void UseTable(const std::vector<std::vector<std::pair<std::string, float>>>& acts) {
        RoomAnimePlay::SetTable(TagTable(acts));
    }

    // Makes a resident without a character model: Setup gets an empty handler, so only the room
    // logic runs. No frame is run here, so the mode is still None on return and the first act is
    // chosen in the caller's first frame.
    Handle<RoomObjectCtrlChara> Resident(int x, int y) {
        const auto chara = Node::Create("Resident", builder->GetNode())->AddComponent<RoomObjectCtrlChara>();
        chara->LinkManager(builder, {});
        chara->Setup({});
        chara->Initialize(x, y);
        chara->SetGridPosition(x, y, 0);
        return chara;
    }

    RoomGridState& Grid() { return *builder->GetGridStatus(0); }

    /// One frame of `seconds`, beyond the frame loop's cap.
    static void LongFrame(RoomObjectCtrlChara& chara, float seconds) {
        // The scale cancels the cap: for 6 seconds the step is MAX_DELTA * (6 / MAX_DELTA) = 6.
        // UpdateObj is called directly, so only this resident lives through the long step, and the
        // scale goes back to 1 before normal frames run.
        Time::SetScale(seconds / Time::MAX_DELTA);
        Time::Advance(Time::MAX_DELTA);
        chara.UpdateObj();
        Time::SetScale(1);
    }

    std::optional<TestTables> tables;
    Handle<TestBuilder> builder;
};

TEST_F(RoomChara, TheFirstFrameEndsTheUnstartedIdleAndChoosesFromTheIdleRow) {
    UseTable({{{"Idle", 0}, {"Move", 100}}, {{"Move", 0}, {"Idle", 100}}});
    const auto chara = Resident(0, 0);
    EXPECT_EQ(chara->GetActMode(), eMode::None);
    // Three of the row's four pairs are padding and do not count. ASSERT, because entry 0 is read
    // further down.
    ASSERT_EQ(chara->NextMode().m_NextActionNum, 1);
    RunFrames(1);
    EXPECT_EQ(chara->GetActMode(), eMode::Move);
    // A choice from the table reloads it for the mode it started.
    EXPECT_EQ(chara->NextMode().m_NextActionPer[0].m_Type, eMode::Idle);
}

TEST_F(RoomChara, AWalkTakesItsTimeACellAndFacesByTheStep) {
    const auto chara = Resident(0, 0);
    chara->RequestIrqCommand({.m_Command = eActionCode::Walk, .m_ParamI1 = 3, .m_ParamI2 = 0});
    RunFrames(1);
    ASSERT_EQ(chara->GetActMode(), eMode::Move);
    // An interrupt keeps the table in effect: still the idle's.
    EXPECT_EQ(chara->NextMode().m_NextActionPer[0].m_Type, eMode::Idle);
    // The walk covers one cell per CHARA_MOVE_TIME, so 1.5 of them end midway between cells 1 and
    // 2. The tolerance of 0.05 takes up the rounding to whole frames.
    RunSeconds(RoomDefine::CHARA_MOVE_TIME * 1.5f);
    EXPECT_EQ(chara->GetDir(), eDir::R); // the next step goes towards larger x
    EXPECT_TRUE(IsNear(chara->GetGridPos(), {1.5f, 0}, 0.05f));
    EXPECT_TRUE(IsNear(chara->GetNode()->LocalPosition(),
                       {RoomUtility::GridToTilePos(chara->GetGridPos().x, chara->GetGridPos().y).x,
                        RoomUtility::GridToTilePos(chara->GetGridPos().x, chara->GetGridPos().y).y, 0}));
    ASSERT_TRUE(RunUntil([&] { return chara->GetActMode() == eMode::Idle; }, 200));
    EXPECT_TRUE(IsNear(chara->GetGridPos(), {3, 0}));

    chara->RequestIrqCommand({.m_Command = eActionCode::Walk, .m_ParamI1 = 3, .m_ParamI2 = 2});
    // The goal is two cells off along y alone. After 1.2 cell times the walk has not arrived, so
    // the facing is that of a step under way.
    RunSeconds(RoomDefine::CHARA_MOVE_TIME * 1.2f);
    EXPECT_EQ(chara->GetDir(), eDir::L); // towards larger y
}

TEST_F(RoomChara, ALongFrameWalksFourStepsAtMostAndATakenCellStopsTheWalk) {
    const auto chara = Resident(0, 0);
    chara->RequestMoveMode({5, 0});
    // The goal is five cells away, so standing at x = 4 shows the limit on steps in a frame and
    // not an arrival.
    LongFrame(*chara, 6);
    EXPECT_TRUE(IsNear(chara->GetGridPos(), {4, 0}));

    const auto other = Resident(0, 2);
    other->RequestMoveMode({5, 2});
    RunSeconds(RoomDefine::CHARA_MOVE_TIME * 0.5f);
    // The cell is taken while the resident is halfway from x = 0 to x = 1, after its path was
    // found. It finishes the step it is on, sees the next cell taken and idles at (1, 2) instead
    // of going on to x = 5.
    Grid().SetGridStatus(2, 2, 1, 1, RoomDefine::GRID_STATUS_ANY, RoomDefine::HitGroupKeyBase);
    ASSERT_TRUE(RunUntil([&] { return other->GetActMode() == eMode::Idle; }, 200));
    EXPECT_TRUE(IsNear(other->GetGridPos(), {1, 2}));
}

TEST_F(RoomChara, InterruptsWithoutAMeaningAreDroppedAndTheResidentIdles) {
    const RoomActionCommand dropped[] = {
        {.m_Command = eActionCode::Non},
        {.m_Command = eActionCode::Pic},
        {.m_Command = eActionCode::Action, .m_ParamI1 = 7},
        {.m_Command = eActionCode::Action, .m_ParamI1 = 0},
    };
    // Each command gets a fresh resident whose first frame has to deal with it. The request must
    // be gone afterwards as well, or it would come up again in later frames.
    for (const auto& command : dropped) {
        const auto chara = Resident(1, 1);
        chara->RequestIrqCommand(command);
        RunFrames(1);
        EXPECT_EQ(chara->GetActMode(), eMode::Idle) << ToInt(command.m_Command) << " " << command.m_ParamI1;
        EXPECT_FALSE(chara->IsIrqRequest());
        chara->GetNode()->Destroy();
    }
    // A piece that lets go of a resident never set up, or already gone, asks for nothing.
    const auto bare = Node::Create("Bare")->AddComponent<RoomObjectCtrlChara>();
    bare->AbortObjEventMode();
    EXPECT_FALSE(bare->RequestSleep(0));
    EXPECT_EQ(bare->GetActMode(), eMode::None);

    const auto chara = Resident(1, 1);
    // A jump needs no path and no time: one frame is enough to go from (1, 1) to (4, 3) and be
    // idle there.
    chara->RequestIrqCommand({.m_Command = eActionCode::Jump, .m_ParamI1 = 4, .m_ParamI2 = 3});
    RunFrames(1);
    EXPECT_EQ(chara->GetActMode(), eMode::Idle);
    EXPECT_TRUE(IsNear(chara->GetGridPos(), {4, 3}));
}

TEST_F(RoomChara, TableRowsThatStartNothingIdleAndOnlyATakenRowReloadsTheTable) {
    struct Case {
        const char* what;
        std::vector<std::vector<std::pair<std::string, float>>> table;
        eMode mode;
        // The first entry of the table in effect after the frame, which tells whether a row was
        // taken. In the furniture case the Idle row would show ObjEvent, but Move was started and
        // its own row begins with Idle.
        eMode firstRowAfter;
    } cases[] = {
        // The chances add up to less than any draw above 1: nothing is taken and the table stays.
        {"short table", {{{"Idle", 0}, {"Move", 0.001f}}}, eMode::Idle, eMode::Move},
        {"a tweet row idles", {{{"Idle", 0}, {"Tweet", 100}}}, eMode::Idle, eMode::Tweet},
        {"enjoy starts its motion",
         {{{"Idle", 0}, {"Enjoy", 100}}, {{"Enjoy", 0}, {"Idle", 100}}},
         eMode::Enjoy,
         eMode::Idle},
        // No furniture: the share passes to the next row.
        {"a failing furniture row",
         {{{"Idle", 0}, {"ObjEvent", 100}, {"Move", 100}}, {{"Move", 0}, {"Idle", 100}}},
         eMode::Move,
         eMode::Idle},
    };
    for (const auto& c : cases) {
        UseTable(c.table);
        const auto chara = Resident(2, 2);
        RunFrames(1);
        EXPECT_EQ(chara->GetActMode(), c.mode) << c.what;
        EXPECT_EQ(chara->NextMode().m_NextActionPer[0].m_Type, c.firstRowAfter) << c.what;
        chara->GetNode()->Destroy();
        RunFrames(1);
    }
}

TEST_F(RoomChara, AnIdleWaitsOneToThreeSecondsAndATweetOutlastsIt) {
    UseTable({{{"Idle", 0}, {"Idle", 100}}});
    const auto chara = Resident(0, 0);
    RunFrames(1);
    ASSERT_EQ(chara->GetActMode(), eMode::Idle);
    const float wait = chara->IdleAct().m_waitTimer;
    // The wait is drawn from 1 to 3 seconds, and the frame that started the idle may already have
    // run some of it off, so the lower bound gives way by one frame.
    EXPECT_GE(wait, 1.0f - FRAME_SECONDS);
    EXPECT_LE(wait, 3.0f);

    chara->RequestIrqCommand({.m_Command = eActionCode::Action, .m_ParamI1 = 2});
    // The table leads from Idle to Idle only, so a Tweet can come from nothing but the interrupt,
    // whose parameter 2 asks for it.
    ASSERT_TRUE(RunUntil([&] { return chara->GetActMode() == eMode::Tweet; }, 120));
    chara->RequestIdleMode();
    // The tweet's time goes on in the idle, which lasts as long as the tweet does.
    EXPECT_GT(chara->IdleAct().m_tweetTimer, 4.0f);
    RunSeconds(4.0f);
    EXPECT_EQ(chara->GetActMode(), eMode::Idle);
}

TEST_F(RoomChara, FurnitureOnTheCellMovesTheResidentToAFreeOne) {
    const auto chara = Resident(2, 2);
    EXPECT_FALSE(chara->CheckExistAnyOnCurrent(1)); // another floor: nothing changes
    EXPECT_FALSE(chara->CheckExistAnyOnCurrent(0));
    // The check goes by the grid, so marking the cell is enough and no furniture object is needed.
    // The same call returned false while the cell was free.
    Grid().SetGridStatus(2, 2, 1, 1, RoomDefine::GRID_STATUS_ANY, RoomDefine::HitGroupKeyBase);
    EXPECT_TRUE(chara->CheckExistAnyOnCurrent(0));
    EXPECT_EQ(chara->GetActMode(), eMode::Idle);
    EXPECT_EQ(chara->GetAStar()->GetCost(chara->GetGridPos()), RoomDefine::GRID_STATUS_EMPTY);
}

TEST_F(RoomChara, AnInterruptIsTakenWhenTheActEndsAndALockedOneIsNotCancelled) {
    RoomCharaEventReq slot;
    slot.RequestIrqCommand({.m_Command = eActionCode::Walk});
    // The slot holds one command and the latest request replaces the one before, so Stop takes the
    // place of Walk.
    slot.RequestIrqCommand({.m_Command = eActionCode::Stop, .m_Lock = true});
    slot.CancelEventCommand();
    ASSERT_TRUE(slot.IsIrqRequest());
    EXPECT_EQ(slot.GetCommand()->m_Command, eActionCode::Stop);
    // The lock guards against cancelling only, not against a new request: this unlocked Walk
    // replaces the locked Stop, and the next cancel then empties the slot.
    slot.RequestIrqCommand({.m_Command = eActionCode::Walk});
    slot.CancelEventCommand();
    EXPECT_FALSE(slot.IsIrqRequest());
    EXPECT_FALSE(slot.GetCommand());
}

TEST_F(RoomChara, AResidentLeavingTheRoomKeepsLeavingWhenAPieceLetsGoOfIt) {
    const auto chara = Resident(1, 1);
    chara->RequestIrqCommand({.m_Command = eActionCode::Erase, .m_ParamI1 = 2003});
    // The mode turns to RoomOut while the resident is still active. The release below has to come
    // in that stretch, which is why IsActive is asserted before the pause.
    ASSERT_TRUE(RunUntil([&] { return chara->GetActMode() == eMode::RoomOut; }, 400));
    ASSERT_TRUE(chara->IsActive());
    // Held still on its way out, then let go by a piece of furniture: it neither idles nor stays.
    chara->Pause();
    chara->AbortObjEventMode();
    EXPECT_EQ(chara->GetActMode(), eMode::RoomOut);
    RunFrames(1);
    EXPECT_EQ(chara->GetActMode(), eMode::RoomOut);
    // The mode goes on reading RoomOut after the resident has left, so the end of leaving shows in
    // IsActive and not in a change of mode.
    EXPECT_FALSE(chara->IsActive());
}

TEST_F(RoomChara, ATapTweetsOnTheMainFloorAndWakesOnTheSleepFloor) {
    const auto chara = Resident(1, 1);
    const IRoomObjectControll::ObjTouchState touch({});
    chara->TouchAction(eTouchStep::Begin, touch);
    // Two frames keep the press shorter than a long tap, so the release counts as a tap. The tweet
    // is only requested at the release and starts in a later frame.
    RunFrames(2);
    chara->TouchAction(eTouchStep::Drag, touch);
    chara->TouchAction(eTouchStep::End, touch);
    ASSERT_TRUE(chara->IsIrqRequest());
    EXPECT_TRUE(RunUntil([&] { return chara->GetActMode() == eMode::Tweet; }, 120));

    const auto sleeper = Resident(2, 2);
    // On floor 1 the tap sets the wake-up flag at once and posts no interrupt, so no frame has to
    // run before the checks.
    sleeper->ChangeFloor(1);
    sleeper->TouchAction(eTouchStep::Begin, touch);
    sleeper->TouchAction(eTouchStep::End, touch);
    EXPECT_TRUE(sleeper->IsWakeUpAction());
    EXPECT_FALSE(sleeper->IsIrqRequest());
    // A release without a press does nothing.
    sleeper->SetWakeUpAction(false);
    sleeper->TouchAction(eTouchStep::End, touch);
    EXPECT_FALSE(sleeper->IsWakeUpAction());
}

TEST_F(RoomChara, WithCarryingOffALongPressAsksForTheCharactersPanelOnce) {
    for (const bool pickable : {true, false}) {
        // The builder is shared by both rounds, so the first round's command would otherwise be
        // counted in the second.
        builder->sent.clear();
        const auto chara = Resident(1, 1);
        chara->SetManageID(31);
        chara->SetIsPickable(pickable);
        const IRoomObjectControll::ObjTouchState touch({});
        chara->TouchAction(eTouchStep::Begin, touch);
        // The hold is timed over frames, with a drag sent in each as for a finger that stays down.
        // Thirty frames go well past the moment the panel is asked for, so a repeated request
        // would show up in the count.
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames(1);
            chara->TouchAction(eTouchStep::Drag, touch);
        }
        ASSERT_EQ(builder->sent.size(), 1u) << "the press is held on, yet the panel is asked for once";
        const auto* open = dynamic_cast<const RoomComUI*>(builder->sent[0].Get());
        ASSERT_TRUE(open);
        EXPECT_EQ(open->m_OpenUI, pickable ? eRoomUICategory::CharaTouch : eRoomUICategory::CharaView);
        EXPECT_EQ(open->m_ManageID, 31);
        EXPECT_EQ(open->m_SelectHandle.Get(), chara.Get());
        chara->TouchAction(eTouchStep::End, touch);
        EXPECT_FALSE(chara->IsIrqRequest()) << "no tweet after the panel";
    }
}

// The capacity is 16 and 18 commands numbered 0 to 17 are pushed: 16 and 17 are dropped and
// nothing queued is overwritten, so index 15 holds number 15. Reading past the end gives an empty
// reference, and the queue takes commands again after a flush.
TEST(RoomComQueue, KeepsTheOrderOfPostingAndLosesWhatComesWhenFull) {
    RoomComManager queue(RoomComManager::ROOM_SCENE_CAPACITY);
    for (int i = 0; i < RoomComManager::ROOM_SCENE_CAPACITY + 2; ++i) {
        auto popup = MakeRef<RoomComActionPopup>();
        popup->m_CharaManageID = i;
        queue.PushComCommand(popup);
    }
    ASSERT_EQ(queue.GetComCommandNum(), 16);
    EXPECT_EQ(dynamic_cast<const RoomComActionPopup&>(*queue.GetComCommand(15)).m_CharaManageID, 15);
    EXPECT_FALSE(queue.GetComCommand(16));
    queue.Flush();
    EXPECT_EQ(queue.GetComCommandNum(), 0);
    queue.PushComCommand(MakeRef<RoomComEditMode>());
    EXPECT_EQ(queue.GetComCommand(0)->GetHashCode(), ToInt(eRoomComClassID::MoveEditMode));
}

TEST_F(RoomChara, AHeldResidentIsLiftedAndPutDownBesideATakenCell) {
    // Replaces the fixture's tables, in which carrying is off, before the resident exists. With it
    // off, a long press would open a panel instead of lifting.
    UseTables(true);
    EXPECT_FLOAT_EQ(RoomObjectCtrlChara::GetLongTapTime(), RoomDefine::CHARA_LONG_TAP_TIME);
    const auto chara = Resident(2, 2);
    chara->SetIsPickable(true);
    const IRoomObjectControll::ObjTouchState touch({});
    chara->TouchAction(eTouchStep::Begin, touch);
    ASSERT_TRUE(RunUntil(
        [&] {
            // The drag is sent from inside the condition, so each poll also goes on with the press
            // until the resident is lifted.
            chara->TouchAction(eTouchStep::Drag, touch);
            return chara->m_flgCharaMove;
        },
        30));
    EXPECT_EQ(chara->GetActMode(), eMode::Pic);
    ASSERT_TRUE(chara->HitMark());
    EXPECT_EQ(chara->TargetPos().x, 2);
    EXPECT_EQ(chara->TargetPos().y, 2);
    // While carried the drag keeps the touch, also when the finger leaves the resident.
    EXPECT_TRUE(chara->TouchAction(eTouchStep::Drag, touch));
    EXPECT_FALSE(chara->TouchAction(eTouchStep::RayCheck, touch));

    // The cell it was lifted from is taken while it is in the air, so the release cannot put it
    // back there and has to look for another.
    Grid().SetGridStatus(2, 2, 1, 1, RoomDefine::GRID_STATUS_ANY, RoomDefine::HitGroupKeyBase);
    chara->TouchAction(eTouchStep::End, touch);
    EXPECT_FALSE(chara->m_flgCharaMove);
    EXPECT_FALSE(chara->HitMark());
    const Vector2 cell = chara->GetGridPos();
    EXPECT_NE(cell, Vector2(2, 2));
    // With (2, 2) itself ruled out, a distance of at most 1 leaves (1, 2), (3, 2), (2, 1) and (2,
    // 3).
    EXPECT_LE(std::abs(cell.x - 2) + std::abs(cell.y - 2), 1.0f);
    // The map is indexed by x first, then y.
    EXPECT_EQ(Grid().GetGridMap()[int(cell.x)][int(cell.y)], RoomDefine::GRID_STATUS_EMPTY);
}

TEST_F(RoomChara, EachSlotSleepsInItsOwnBedInCellOrder) {
    const auto bedAt = [&](int x, int y) {
        const auto bed = RoomObjectControllCreate::SetupHandle(Node::Create("Bed"), *builder,
                                                               eRoomObjectCategory::Bedding, 4, eDir::L, x, y, 1, 1, 0)
                             .As<RoomObjectCtrlBedding>();
        const auto model = Node::Create("Bedding_4");
        Node::Create("LOC_0", model);
        bed->SetUpObjectKey(model);
        builder->AttachSortObject(bed, 0, false);
        return bed;
    };
    // The beds are added out of order on purpose. Slots go by x and then y: (1, 2), (1, 5), (3,
    // 1). Sorting by y first would put (3, 1) at the front, and the order of adding would too.
    // With three beds, slot 3 finds none.
    bedAt(3, 1);
    const auto middle = bedAt(1, 5);
    bedAt(1, 2);
    const auto chara = Resident(0, 0);
    // Gives the cell of the slot's bed, or (-1, -1), which is no cell of the grid, when the search
    // returns null.
    const auto cellOf = [&](int slot) {
        const IRoomObjectControll* bed = RoomCharaActSleep::SearchEmptyBed(*chara, slot);
        return bed ? bed->BlockData()->Pos() : Vector2(-1, -1);
    };
    EXPECT_EQ(cellOf(0), Vector2(1, 2));
    EXPECT_EQ(cellOf(1), Vector2(1, 5));
    EXPECT_EQ(cellOf(2), Vector2(3, 1));
    EXPECT_EQ(cellOf(3), Vector2(-1, -1));
    // The slot's own bed in use: no other bed is taken instead.
    middle->LinkKeyLock(true);
    EXPECT_EQ(cellOf(1), Vector2(-1, -1));
}

TEST_F(RoomChara, TheRoomScaleAndTheShadowFollowTheCardAndTheHips) {
    const auto scaleOf = [&](int charaID) {
        const auto node = Node::Create("Model");
        const auto handler = node->AddComponent<CharacterHandler>();
        CharacterSetup setup{.charaParam = MakeRef<CharacterParam>()};
        setup.charaParam->SetCharaID(charaID);
        setup.charaParam->SetViewCharaID(charaID);
        handler->SetupInInstantiate(setup);
        const auto chara = node->AddComponent<RoomObjectCtrlChara>();
        // Setup takes the scale from the card of the handler's character and puts it on the node,
        // so the handler must have its parameters before this call.
        chara->Setup(handler);
        EXPECT_FLOAT_EQ(node->LocalScale().x, chara->GetRoomsCharaScale());
        return chara->GetRoomsCharaScale();
    };
    // Card 1 has a display scale of 0, which counts as 1 and leaves the room's base of 1.31. Card
    // 2 gives 1.31 * 0.95 = 1.2445.
    EXPECT_FLOAT_EQ(scaleOf(1), 1.31f);
    EXPECT_FLOAT_EQ(scaleOf(2), 1.2445f);

    RoomShadowControll shadow;
    shadow.m_ShadowSizeKey = 0.5f;
    // The factor is 1 up to the size key of 0.5 and then falls by 1 for each 0.25 of further rise:
    // 1 - (0.625 - 0.5) / 0.25 = 0.5. It is not clamped, so a rise of 1.0 gives -1.
    const struct { float rise, factor; } cases[] = {{0.2f, 1}, {0.5f, 1}, {0.625f, 0.5f}, {0.75f, 0}, {1.0f, -1}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(shadow.Factor(c.rise), c.factor) << c.rise;
    }
}

TEST(RoomCharaActMode, NamesOfModes) {
    EXPECT_EQ(RoomCharaActMode::GetNameToMode("RoomOut"), eMode::RoomOut);
    EXPECT_EQ(RoomCharaActMode::GetNameToMode("Idle"), eMode::Idle);
    // A name that is no mode gives None and does not fail. The match is by exact case, so "idle"
    // is not "Idle".
    for (const char* none : {"Max", "None", "", "idle"}) {
        EXPECT_EQ(RoomCharaActMode::GetNameToMode(none), eMode::None) << none;
    }
}

} // namespace
