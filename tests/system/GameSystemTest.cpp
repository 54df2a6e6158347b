#include "support/GameRoot.h"
#include "system/GameGlobalParameter.h"

TEST(GameSystem, QueuesEachAdvertisementOnce) {
    GameSystem& game = StartGameRoot();
    for (const char* movie : {"first", "second"}) {
        game.AddUnplayedGachaAdvertise(MakeRef<GameSystem::UnplayedGachaAdvertise>(7, movie, DateTime(), DateTime()));
    }
    game.RemoveUnplayedGachaAdvertise(-1);
    EXPECT_EQ(game.GetUnplayedGachaAdvertiseAt(0)->m_MovieName, "first");
    EXPECT_FALSE(game.GetUnplayedGachaAdvertiseAt(1) || game.GetUnplayedGachaAdvertiseAt(-1));
}

TEST(GameGlobalParameter, ResetSparesWhatTheTitleAndTheMenuStillNeed) {
    GameGlobalParameter param;
    param.SetIsRequestedReturnTitle(true);
    param.SetAdvParam(3, eSceneID::Menu, true);
    param.Reset();
    EXPECT_TRUE(param.IsRequestedReturnTitle());
    EXPECT_EQ(param.AdvToNextSceneID(), eSceneID::Town);
}
