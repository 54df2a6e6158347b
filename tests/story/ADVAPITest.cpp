#include "story/ADVAPI.h"

#include "data/player/UserDataManager.h"
#include "support/GameRoot.h"
#include "support/ScriptedServer.h"
#include "system/TutorialManager.h"

namespace {

TEST(ADVAPITest, AReportRecordsTheStoryAndMovesTheTutorialOnlyWhenAccepted) {
    constexpr int STORY = 77;
    TutorialManager& tutorial = *StartGameRoot().TutorialMng();
    ScriptedServer server;
    server.RefuseOnce("player/adv/add", WWWTypes::ResultCode::DB_ERROR);
    server.Answer("player/adv/add");
    ADVAPI api;
    int calls = 0;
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

    tutorial.SetTutoarialSeq(eTutorialSeq::GachaDecided_NextIsADVGachaAfterPlay);
    EXPECT_EQ(report(), 6);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ToInt(tutorial.GetTutoarialSeq()), 6);
    EXPECT_TRUE(UserDataManager::Current().GetUserAdvData()->IsOccurredAdv(STORY));
}

} // namespace
