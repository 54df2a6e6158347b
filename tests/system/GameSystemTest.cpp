/*
 * Checks the game's root object and parts it hands out: the advertisement queue, a start without
 * worker threads, the unlock sequence, the menu character and the server time. Each test starts
 * its own root, except the one for the global parameters, which needs only a plain object. Work
 * that is spread over frames, such as an unload, is given a limited number of them before its
 * result is read.
 */
#include "platform/core/Threads.h"
#include "support/GameRoot.h"
#include "system/GameGlobalParameter.h"
#include "system/Unlock.h"
#include "ui/framework/UIInputBlock.h"

TEST(GameSystem, QueuesEachAdvertisementOnce) {
    GameSystem& game = StartGameRoot();
    for (const char* movie : {"first", "second"}) {
        // Both entries carry 7 and differ only in their movie. The second is dropped, so index 1
        // is empty below.
        game.AddUnplayedGachaAdvertise(MakeRef<GameSystem::UnplayedGachaAdvertise>(7, movie, DateTime(), DateTime()));
    }
    // Removing -1 takes nothing out of the queue, and the getter gives an empty result below zero
    // and past the end.
    game.RemoveUnplayedGachaAdvertise(-1);
    EXPECT_EQ(game.GetUnplayedGachaAdvertiseAt(0)->m_MovieName, "first");
    EXPECT_FALSE(game.GetUnplayedGachaAdvertiseAt(1) || game.GetUnplayedGachaAdvertiseAt(-1));
}

// A system with no thread to give: the root object prepares all the same, and its job queue runs each job on the
// thread that queues it. Its start had failed on the workers that it could not start.
TEST(GameSystem, PreparesWhenTheSystemHasNoThreadToGive) {
    // Made before the root starts, so that the warning about the missing workers is collected here
    // and does not fail the test.
    const CapturedLog log;
    // Has to precede the start, in which the job queue asks for its workers. The refusals are set
    // back to 0 right after it, so that later tests get their threads.
    Threads::RefuseNext(std::numeric_limits<int>::max());
    GameSystem& game = StartGameRoot();
    Threads::RefuseNext(0);
    EXPECT_TRUE(game.IsAvailable()) << "prepared, as the title prepares it";
    EXPECT_TRUE(log.Has("The job queue works with 0 of its 2 workers")) << log.Text();
    EXPECT_FALSE(log.Has("GameSystem on GameRoot")) << log.Text();
}

TEST(GameGlobalParameter, ResetSparesWhatTheTitleAndTheMenuStillNeed) {
    GameGlobalParameter param;
    // Everything is set to something other than its default first, so a value that Reset misses,
    // or one that it clears by mistake, shows below.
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
    // The second round begins where the first one ended, which also shows that a finished sequence
    // can be played again.
    for (const auto start : {Unlock::eStartPoint::CharaADV, Unlock::eStartPoint::CharaQuestUnlock}) {
        unlock.Play(start, true, false);
        EXPECT_TRUE(UIInputBlock::IsGloballyBlocked());
        ASSERT_TRUE(RunUntil([&] { return !unlock.IsPlaying(); }, 30));
        EXPECT_EQ(unlock.GetResult(), Unlock::eResult::Success);
        EXPECT_FALSE(UIInputBlock::IsGloballyBlocked());
    }

    // A start point that the sequence does not handle: it does not play and has no result, but the
    // input block raised by Play stays until the reset for the title lifts it.
    unlock.Play(static_cast<Unlock::eStartPoint>(3), true, false);
    RunFrames(2);
    EXPECT_FALSE(unlock.IsPlaying());
    EXPECT_EQ(unlock.GetResult(), Unlock::eResult::None);
    EXPECT_TRUE(UIInputBlock::IsGloballyBlocked());
    unlock.ForceResetOnReturnTitle();
    EXPECT_FALSE(UIInputBlock::IsGloballyBlocked());
}

TEST(GameSystem, KeepsOneMenuCharacterOutOfSight) {
    GameSystem& game = StartGameRoot();
    const Handle<Node> stage = Node::Create("Stage");
    // Prepared twice under one parent: the second character has to take the place of the first, as
    // a single child is expected.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(game.PrepareCharaHndlForMenu(10100, stage));
        RunFrames(2);
    }
    ASSERT_EQ(stage->ChildCount(), 1);
    EXPECT_EQ(stage->Children().front()->Name(), "CHARA_MENU");
    // The height of 10000 is what keeps the character out of the picture.
    EXPECT_EQ(stage->Children().front()->Position().y, 10000);
    game.DestroyCharaHndlForMenu();
    RunFrames(1);
    EXPECT_EQ(stage->ChildCount(), 0);
    EXPECT_FALSE(game.CharaHndlForMenu());
}

TEST(GameSystem, AnUnloadAskedTwiceIsWaitedForOnceAndTheServerRangeIsInclusive) {
    GameSystem& game = StartGameRoot();
    game.RequesetUnloadUnusedAssets();
    // The second request joins the first, and one wait of at most 10 frames covers both.
    game.RequesetUnloadUnusedAssets();
    EXPECT_FALSE(game.IsCompleteUnloadUnusedAssets());
    EXPECT_TRUE(RunUntil([&] { return game.IsCompleteUnloadUnusedAssets(); }, 10));

    const DateTime now = game.ServerTime();
    // A range that starts and ends at the present moment contains it only if both ends count.
    EXPECT_TRUE(game.IsInRangeServerTime(now, now));
    EXPECT_FALSE(game.IsInRangeServerTime(now.AddSeconds(1), now.AddSeconds(2)));
    // Neither room is loaded, so there is nobody to tell.
    game.SetRoomActionScriptPlaySoundFlg(1, true);
}
