/*
 * Checks the order and lifetime of commands in the room's event queue. Update gives the commands
 * queued at its start one pass and drops those that have disabled themselves, while a command
 * pushed during the pass runs from the next one. Countdown records its runs in a log that the
 * tests compare, and a release command shows a wait that depends on an object.
 */
#include "room/event/RoomEventQue.h"
#include "room/TestBuilder.h"
#include "room/TestPiece.h"
#include "room/event/RoomEventCommands.h"
#include "support/WorldTest.h"

namespace {

/// Runs a given number of passes, then leaves; may push another command on its first pass.
class Countdown : public IRoomEventCommand {
public:
    // The log is held by reference, so it has to outlive the command.
    Countdown(int passes, std::vector<int>& log, int id) : m_Passes(passes), m_Log(log), m_Id(id) {}
    // Each pass uses up one count: starting from 2, the command stays enabled with 1 left and is
    // disabled at 0. The exchange empties m_Then, so the follow-up is pushed once. m_Que must be
    // set whenever m_Then is.
    void CalcRequest(RoomBuilderBase&) override {
        m_Log.push_back(m_Id);
        if (m_Then) {
            m_Que->PushComCommand(std::exchange(m_Then, {}));
        }
        m_Enable = --m_Passes > 0;
    }

    int m_Passes;
    std::vector<int>& m_Log;
    int m_Id;
    RoomEventQue* m_Que = nullptr;
    Ref<IRoomEventCommand> m_Then;
};

RoomBuilderBase& NoBuilder() {
    return *Node::Create("Builder")->AddComponent<TestBuilder>();
}

TEST(RoomEventQue, CommandsRunEachPassUntilTheyLeaveAndOnesPushedMeanwhileWaitAPass) {
    std::vector<int> log;
    RoomEventQue que(20);
    const auto first = MakeRef<Countdown>(2, log, 1);
    first->m_Que = &que;
    first->m_Then = MakeRef<Countdown>(1, log, 3);
    que.PushComCommand(first);
    que.PushComCommand(MakeRef<Countdown>(1, log, 2));
    que.Update(NoBuilder());
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    // Command 2 has left; the two are the first command, with one pass to go, and command 3, which
    // has not run yet.
    ASSERT_EQ(que.GetComCommandNum(), 2);
    EXPECT_EQ(que.GetComCommand(0), first);
    que.Update(NoBuilder());
    EXPECT_EQ(log, (std::vector<int>{1, 2, 1, 3}));
    EXPECT_EQ(que.GetComCommandNum(), 0);
}

/// The wait for a character that is let go ends on the update in which it has gone, and not before.
TEST(RoomComCharaRelease, TheWaitEndsOnTheFirstUpdateAfterTheObjectLetItselfGo) {
    struct Case {
        const char* name;
        std::function<void(TestPiece&)> leave;
        bool ends;
    };
    const std::vector<Case> cases = {
        {"still there", [](TestPiece&) {}, false},
        {"let itself go", [](TestPiece& piece) { piece.LetGo(); }, true},
        {"put away", [](TestPiece& piece) { piece.GetNode()->SetActive(false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto chara = TestPiece::Make(0, 0, 1, 1);
        RoomEventQue que(20);
        // The test keeps its own reference so that m_Target can still be read after the queue has
        // dropped the command.
        const auto release = MakeRef<RoomComCharaRelease>();
        release->m_Target = chara;
        que.PushComCommand(release);
        que.Update(NoBuilder());
        ASSERT_EQ(que.GetComCommandNum(), 1) << "it waits while the object is there";
        c.leave(*chara);
        que.Update(NoBuilder());
        EXPECT_EQ(que.GetComCommandNum(), c.ends ? 0 : 1);
        EXPECT_EQ(!release->m_Target, c.ends) << "the object is forgotten once it has gone";
    }
}

TEST(RoomEventQue, AQueueOverItsSlotsWarnsAndKeepsEveryCommand) {
    std::vector<int> log;
    RoomEventQue que(20);
    // Has to exist before the pushes, as the warning comes from them. It names 21, the count at
    // the first push beyond the 20 slots.
    CapturedLog captured;
    for (int i = 0; i < 25; ++i) {
        que.PushComCommand(MakeRef<Countdown>(1, log, i));
    }
    EXPECT_EQ(que.GetComCommandNum(), 25);
    EXPECT_TRUE(captured.Has("21 event commands"));
    que.Update(NoBuilder());
    EXPECT_EQ(log.size(), 25u);
    EXPECT_EQ(log.back(), 24);
}

} // namespace
