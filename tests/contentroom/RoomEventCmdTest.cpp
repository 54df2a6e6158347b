/*
 * Checks the room's event commands by pushing them into a RoomEventQue and calling UpdateEventQue
 * once per frame. The first tests fix the queue's own rules with Steps, a command that only logs:
 * commands run side by side, a barrier waits for those before it, and finished ones leave. Others
 * run single commands against a small test floor, where pieces, their cells in the grid and their
 * place in the floor's sorting must change together. The last group loads shipped pieces, so its
 * commands need several frames to finish.
 */
#include "contentroom/event/RoomEventCmd.h"
#include "assets/ObjectResourceManager.h"
#include "assets/bundles/CorvelResourceManager.h"
#include "contentroom/controller/ContentRoomController.h"
#include "platform/scene/Node.h"
#include "room/TestBuilder.h"
#include "room/TestPiece.h"
#include "room/builder/RoomCacheObjectData.h"
#include "room/event/RoomEventQue.h"
#include "room/floor/IRoomFloorManager.h"
#include "room/grid/RoomDefine.h"
#include "room/grid/RoomGridState.h"
#include "room/object/RoomObjectControllCreate.h"
#include "room/object/RoomObjectMdlSprite.h"
#include "room/tables/RoomObjectListDB.h"
#include "support/ServedGame.h"
#include "support/TestTables.h"
#include "support/WorldTest.h"

namespace {

using CharacterDefine::eDir;
using C = eRoomObjectCategory;

/// Takes a given number of frames; logs its name on each step, and a `!` after its name when it finishes.
class Steps : public RoomEventCmd_Base {
public:
    Steps(std::string name, int frames, std::vector<std::string>& log, bool isBarrier = false)
        : RoomEventCmd_Base(isBarrier), m_Name(std::move(name)), m_Frames(frames), m_Log(log) {}

    // Set together with m_Then, which is pushed here on the first step. The queue is not owned and
    // has to outlive the command.
    RoomEventQue* m_PushInto = nullptr;
    Ref<IRoomEventCommand> m_Then;

protected:
    bool CalcRequest() override {
        if (m_Then) {
            // The exchange empties m_Then, so later steps of the same command do not push it
            // again.
            m_PushInto->PushComCommand(std::exchange(m_Then, {}));
        }
        // Counted down before the test: with 2 frames the first step logs the name and waits, the
        // second logs it with `!` and finishes. With 1 the command finishes on its first step.
        if (--m_Frames > 0) {
            m_Log.push_back(m_Name);
            return false;
        }
        m_Log.push_back(m_Name + "!");
        return Finish();
    }

private:
    std::string m_Name;
    int m_Frames;
    // A reference, so the log has to live as long as the commands that write to it.
    std::vector<std::string>& m_Log;
};

using Log = std::vector<std::string>;

TEST(RoomEventCmd, BarriersSplitTheQueueIntoPhasesAndCommandsBetweenThemRunSideBySide) {
    struct Case {
        const char* name;
        /// Frames of each command; 0 is a barrier notification.
        std::vector<int> frames;
        std::vector<Log> perFrame;
    };
    // In the third case a takes 3 frames and b takes 2. In frame 2 b is done but a is not, so the
    // barrier c holds d back; in frame 3 a finishes and c and d follow at once.
    const std::vector<Case> cases = {
        {"three at once, then a barrier: all in one frame", {1, 1, 1, 0}, {{"a!", "b!", "c!", "d!"}}},
        {"a barrier waits for a two-frame command, then the next phase starts in that frame",
         {2, 0, 1, 0, 1},
         {{"a"}, {"a!", "b!", "c!", "d!", "e!"}}},
        {"side by side up to a barrier", {3, 2, 0, 1}, {{"a", "b"}, {"a", "b!"}, {"a!", "c!", "d!"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        Log notified;
        RoomEventQue que(200);
        char name = 'a';
        for (int frames : c.frames) {
            // Letters are given in the order of pushing, and a barrier takes one too, so the log
            // shows exactly where it let go.
            const std::string id(1, name++);
            if (frames == 0) {
                que.PushComCommand(
                    MakeRef<RoomEventCmd_Barrier>(0, Unowned([&log, id](int) { log.push_back(id + "!"); })));
            } else {
                que.PushComCommand(MakeRef<Steps>(id, frames, log));
            }
        }
        for (const Log& expected : c.perFrame) {
            // Cleared each time, so the comparison covers this frame alone and a command running
            // too early or too late shows up.
            log.clear();
            RoomEventCmd_Base::UpdateEventQue(que);
            EXPECT_EQ(log, expected);
        }
        EXPECT_EQ(que.GetComCommandNum(), 0);
    }
}

TEST(RoomEventCmd, ACommandPushedDuringTheDrainRunsInThatFrameAndAPausedOneWaits) {
    Log log;
    RoomEventQue que(200);
    const auto first = MakeRef<Steps>("a", 1, log);
    // The late command is pushed while the queue is being worked through, so it lands behind the
    // paused one.
    first->m_PushInto = &que;
    first->m_Then = MakeRef<Steps>("late", 1, log);
    const auto paused = MakeRef<Steps>("p", 1, log);
    paused->SetPause(true);
    que.PushComCommand(first);
    que.PushComCommand(paused);
    RoomEventCmd_Base::UpdateEventQue(que);
    // A paused command is passed over and does not act as a barrier: the late one behind it still
    // runs in the same update.
    EXPECT_EQ(log, (Log{"a!", "late!"}));
    // What remains is the paused command, which keeps its place until it is released.
    ASSERT_EQ(que.GetComCommandNum(), 1);
    paused->SetPause(false);
    RoomEventCmd_Base::UpdateEventQue(que);
    EXPECT_EQ(log, (Log{"a!", "late!", "p!"}));
}

TEST(RoomEventCmd, TheSmokeIsChosenByFootprintInEitherOrientation) {
    // The content room's own table.
    RoomEventCmd_ChangeObj::ChangeEffect effect{
        Node::Create("Room")->AddComponent<ContentRoomController>()->changeEffects()};
    const RoomEventCmd_ChangeObj change({}, false, nullptr, {}, {}, {}, {}, true, false, effect, {});
    // 2 by 3 and 3 by 2 find the same entry, because the table is searched by the shorter and the
    // longer side and not by x and y.
    for (auto [x, y] : {std::pair{2, 3}, {3, 2}}) {
        const RoomObjChangeEffect* found = change.SearchEffect(x, y);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->sizeMinXorY(), 2);
        EXPECT_EQ(found->sizeMaxXorY(), 3);
    }
    EXPECT_FLOAT_EQ(change.SearchEffect(3, 3)->scaleMinXorY(), 0.75f);
    // There is no entry for this size and no nearest match is taken, so callers have to expect
    // null.
    EXPECT_EQ(change.SearchEffect(1, 5), nullptr);
    // Without an effect table the search gives null even for a single cell.
    const RoomEventCmd_ChangeObj plain({}, false, nullptr, {}, {}, {}, {}, true, false, std::nullopt, {});
    EXPECT_EQ(plain.SearchEffect(1, 1), nullptr);
}

TEST(RoomEventCmd, ANewPieceGrowsOvershootsDipsAndSettles) {
    using Change = RoomEventCmd_ChangeObj;
    // The curve follows a sine up to 1 at the halfway point: at 0.25 it is sin(pi/4), about 0.71.
    // It then falls to 0.9 at 0.75 and is back at 1 by the end. Times beyond 1 stay at 1, so a
    // late frame cannot change the final size.
    EXPECT_FLOAT_EQ(Change::GetScaleCurve(0), 0);
    EXPECT_FLOAT_EQ(Change::GetScaleCurve(0.25f), std::sin(0.25f * std::numbers::pi_v<float>));
    EXPECT_NEAR(Change::GetScaleCurve(0.5f), 1, 1e-6);
    EXPECT_NEAR(Change::GetScaleCurve(0.75f), 0.9f, 1e-6);
    EXPECT_FLOAT_EQ(Change::GetScaleCurve(1), 1);
    EXPECT_FLOAT_EQ(Change::GetScaleCurve(3), 1);
}

class RoomEventCmdOnAFloor : public testing::Test {
protected:
    RoomEventCmdOnAFloor() {
        builder = Node::Create("Builder")->AddComponent<TestBuilder>();
        // A floor of 8 by 6 cells; the clamping of moved pieces below is worked out from these
        // sizes.
        floor = &builder->AddFloor(8, 6, 3);
        grid = builder->GetGridStatus(0);
        cache.Initialize(builder->GetNode());
    }

    // Does both halves of placing a piece: it joins the floor's sorting and marks its cells as
    // taken. The commands under test expect to find both.
    Handle<TestPiece> Stand(int x, int y, int sx, int sy) {
        const auto piece = TestPiece::Make(float(x), float(y), sx, sy, C::Desk);
        floor->AttachSortObject(piece, piece->GetSortCompKey(), false);
        piece->UpGridState(*grid, RoomDefine::GRID_STATUS_ANY);
        return piece;
    }

    Handle<TestBuilder> builder;
    IRoomFloorManager* floor = nullptr;
    RoomGridState* grid = nullptr;
    RoomCacheObjectData cache;
};

TEST_F(RoomEventCmdOnAFloor, APieceTakenAwayFreesItsCellsAndCallsBackOnTheFirstStep) {
    const auto desk = Stand(2, 2, 2, 1);
    // A piece of 2 by 1 at (2,2) covers (2,2) and (3,2), so both cells have to be free again
    // afterwards.
    ASSERT_TRUE(grid->IsAnyGridStatus(3, 2));
    std::vector<int64_t> gone;
    RoomEventQue que(200);
    que.PushComCommand(MakeRef<RoomEventCmd_DelObj>(false, 7, &cache, floor, grid, desk,
                                                    Unowned([&](BuilderManagedId id) { gone.push_back(id); })));
    RoomEventCmd_Base::UpdateEventQue(que);
    EXPECT_EQ(gone, (std::vector<int64_t>{7}));
    EXPECT_FALSE(grid->IsAnyGridStatus(2, 2));
    EXPECT_FALSE(grid->IsAnyGridStatus(3, 2));
    EXPECT_EQ(que.GetComCommandNum(), 0);
}

TEST_F(RoomEventCmdOnAFloor, AMovedPieceIsKeptOnTheFloorAndToldWhetherItsPlaceIsFree) {
    Stand(0, 0, 2, 2);
    struct Case {
        int x, y;
        IVector2 lands;
        bool free;
    };
    // A bench of 2 by 1 may start at x = 6 at most on a floor 8 wide, so (9,-3) becomes (6,0). At
    // (5,4) it overlaps its own old cells, which must not count against it. At (1,1) it meets the
    // 2 by 2 piece: the answer is false, yet it is still put there.
    for (const Case& c : {Case{5, 4, {5, 4}, true}, Case{9, -3, {6, 0}, true}, Case{1, 1, {1, 1}, false}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const auto bench = Stand(4, 4, 2, 1);
        std::optional<bool> answer;
        RoomEventQue que(200);
        que.PushComCommand(MakeRef<RoomEventCmd_MoveObj>(false, 1, bench, std::vector{floor}, std::vector{grid},
                                                         eDir::L, c.x, c.y,
                                                         Unowned([&](BuilderManagedId, bool free) { answer = free; })));
        RoomEventCmd_Base::UpdateEventQue(que);
        // Empty until the callback has run, so this tells no answer apart from the answer false.
        ASSERT_TRUE(answer);
        EXPECT_EQ(*answer, c.free);
        EXPECT_EQ(int(bench->BlockData()->PosSpaceX()), c.lands.x);
        EXPECT_EQ(int(bench->BlockData()->PosSpaceY()), c.lands.y);
        EXPECT_TRUE(grid->IsAnyGridStatus(c.lands.x, c.lands.y)) << "it takes its new cells";
        // Frees the cells and takes the bench off the floor, so the next case can start with a new
        // one at (4,4).
        bench->UpGridState(*grid, RoomDefine::GRID_STATUS_EMPTY);
        floor->DetachObject(bench.Get());
    }
}

TEST_F(RoomEventCmdOnAFloor, APreloadOfAPieceWithNoRowAnswersFalseAtOnce) {
    // The object table is there but has no rows, so the key cannot be found and there is nothing
    // to load.
    TestTables tables(std::vector<Ref<Asset>>{MakeTable<RoomObjectListDB>("RoomObjectList", {})});
    std::optional<bool> loaded;
    RoomEventQue que(200);
    que.PushComCommand(
        MakeRef<RoomEventCmd_Preload>(false, 999999, eDir::L, false, Unowned([&](bool ok) { loaded = ok; })));
    RoomEventCmd_Base::UpdateEventQue(que);
    // An optional without a value is not equal to false, so this also requires that the callback
    // came in the single update.
    EXPECT_EQ(loaded, false);
    EXPECT_EQ(que.GetComCommandNum(), 0);
}

} // namespace

namespace {

/// The game with its shipped tables and pieces.
class ShippedPieces : public ServedGame {};

TEST_F(ShippedPieces, APreloadFetchesThePiecesBundlesAndLeavesLaterLoadsFree) {
    // A chair's model, a wall's two pictures and the background's: each a bundle of the shipped content.
    for (const int key : {100001, 1100001, 1200001}) {
        SCOPED_TRACE(key);
        std::optional<bool> loaded;
        RoomEventQue que(200);
        que.PushComCommand(
            MakeRef<RoomEventCmd_Preload>(false, key, eDir::L, false, Unowned([&](bool ok) { loaded = ok; })));
        // Real bundles take several frames to arrive, and the queue moves on only when it is
        // updated, so the condition does that on each check.
        ASSERT_TRUE(RunUntil(
            [&] {
                RoomEventCmd_Base::UpdateEventQue(que);
                return loaded.has_value();
            },
            120));
        // The wait above ends on any answer; this tells a successful load from one that was given
        // up.
        EXPECT_EQ(loaded, true);
    }
    EXPECT_TRUE(CorvelResourceManager::CanStartLoad()) << "no failed load holds the game's later loads";
}

/// A room's background stands far behind its floors; a new one, faded in over the old, stands there as well.
TEST_F(ShippedPieces, ANewBackgroundStandsWhereARoomsBackgroundStandsWhileItFadesInAndAfter) {
    // The manager has to be set up before the command asks it for the background's resources.
    ObjectResourceManager::SetUpManager(Node::Create("Builder"));
    Handle<IRoomObjectControll> made;
    RoomEventQue que(200);
    const auto swap = MakeRef<RoomEventCmd_SetBG>(Handle<RoomBuilderBase>{}, false, 1200001, false, true,
                                                  Unowned([&](Handle<IRoomObjectControll> bg) { made = bg; }));
    que.PushComCommand(swap);
    const auto until = [&](const std::function<bool()>& done) {
        return RunUntil(
            [&] {
                RoomEventCmd_Base::UpdateEventQue(que);
                return done();
            },
            120);
    };
    // Step 2 is the moment when the new background exists but its callback has not come yet, so
    // the place can be checked during the fade.
    ASSERT_TRUE(until([&] { return swap->step == 2; })) << "the background loads";
    ASSERT_TRUE(swap->newRoomObj);
    EXPECT_TRUE(IsNear(swap->newRoomObj->GetNode()->LocalPosition(), RoomObjectControllCreate::BG_PLACE))
        << "while it fades in";
    // The callback hands over the finished background after the fade, so made stays empty until
    // then. The place is checked again on the object it delivers.
    ASSERT_TRUE(until([&] { return bool(made); }));
    EXPECT_TRUE(IsNear(made->GetNode()->LocalPosition(), RoomObjectControllCreate::BG_PLACE));
}

} // namespace
