#include "room/event/RoomEventQue.h"
#include "room/TestBuilder.h"
#include "support/WorldTest.h"

namespace {

/// Runs a given number of passes, then leaves; may push another command on its first pass.
class Countdown : public IRoomEventCommand {
public:
    Countdown(int passes, std::vector<int>& log, int id) : m_Passes(passes), m_Log(log), m_Id(id) {}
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
    ASSERT_EQ(que.GetComCommandNum(), 2);
    EXPECT_EQ(que.GetComCommand(0), first);
    que.Update(NoBuilder());
    EXPECT_EQ(log, (std::vector<int>{1, 2, 1, 3}));
    EXPECT_EQ(que.GetComCommandNum(), 0);
}

TEST(RoomEventQue, AQueueOverItsSlotsWarnsAndKeepsEveryCommand) {
    std::vector<int> log;
    RoomEventQue que(20);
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
