/*
 * Checks ContentRoomController together with a UnitRoomBuilder on the same node: the time zones of
 * the day, the search for free cells, the messages that hide and show the screen, and the limits
 * on members. The clock is the game's server time, which the tests set through At. The fixture's
 * builder has one floor of 4 by 3 cells; the test of nightfall makes its own pair without floors
 * and runs Setup on it.
 */
#include "contentroom/controller/ContentRoomController.h"
#include "contentroom/builder/UnitRoomBuilder.h"
#include "platform/scene/Node.h"
#include "room/grid/RoomDefine.h"
#include "room/grid/RoomGridState.h"
#include "support/ServedGame.h"

namespace {

using Zone = ContentRoomController::eTimeZone;

class ContentRoomControl : public ServedGame {
protected:
    ContentRoomControl() {
        const auto node = Node::Create("ContentRoom");
        builder = node->AddComponent<UnitRoomBuilder>();
        // The size is given before the frame runs below, and the grid test later relies on a floor
        // 4 cells wide and 3 deep.
        builder->m_FloorCategory = {RoomFloorCateory{.m_SizeX = 4, .m_SizeY = 3, .m_SizeZ = 2}};
        controller = node->AddComponent<ContentRoomController>();
        controller->m_RoomBuilder = builder;
        RunFrames(1);
    }

    void At(int hour, int minute) { game.SetServerTime(DateTime(2024, 4, 10, hour, minute)); }

    Handle<UnitRoomBuilder> builder;
    Handle<ContentRoomController> controller;
};

TEST_F(ContentRoomControl, TheDayHasThreeZonesAndTheCharactersSleepFromTenAtNight) {
    struct Case {
        int hour, minute;
        Zone zone;
        bool awake;
    };
    // The cases stand on both sides of each border. Evening runs on past midnight until 5:59, so
    // the zone alone does not tell whether the characters are awake: 21:59 and 22:00 are both
    // Evening, but only the first is waking time.
    for (const Case& c :
         {Case{5, 59, Zone::Evening, false}, Case{6, 0, Zone::Morning, true}, Case{12, 59, Zone::Morning, true},
          Case{13, 0, Zone::AfterNoon, true}, Case{17, 59, Zone::AfterNoon, true}, Case{18, 0, Zone::Evening, true},
          Case{21, 59, Zone::Evening, true}, Case{22, 0, Zone::Evening, false}}) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        At(c.hour, c.minute);
        EXPECT_EQ(controller->GetNowTimeZone(), c.zone);
        EXPECT_EQ(controller->IsNowWakeupTime(), c.awake);
    }
}

TEST_F(ContentRoomControl, ATimeOfDayIsClampedToTheDay) {
    // Hour and minute are clamped one by one: 25 becomes 23 and -3 becomes 0, which gives 1380
    // minutes.
    ContentRoomController::ScheduleTime time(25, -3);
    EXPECT_EQ(time.GetTotalMinute(), 23 * 60);
    // 435 minutes are split again into 7 hours and 15 minutes.
    time.SetTotalMinute(6 * 60 + 75);
    EXPECT_EQ(time.hour(), 7);
    EXPECT_EQ(time.minute(), 15);
    EXPECT_EQ(ContentRoomController::ScheduleTime::GetTotalMinuteMax(), 1439);
}

TEST_F(ContentRoomControl, CrossingSixInTheEveningTurnsTheRoomToNight) {
    // The time has to be set before Setup, so that the room starts by day and the later change is
    // a real crossing.
    At(17, 59);
    // A room of no floors, which is ready at once.
    const auto node = Node::Create("Bare");
    const auto bare = node->AddComponent<UnitRoomBuilder>();
    const auto owner = node->AddComponent<ContentRoomController>();
    owner->m_RoomBuilder = bare;
    owner->Setup();
    ASSERT_TRUE(RunUntil([&] { return owner->isAvailable(); }, 60));
    EXPECT_FALSE(bare->isNight());
    EXPECT_EQ(owner->dummyObjResId(), 201028);
    At(18, 0);
    // A single frame is enough for the controller to notice the new zone and pass it to the
    // builder.
    RunFrames(1);
    EXPECT_TRUE(bare->isNight());
    EXPECT_EQ(owner->timeZoneHistory(), Zone::Evening);
}

TEST_F(ContentRoomControl, FreeCellsAreFoundAroundWhatStandsOnTheFloor) {
    // . . # .
    // . # . .      (y grows downward here; x to the right)
    // . . # .
    RoomGridState& grid = *builder->GetGridStatus(0);
    for (IVector2 cell : {IVector2{2, 0}, IVector2{1, 1}, IVector2{2, 2}}) {
        grid.SetGridStatus(cell.x, cell.y, 1, 1, RoomDefine::GRID_STATUS_ANY, RoomDefine::HitGroupKeyBase);
    }
    // Steps go to the four direct neighbours only. A diagonal step from (1,0) would reach (2,1),
    // which is free but shut in by the three taken cells and the column to its right. The list
    // runs outward from the start.
    const std::vector<IVector2> reachable = controller->GetEmptyGridList(0, 0);
    EXPECT_EQ(reachable, (std::vector<IVector2>{{0, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 2}}))
        << "the cells walled off to the right are out of reach";
    EXPECT_TRUE(controller->GetEmptyGridList(1, 1).empty()) << "a taken start reaches nothing";

    EXPECT_EQ(controller->SearchEmptyGrid(0, 0, {}), (IVector2{0, 0}));
    EXPECT_EQ(controller->SearchEmptyGrid(0, 0, {{0, 0}}), (IVector2{1, 0}));
    // (1,0) is free as well, so the result also fixes the order in which neighbours are tried:
    // left before up.
    EXPECT_EQ(controller->SearchEmptyGrid(1, 1, {}), (IVector2{0, 1})) << "the first free neighbour";
    EXPECT_EQ(controller->SearchEmptyGrid(9, 9, {}), (IVector2{9, 9})) << "off the floor, the start itself";
}

TEST_F(ContentRoomControl, ACarriedCharacterHidesTheScreenAndPuttingItDownShowsIt) {
    std::vector<std::string> calls;
    controller->callback_HideUI(Unowned([&] { calls.push_back("hide"); }));
    controller->callback_ShowUI(Unowned([&] { calls.push_back("show"); }));
    // Setup makes the controller the owner that receives the builder's actions. The two messages
    // below then reach the callbacks directly, with no frame run in between.
    EXPECT_TRUE(builder->Setup(controller.Get(), 5));
    builder->SendActionToOwner(MakeRef<UnitRoomComHideUI>());
    builder->SendActionToOwner(MakeRef<UnitRoomComShowUI>());
    EXPECT_EQ(calls, (std::vector<std::string>{"hide", "show"}));
}

TEST_F(ContentRoomControl, SlotsAboveTheFifthOrNoneAtAllDoNothing) {
    using RoomChara = ContentRoomController::RoomChara;
    EXPECT_FALSE(controller->SetRoomChara({}, {}, 1));
    // One member more than the five slots, so the whole call is refused.
    const std::vector<RoomChara> six = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}};
    EXPECT_FALSE(controller->SetRoomChara(six, {}, 1));
}

} // namespace
