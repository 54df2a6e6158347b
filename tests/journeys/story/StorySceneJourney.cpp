/*
 * Plays stories in a running game and checks which scene follows, what is saved, what is heard and
 * in which frame a row advances. Where a test hands a story over itself, it starts the game root,
 * sets the story's ID and next scene on the global parameter, and only then loads ADV. The tests
 * change the tables, records and installed files that the game itself reads, so each change has to
 * come before the step that looks at it.
 */
#include "assets/sound/MediaFileInstaller.h"
#include "comic/tables/MoviePlayListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "data/save/OfflineSaveData.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/Mixer.h"
#include "platform/scene/Scene.h"
#include "story/player/ADVMain.h"
#include "story/player/ADVPlayer.h"
#include "story/stage/ADVSoundManager.h"
#include "story/tables/ADVListDB.h"
#include "support/GameRoot.h"
#include "support/StoryJourney.h"
#include "system/GameGlobalParameter.h"

#include <filesystem>

namespace {

constexpr int LETTER_STORY = 9900001;
constexpr int TIMING_STORY = 9900010;

class StorySceneJourney : public testing::Test {
protected:
    /// Skips the story, and gives the scene that is chosen after it.
    eSceneID Skip() {
        const Handle<ADVMain> scene = World::FindComponent<ADVMain>();
        game.Player().SkipScript();
        game.WaitUntil("a next scene", [&] { return scene->NextTransitSceneID() != eSceneID::None; });
        return scene->NextTransitSceneID();
    }

    // Adds a row to the live table, hence the cast. Call it after the story has started and before
    // Skip, which waits for the choice that the row affects.
    static void PairWithMovie(int advID) {
        const_cast<MoviePlayListDB&>(DatabaseManager::Current().GetMoviePlayListDB())
            .m_Params.push_back({"mv_prologue", advID, 0});
    }

    StoryJourney game;
};

TEST_F(StorySceneJourney, AFirstReadIsSavedAndLeadsToItsMovie) {
    game.StartStory(LETTER_STORY);
    PairWithMovie(LETTER_STORY);
    EXPECT_EQ(Skip(), eSceneID::MoviePlay);
    EXPECT_EQ(game.Root().GlobalParam()->MoviePlayFileNameWithoutExt(), "mv_prologue");
    EXPECT_EQ(game.Root().GlobalParam()->MoviePlayToNextSceneID(), eSceneID::Title);
    // The records are loaded afresh, so that the check sees what reached the save and not what the
    // game still holds in memory.
    OfflineSaveData::Inst()->Reset();
    OfflineSaveData::Inst()->Load();
    EXPECT_TRUE(OfflineSaveData::Inst()->GetUserAdvData()->IsOccurredAdv(LETTER_STORY));
}

TEST_F(StorySceneJourney, AReplayShowsNoMovie) {
    game.StartStory(LETTER_STORY);
    PairWithMovie(LETTER_STORY);
    // The movie stays paired, so Title can only come from the story counting as read. It is marked
    // after the start, which works as long as the record is consulted when the story ends.
    UserDataManager::Current().GetUserAdvData()->AddOccurredAdvID(LETTER_STORY);
    EXPECT_EQ(Skip(), eSceneID::Title);
}

/// tests/content/stories/test_commands.story, voiced in full by Voice_Fumi: whether a line's full voice is heard, with
/// or without the sheet's wave file installed.
bool IsVoicedInFull(bool hasWaves) {
    StoryJourney game;
    StartGameRoot().GlobalParam()->SetAdvParam(9900002, eSceneID::Title, false);
    // Gone from the folder behind the game's back, after the start read the sheet ahead: only a look at the folder
    // tells.
    if (!hasWaves) {
        // The removal succeeds only if the file was there, which also proves that the start had
        // installed it.
        EXPECT_TRUE(std::filesystem::remove(MediaFileInstaller::GetDestPath("Voice_Fumi.wbk")));
    }
    Scenes::Load("ADV");
    game.WaitForScene("ADV");
    game.WaitUntil("the story to play", [&] { return game.Player().IsPlay(); });
    // Drops the cues started so far, so that a voice_003 found below comes from this call alone.
    AudioEngine::Get().TakeStartedCues();
    game.Player().GetSoundManager()->PlayVOICEFullVoice("voice_003", true);
    return Contains(AudioEngine::Get().TakeStartedCues(), "voice_003");
}

TEST(StoryFullVoiceJourney, AStoryIsVoicedInFullWithBothFilesOfItsSheet) {
    EXPECT_TRUE(IsVoicedInFull(true));
}

TEST(StoryFullVoiceJourney, AStoryWhoseSheetLacksItsWaveFileIsNotVoicedInFull) {
    EXPECT_FALSE(IsVoicedInFull(false));
}

TEST_F(StorySceneJourney, AStoryThatCannotBeLoadedEndsInTheErrorWindow) {
    // Menu is handed over as the next scene, yet the test ends at the title: a failed load does
    // not follow the hand-over.
    StartGameRoot().GlobalParam()->SetAdvParam(12345, eSceneID::Menu, false);
    Scenes::Load("ADV");
    EXPECT_THAT(game.AnswerMessage(), testing::HasSubstr("通信エラーが発生しました。"));
    game.WaitForTitle();
}

TEST_F(StorySceneJourney, RowsResumeInTheFrameAfterAWaitAndNovelTextComesAtItsPace) {
    game.StartStory(TIMING_STORY);
    game.ReadTo("start");
    game.Player().Tap();
    game.RunFrames();
    const int waitingAt = game.Player().GetCurrentCommandIdx();
    // If the waiting row is 7, the index is still 7 after these 15 frames and 8 after one more; a
    // wait one frame shorter or longer fails.
    game.RunFrames(15);
    EXPECT_EQ(game.Player().GetCurrentCommandIdx(), waitingAt);
    game.RunFrames();
    EXPECT_EQ(game.Player().GetCurrentCommandIdx(), waitingAt + 1);

    game.RunFrames(4);
    // The two checks bound the pace from both sides: six characters are out after four frames, the
    // seventh is not. The tap then shows all ten without another frame.
    EXPECT_TRUE(game.ShowsText("012345"));
    EXPECT_FALSE(game.ShowsText("0123456"));
    game.Player().Tap();
    EXPECT_TRUE(game.ShowsText("0123456789"));
    // The last row's line is still to be tapped away.
    game.RunSeconds(1);
    EXPECT_FALSE(game.Player().IsEnd());
    game.Player().Tap();
    game.RunFrames();
    EXPECT_TRUE(game.Player().IsEnd());
}

TEST_F(StorySceneJourney, EveryShippedStoryPlaysToItsEndAndLeavesSilence) {
    constexpr int FIRST_TEST_STORY = 9900000;
    constexpr int TEN_MINUTES = 18'000;
    GameGlobalParameter& handOver = *StartGameRoot().GlobalParam();
    // An empty Title gives every story a place to end without loading the real scene.
    Scenes::Define("Title", []() -> Result<std::vector<Handle<Node>>> { return std::vector<Handle<Node>>(); });
    // Loops over a copy of the rows, so that the reference to the current story outlives any
    // change to the table during play.
    for (const ADVListDB_Param& story : std::vector(DatabaseManager::Current().GetADVListDB().m_Params)) {
        if (story.m_ScriptName.empty() || story.m_AdvID >= FIRST_TEST_STORY) {
            continue;
        }
        SCOPED_TRACE(story.m_ScriptName);
        // As a replay, so that no movie follows.
        UserDataManager::Current().GetUserAdvData()->AddOccurredAdvID(story.m_AdvID);
        handOver.SetAdvParam(story.m_AdvID, eSceneID::Title, false);
        Scenes::Load("ADV");
        game.WaitForScene("ADV");
        game.WaitUntil("the story to play", [&] { return game.Player().IsPlay(); });
        game.Player().EnableAuto(true, false);
        game.WaitUntil(
            "its end", [&] { return game.Player().IsEnd(); }, TEN_MINUTES);
        // Without this wait the next round could take the ending story's scene and player for its
        // own.
        game.WaitForScene("Title");
        game.RunSeconds(3);
        EXPECT_THAT(Mixer::Main().SoundingCues("BGM"), testing::IsEmpty());
    }
}

} // namespace
