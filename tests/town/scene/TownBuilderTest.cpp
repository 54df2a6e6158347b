/*
 * Checks the town builder: the repair of facilities whose places conflict, its preparation, its
 * sync and event keys, and the queue of event commands it runs. The repair is a static function
 * over plain lists, so those tests need no running game; the others use a component on a served
 * game. A queued command is run by FlushEventRequest, reports through m_Enable whether it has more
 * to do, and may queue another command while it runs. The queue exists only once preparation has
 * got far enough.
 */
#include "town/world/TownBuilder.h"
#include "support/ServedGame.h"
#include "support/ServedTown.h"
#include "town/TownUtility.h"
#include "town/UserTownData.h"
#include "town/scene/TownMain.h"
#include "town/world/ITownObjectHandler.h"

namespace {

using eOpenState = UserTownObjectData::eOpenState;
// Flags or-ed onto a small number, so that a building's point can't equal the plain point of an
// area: BUF | 1 is 0x40000001 and CONTENT | 1 is 0x20000001, both distinct from 1.
constexpr int BUF = 0x40000000;
constexpr int CONTENT = 0x20000000;

/// The player's facilities and the layout that stands for them.
struct Town {
    std::vector<Ref<UserTownObjectData>> objects;
    UserTownData layout;

    // Adds an open facility to the owned list and, unless told otherwise, a layout entry that
    // refers to the same object. With inLayout false the player owns the facility but the town
    // doesn't show it. The object is returned so that a test can look at it after the repair.
    Ref<UserTownObjectData> Add(int64_t id, int objID, int point, bool inLayout = true) {
        const auto object = MakeRef<UserTownObjectData>(objID, id);
        object->SetBuildPoint(point);
        object->SetOpenState(eOpenState::Open);
        objects.push_back(object);
        if (inLayout) {
            const auto entry = MakeRef<UserTownData::BuildObjectData>(point, objID, true, 0, id, 0);
            entry->m_Object = object;
            layout.AddBuildObjectData(entry);
        }
        return object;
    }
    // The ids in layout order, so a comparison catches a wrong order as well as a missing entry.
    std::vector<int64_t> LayoutIds() const {
        std::vector<int64_t> ids;
        for (const auto& entry : layout.Buildings()) {
            ids.push_back(entry->m_ManageID);
        }
        return ids;
    }
};

// Members are initialised in order of declaration, so the served town is set up on the base
// class's server before the builder component is created.
class Builder : public ServedGame {
protected:
    ServedTown town{server};
    Handle<TownBuilder> builder = Node::Create("TownBuilder")->AddComponent<TownBuilder>();
};

} // namespace

TEST(TownBuilderRepair, AnOrderlyTownIsLeftAsItIs) {
    Town town;
    town.Add(1, 1, 1);
    town.Add(2, 100, BUF | 1);
    town.Add(3, 10001, CONTENT | 1);
    // No result means there is no change to send.
    EXPECT_FALSE(TownBuilder::CheckTownFacilities(town.objects, town.layout));
    EXPECT_EQ(town.LayoutIds(), (std::vector<int64_t>{1, 2, 3}));
}

// Parking sets the build point to -1 and the state to Non. The facility that comes first in the
// list keeps point 5; the second goes into the remove list and loses its layout entry.
TEST(TownBuilderRepair, TheLaterOfTwoOnOnePointIsParkedAndLeavesTheLayout) {
    Town town;
    town.Add(1, 1, 5);
    const auto later = town.Add(2, 1, 5);
    const auto result = TownBuilder::CheckTownFacilities(town.objects, town.layout);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->GetRemoveListNum(), 1);
    EXPECT_EQ(result->GetRemoveListAt(0), 2);
    EXPECT_EQ(result->GetChangeListNum(), 0);
    EXPECT_EQ(later->BuildPoint(), -1);
    EXPECT_EQ(later->OpenState(), eOpenState::Non);
    EXPECT_EQ(town.LayoutIds(), std::vector<int64_t>{1});
}

// The area is owned but stands nowhere, at -1, while content building 9 stands on point 3. The
// repair hands 3 to the area and parks the content building, so id 1 is reported as changed and id
// 9 as removed. The layout entry isn't dropped but rewritten with the area's ids.
TEST(TownBuilderRepair, AnAreaWithoutAPlaceTakesThatOfTheFirstContentBuilding) {
    Town town;
    const auto area = town.Add(1, 1, -1, false);
    const auto content = town.Add(9, 10002, 3);
    const auto result = TownBuilder::CheckTownFacilities(town.objects, town.layout);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->GetChangeListAt(0), 1);
    EXPECT_EQ(result->GetRemoveListAt(0), 9);
    EXPECT_EQ(area->BuildPoint(), 3);
    EXPECT_EQ(area->OpenState(), eOpenState::Open);
    EXPECT_EQ(content->BuildPoint(), -1);
    ASSERT_EQ(town.LayoutIds(), std::vector<int64_t>{1}) << "the entry now stands for the area";
    EXPECT_EQ(town.layout.GetBuildObjectDataAt(0)->m_ObjID, 1);
}

TEST(TownBuilderRepair, ABuildingWithoutItsAreaIsParkedOnTheDeviceOnly) {
    Town town;
    const auto orphan = town.Add(4, 100, BUF | 2);
    // An empty result doesn't mean that nothing was touched: the object is parked and its layout
    // entry removed here as well. A caller can't use the result to tell whether its lists changed.
    EXPECT_FALSE(TownBuilder::CheckTownFacilities(town.objects, town.layout)) << "nothing to send for it";
    EXPECT_EQ(orphan->BuildPoint(), -1);
    EXPECT_TRUE(town.LayoutIds().empty()) << "its layout entry goes too";
}

TEST_F(Builder, PreparesOnceAndIsNotPreparingBefore) {
    RunFrames(1);
    EXPECT_FALSE(builder->IsPreparing());
    EXPECT_TRUE(builder->Prepare());
    EXPECT_TRUE(builder->IsPreparing());
    EXPECT_EQ(World::TargetFrameRate(), 60);
    // A second call while the first preparation runs is refused and leaves the mode where it was.
    EXPECT_FALSE(builder->Prepare());
    EXPECT_EQ(builder->Mode(), TownBuilder::eMode::Prepare_First);
    // The frame rate is raised to 60 for the preparation. Destroying the builder midway must put
    // it back to 30, and does so within the call, before another frame runs.
    builder->Destroy();
    EXPECT_EQ(World::TargetFrameRate(), 30);
}

// Here 0 and -3 draw the next number from the counter while 7 is taken as given. The counter isn't
// moved by it, so the second drawn key is 2 and not 8.
TEST_F(Builder, SyncKeysCountUpUnlessGivenAndAnUnknownKeyIsSynced) {
    EXPECT_EQ(builder->CreateSyncKey(0), 1);
    EXPECT_EQ(builder->CreateSyncKey(7), 7);
    EXPECT_EQ(builder->CreateSyncKey(-3), 2) << "a given key leaves the count";
    EXPECT_FALSE(builder->IsActiveSyncKey(7));
    EXPECT_TRUE(builder->SetActiveSyncKey(7));
    EXPECT_TRUE(builder->IsActiveSyncKey(7));
    EXPECT_TRUE(builder->IsActiveSyncKey(99));
    // A deleted key becomes an unknown one, and unknown keys count as synced, like 99 above.
    // Something waiting on a deleted key is therefore not held up.
    builder->DelSyncKey(2);
    EXPECT_TRUE(builder->IsActiveSyncKey(2));

    builder->SetEventActeiveKey(5, false);
    // Asking has a side effect: the first query uses the key up, so the same question gets another
    // answer the second time.
    EXPECT_TRUE(builder->IsEventActiveKey(5));
    EXPECT_FALSE(builder->IsEventActiveKey(5)) << "a key serves once";
}

TEST_F(Builder, PostsCommandsToTheSceneAtOnceAndKeepsTheLastMode) {
    std::vector<int> posted;
    builder->OnEventSend() += Unowned([&](Ref<IMainComCommand> command) { posted.push_back(command->GetHashCode()); });
    // The handler has run by the time this returns; no frame passes between the call and the
    // check.
    EXPECT_TRUE(builder->StackEventQue(MakeRef<TownComUI>(false)));
    EXPECT_EQ(posted, std::vector<int>{2});
    builder->SetMainMode(2);
    EXPECT_EQ(builder->GetMode(), 2);
}

// Category 1 is night and 0 is day. The hours sit on both sides of each change, 5 and 6, then 17
// and 18, with 0 and 23 at the ends of the day.
TEST(TownBuilderTime, NightRunsFromSixInTheEveningToSixInTheMorning) {
    for (const auto& [hour, category] :
         std::vector<std::pair<int, int>>{{0, 1}, {5, 1}, {6, 0}, {17, 0}, {18, 1}, {23, 1}}) {
        EXPECT_EQ(TownBuilder::TimeCategoryOfHour(hour), category) << hour;
    }
}

TEST_F(Builder, TheSceneLevelIsNoLowerThanNought) {
    EXPECT_EQ(TownBuilder::GetSceneLevel(), 0);
}

namespace {

/// Runs a given number of steps, and queues a follower on its first when asked.
struct Steps : ITownEventCommand {
    // The log is held by reference and must outlive the command. A command starts enabled, as if
    // it still had work.
    Steps(int steps, std::vector<int>& log, int name) : left(steps), log(log), name(name) { m_Enable = true; }
    // Logs its name, queues the follower and counts down. The follower is moved out, so a later
    // step doesn't queue it again. With two steps the first call leaves 1 and stays enabled, and
    // the second leaves 0 and disables the command.
    bool CalcRequest(TownBuilder& builder) override {
        log.push_back(name);
        if (follower) {
            builder.BuildRequest(std::move(follower));
        }
        m_Enable = --left > 0;
        return m_Enable;
    }
    int left;
    std::vector<int>& log;
    int name;
    Ref<ITownEventCommand> follower;
};

} // namespace

TEST(TownEventQue, AFullQueueDropsAndAFlushKeepsTheUnfinishedInOrder) {
    std::vector<int> log;
    TownEventQue queue(60);
    for (int i = 0; i < 61; ++i) {
        queue.PushComCommand(MakeRef<Steps>(1, log, i));
    }
    EXPECT_EQ(queue.GetComCommandNum(), 60) << "the 61st is dropped";
    // Flush drops finished commands without running any. Had it run these one-step commands, each
    // would have disabled itself.
    queue.Flush();
    EXPECT_EQ(queue.GetComCommandNum(), 60) << "all are still enabled";

    struct Case {
        std::vector<bool> enabled;
        std::vector<int> left;
    };
    // Each case gives the enabled flags and the names that should remain. From true, false, true,
    // false the commands 0 and 2 stay, closed up in their old order.
    for (const Case& c :
         {Case{{true, false, true, false}, {0, 2}}, Case{{false, false}, {}}, Case{{true, true}, {0, 1}}}) {
        TownEventQue four(60);
        for (int i = 0; i < Count(c.enabled); ++i) {
            const auto command = MakeRef<Steps>(1, log, i);
            command->m_Enable = c.enabled[i];
            four.PushComCommand(command);
        }
        four.Flush();
        std::vector<int> left;
        for (int i = 0; i < four.GetComCommandNum(); ++i) {
            left.push_back(static_cast<const Steps&>(*four.GetComCommand(i)).name);
        }
        EXPECT_EQ(left, c.left);
    }
}

TEST_F(Builder, ACommandQueuedDuringAFlushRunsOnTheNextFrameEvenWhenItIsAlreadyFinished) {
    RunFrames(1);
    ASSERT_TRUE(builder->Prepare());
    // The queue is optional and may not be there straight after Prepare, so the test waits for it
    // before queueing anything.
    ASSERT_TRUE(RunUntil([&] { return builder->EventQue().has_value(); }, 6000));
    std::vector<int> log;
    const auto first = MakeRef<Steps>(2, log, 1);
    const auto follower = MakeRef<Steps>(1, log, 2);
    // The follower is finished before it has run once. If the flush during which it was queued
    // threw out disabled commands without regard to that, it would be lost.
    follower->m_Enable = false;
    first->follower = follower;
    builder->BuildRequest(first);
    // The first flush runs only the first command, which queues the follower. The second runs the
    // first command's last step and then the follower, giving 1, 1, 2, and both leave the queue.
    builder->FlushEventRequest();
    EXPECT_EQ(log, std::vector<int>{1});
    builder->FlushEventRequest();
    EXPECT_EQ(log, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(builder->EventQue()->GetComCommandNum(), 0);
}

// The scene is in its home step but has no home screen yet, so the builder doesn't count itself as
// in the home step and touch stays enabled for all three categories.
TEST_F(Builder, TheHomeStepHoldsNoTouchBackUntilTheSceneHasItsHomeScreen) {
    using eResCategory = TownUtility::eResCategory;
    const Handle<TownMain> scene = Node::Create("Town")->AddComponent<TownMain>();
    builder->SetOwner(scene);
    scene->ChangeStep(TownMain::eStep::Home);
    ASSERT_TRUE(scene->IsHomeStep());
    ASSERT_FALSE(scene->GetHomeUI());
    EXPECT_FALSE(builder->IsHomeStep());
    for (const eResCategory category : {eResCategory::Buf, eResCategory::Content, eResCategory::BufFree}) {
        const auto handler = ITownObjectHandler::CreateHandler(Node::Create("Point"), category, builder);
        EXPECT_TRUE(builder->IsEnableTouchInHomeStep(handler)) << ToInt(category);
    }
}
