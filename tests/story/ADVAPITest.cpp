/*
 * Sends story reports through Request_AdvAdd to a scripted server and checks what the client keeps
 * from the outcome: the callback count, the tutorial sequence and the story's occurred flag. The
 * server's replies are set before the request is made, and frames must run afterwards before
 * results are read. Together the two tests cover a refusal followed by an acceptance, and a
 * refusal that ends in an error window.
 */
#include "story/ADVAPI.h"

#include "data/player/UserDataManager.h"
#include "net/ResultCode.h"
#include "support/GameRoot.h"
#include "support/ScriptedServer.h"
#include "system/TutorialManager.h"
#include "ui/framework/CommonMessageWindow.h"

namespace {

TEST(ADVAPITest, AReportRecordsTheStoryAndMovesTheTutorialOnlyWhenAccepted) {
    constexpr int STORY = 77;
    TutorialManager& tutorial = *StartGameRoot().TutorialMng();
    ScriptedServer server;
    // The refusal serves one request, so the first report meets DB_ERROR and the second gets the
    // plain answer set below.
    server.RefuseOnce("player/adv/add", WWWTypes::ResultCode::DB_ERROR);
    server.Answer("player/adv/add");
    ADVAPI api;
    int calls = 0;
    // Returns the stepCode that the client sent, so it has a value for a refused report too. Five
    // frames give the reply time to arrive before the counter and records are read.
    const auto report = [&] {
        api.Request_AdvAdd(STORY, Unowned([&] { ++calls; }), false);
        for (int frame = 0; frame < 5; ++frame) {
            World::RunFrame(Time::FIXED_STEP);
        }
        return server.Last("player/adv/add")["stepCode"].AsInt();
    };

    EXPECT_EQ(report(), 0);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(UserDataManager::Current().GetUserAdvData()->IsOccurredAdv(STORY));

    // With this sequence set, the report carries 6 where the earlier one carried 0, and the
    // accepted report leaves the tutorial at 6.
    tutorial.SetTutoarialSeq(eTutorialSeq::GachaDecided_NextIsADVGachaAfterPlay);
    EXPECT_EQ(report(), 6);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ToInt(tutorial.GetTutoarialSeq()), 6);
    EXPECT_TRUE(UserDataManager::Current().GetUserAdvData()->IsOccurredAdv(STORY));
}

// A refusal that the server layer leaves to the report: its own error window, and nothing of a success.
TEST(ADVAPITest, AReportRefusedForItsOwnReasonIsToldAndNeitherRecordsNorCallsBack) {
    constexpr int STORY = 78;
    GameSystem& game = StartGameRoot();
    TutorialManager& tutorial = *game.TutorialMng();
    tutorial.SetTutoarialSeq(eTutorialSeq::GachaDecided_NextIsADVGachaAfterPlay);
    ScriptedServer server;
    server.RefuseOnce("player/adv/add", WWWTypes::ResultCode::ITEM_IS_SHORT);
    ADVAPI api;
    int calls = 0;
    api.Request_AdvAdd(STORY, Unowned([&] { ++calls; }), false);
    RunFrames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tutorial.GetTutoarialSeq(), eTutorialSeq::GachaDecided_NextIsADVGachaAfterPlay);
    EXPECT_FALSE(UserDataManager::Current().GetUserAdvData()->IsOccurredAdv(STORY));
    const auto& windows = game.CmnMsgWindow()->WindowList();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows.front().m_TitleText, "通信エラー");
    EXPECT_EQ(windows.front().m_Text, ResultExtension::ToMessageString(WWWTypes::ResultCode::ITEM_IS_SHORT));
}

} // namespace
