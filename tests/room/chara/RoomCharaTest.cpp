#include "character/tables/CharacterListDB.h"
#include "pack/XlsBinWriter.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "room/RoomUtility.h"
#include "room/TestBuilder.h"
#include "room/anim/RoomAnimePlay.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "room/grid/RoomDefine.h"
#include "room/grid/RoomGridState.h"
#include "room/path/AStar.h"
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
    EXPECT_TRUE(table->ReadBytes(writer.Write()));
    return table;
}

class RoomChara : public testing::Test {
protected:
    RoomChara() {
        tables.emplace(std::vector<Ref<Asset>>{MakeTable<CharacterListDB>("CharacterList", {})});
        builder = Node::Create("Builder")->AddComponent<TestBuilder>();
        builder->AddFloor(6, 6, 2);
        UseTable({{{"Idle", 0}, {"Idle", 100}}, {{"Move", 0}, {"Enjoy", 100}}});
    }
    ~RoomChara() override {
        RoomAnimePlay::SetTable(nullptr);
        Time::SetScale(1);
    }

    void UseTable(const std::vector<std::vector<std::pair<std::string, float>>>& acts) {
        RoomAnimePlay::SetTable(TagTable(acts));
    }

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
    RunSeconds(RoomDefine::CHARA_MOVE_TIME * 1.5f);
    EXPECT_EQ(chara->GetDir(), eDir::R); // the next step goes towards larger x
    EXPECT_TRUE(IsNear(chara->GetGridPos(), {1.5f, 0}, 0.05f));
    EXPECT_TRUE(IsNear(chara->GetNode()->LocalPosition(),
                       {RoomUtility::GridToTilePos(chara->GetGridPos().x, chara->GetGridPos().y).x,
                        RoomUtility::GridToTilePos(chara->GetGridPos().x, chara->GetGridPos().y).y, 0}));
    ASSERT_TRUE(RunUntil([&] { return chara->GetActMode() == eMode::Idle; }, 200));
    EXPECT_TRUE(IsNear(chara->GetGridPos(), {3, 0}));

    chara->RequestIrqCommand({.m_Command = eActionCode::Walk, .m_ParamI1 = 3, .m_ParamI2 = 2});
    RunSeconds(RoomDefine::CHARA_MOVE_TIME * 1.2f);
    EXPECT_EQ(chara->GetDir(), eDir::L); // towards larger y
}

TEST_F(RoomChara, ALongFrameWalksFourStepsAtMostAndATakenCellStopsTheWalk) {
    const auto chara = Resident(0, 0);
    chara->RequestMoveMode({5, 0});
    LongFrame(*chara, 6);
    EXPECT_TRUE(IsNear(chara->GetGridPos(), {4, 0}));

    const auto other = Resident(0, 2);
    other->RequestMoveMode({5, 2});
    RunSeconds(RoomDefine::CHARA_MOVE_TIME * 0.5f);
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
    for (const auto& command : dropped) {
        const auto chara = Resident(1, 1);
        chara->RequestIrqCommand(command);
        RunFrames(1);
        EXPECT_EQ(chara->GetActMode(), eMode::Idle) << ToInt(command.m_Command) << " " << command.m_ParamI1;
        EXPECT_FALSE(chara->IsIrqRequest());
        chara->GetNode()->Destroy();
    }
    const auto chara = Resident(1, 1);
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
    EXPECT_GE(wait, 1.0f - FRAME_SECONDS);
    EXPECT_LE(wait, 3.0f);

    chara->RequestIrqCommand({.m_Command = eActionCode::Action, .m_ParamI1 = 2});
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
    Grid().SetGridStatus(2, 2, 1, 1, RoomDefine::GRID_STATUS_ANY, RoomDefine::HitGroupKeyBase);
    EXPECT_TRUE(chara->CheckExistAnyOnCurrent(0));
    EXPECT_EQ(chara->GetActMode(), eMode::Idle);
    EXPECT_EQ(chara->GetAStar()->GetCost(chara->GetGridPos()), RoomDefine::GRID_STATUS_EMPTY);
}

TEST_F(RoomChara, AnInterruptIsTakenWhenTheActEndsAndALockedOneIsNotCancelled) {
    RoomCharaEventReq slot;
    slot.RequestIrqCommand({.m_Command = eActionCode::Walk});
    slot.RequestIrqCommand({.m_Command = eActionCode::Stop, .m_Lock = true});
    slot.CancelEventCommand();
    ASSERT_TRUE(slot.IsIrqRequest());
    EXPECT_EQ(slot.GetCommand()->m_Command, eActionCode::Stop);
    slot.RequestIrqCommand({.m_Command = eActionCode::Walk});
    slot.CancelEventCommand();
    EXPECT_FALSE(slot.IsIrqRequest());
    EXPECT_FALSE(slot.GetCommand());
}

TEST(RoomCharaActMode, NamesOfModes) {
    EXPECT_EQ(RoomCharaActMode::GetNameToMode("RoomOut"), eMode::RoomOut);
    EXPECT_EQ(RoomCharaActMode::GetNameToMode("Idle"), eMode::Idle);
    for (const char* none : {"Max", "None", "", "idle"}) {
        EXPECT_EQ(RoomCharaActMode::GetNameToMode(none), eMode::None) << none;
    }
}

} // namespace
