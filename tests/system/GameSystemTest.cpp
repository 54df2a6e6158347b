#include "support/GameRoot.h"
#include "system/GameGlobalParameter.h"
#include "system/Unlock.h"
#include "ui/framework/UIInputBlock.h"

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
    param.SetIsMenuUserInfoStart(true);
    param.SetIsMenuLibraryOPMovieStart(true);
    param.SetIsMenuFriendStart(true);
    param.SetAdvParam(3, eSceneID::Menu, true);
    param.SetRoomPlayerID(12);
    param.Reset();
    EXPECT_TRUE(param.IsRequestedReturnTitle() && param.IsMenuUserInfoStart() && param.IsMenuLibraryOPMovieStart());
    EXPECT_FALSE(param.IsMenuFriendStart() || param.AdvOnlyQuest());
    EXPECT_EQ(param.AdvToNextSceneID(), eSceneID::Town);
    EXPECT_EQ(param.AdvID(), -1);
    EXPECT_EQ(param.RoomPlayerID(), -1);
}

TEST(Unlock, WithNothingToTellItEndsAtOnceAndAnUnknownStartOnlyBlocks) {
    GameSystem& game = StartGameRoot();
    Unlock& unlock = *game.GetUnlock();
    for (const auto start : {Unlock::eStartPoint::CharaADV, Unlock::eStartPoint::CharaQuestUnlock}) {
        unlock.Play(start, true, false);
        EXPECT_TRUE(UIInputBlock::IsGloballyBlocked());
        ASSERT_TRUE(RunUntil([&] { return !unlock.IsPlaying(); }, 30));
        EXPECT_EQ(unlock.GetResult(), Unlock::eResult::Success);
        EXPECT_FALSE(UIInputBlock::IsGloballyBlocked());
    }

    unlock.Play(static_cast<Unlock::eStartPoint>(3), true, false);
    RunFrames(2);
    EXPECT_FALSE(unlock.IsPlaying());
    EXPECT_EQ(unlock.GetResult(), Unlock::eResult::None);
    EXPECT_TRUE(UIInputBlock::IsGloballyBlocked());
    unlock.ForceResetOnReturnTitle();
    EXPECT_FALSE(UIInputBlock::IsGloballyBlocked());
}
