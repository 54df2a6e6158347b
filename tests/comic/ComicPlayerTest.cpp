/*
 * Plays a small test comic in the running game and checks how the player treats taps, waits, panel
 * jumps, sounds, effects and the end of the story. Most tests share a fixture that brings the game
 * to the loaded comic; they then either let the script run to a known command or hand single
 * commands to a parser working on the live player. Time passes only as a test runs frames, so what
 * holds right after a call and what holds a frame later are checked apart. The closing tests set
 * up their own game, because they need a quest comic or a spoiled script file.
 */
#include "comic/player/ComicPlayer.h"
#include "assets/bundles/AssetBundleNameUtility.h"
#include "assets/bundles/Utility.h"
#include "comic/ComicDBManager.h"
#include "comic/ComicMain.h"
#include "comic/stage/ComicCell.h"
#include "comic/stage/ComicSprite.h"
#include "data/player/UserDataManager.h"
#include "engine/effects/EffectHandler.h"
#include "engine/effects/EffectManager.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/Mixer.h"
#include "platform/device/Files.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "support/GameRoot.h"
#include "support/StoryJourney.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"

namespace {

using Wait = ComicPlayer::eWaitFlagType;
using Curve = eComicActionCurveType;

/// tests/content/comics/testgroup/test_comic.comic, whose commands are numbered in its source.
constexpr int TEST_COMIC = 9900101;

class ComicPlayerTest : public testing::Test {
protected:
    ComicPlayerTest() {
        // The comic is chosen before its scene loads. The scene wait must precede the idle wait,
        // whose condition dereferences the player without a null check.
        StartGameRoot().GlobalParam()->SetAdvParam(TEST_COMIC, eSceneID::Title, false);
        Scenes::Load("Comic");
        game.WaitForScene("Comic");
        game.WaitUntil("the comic", [] { return World::FindComponent<ComicPlayer>()->IsIdle(); });
        game.RunFrames(1);
    }

    // Looked up afresh on each call and not checked for null, so it may be used only while the
    // comic scene is there.
    ComicPlayer& Player() const { return *World::FindComponent<ComicPlayer>(); }
    ComicCell& Cell() const { return *Player().GetCell(); }

    // Runs one command at once, beside the script the player is working through, so waits left by
    // the script can mix with those of the command.
    void Run(const std::string& name, std::vector<std::string> args = {}) {
        parser.Exec(ComicCommand(name, std::move(args)), Player());
    }

    /// Runs frames until the script waits at `index`, the command after a tap wait.
    void WaitAt(int index) {
        // The index alone is not enough: the player must also be waiting there.
        game.WaitUntil(Format("command {0}", index),
                       [&] { return Player().GetCurrentCommandIdx() == index && Player().IsWaitingCommand(); });
    }

    std::vector<std::string> Sprites() const {
        std::vector<std::string> names;
        for (const Handle<ComicSprite>& sprite : Player().GetActiveSprites())
            names.push_back(sprite->GetName());
        return names;
    }

    void WaitForMusic(const std::string& cue) {
        // Compares the whole list, so it also waits until any earlier music has gone silent.
        game.WaitUntil(cue, [&] { return Mixer::Main().SoundingCues("BGM") == std::vector{cue}; });
    }

    // Taking the cues empties the record. Tests therefore call this and drop the result to forget
    // earlier sounds before the step they check.
    static std::vector<std::string> StartedCues() { return AudioEngine::Get().TakeStartedCues(); }

    StoryJourney game;
    ComicCommandParser parser;
};

TEST_F(ComicPlayerTest, TheFirstTapCompletesWhatMovesAndTheSecondGoesOn) {
    WaitAt(4);
    EXPECT_EQ(Sprites(), std::vector<std::string>{"star"});
    ASSERT_TRUE(Player().IsPlayingAction()) << "the star pops in";
    // While something moves, a tap only finishes the movement and leaves the tap wait standing;
    // the next tap clears that wait.
    Player().TapNext();
    EXPECT_FALSE(Player().IsPlayingAction());
    EXPECT_TRUE(Player().IsWaiting(Wait::Tap));
    Player().TapNext();
    EXPECT_FALSE(Player().IsWaitingCommand());
    // The tap lifts the wait at once, but the following command runs only in the next frame. The
    // index then points past the wait just begun.
    game.RunFrames(1);
    EXPECT_EQ(Player().GetCurrentCommandIdx(), 5) << "waiting the two seconds";
}

TEST_F(ComicPlayerTest, ATapDuringAWaitRunsOnToTheNextTapWaitWithoutItsSounds) {
    WaitAt(4);
    Player().TapNext();
    Player().TapNext();
    game.RunFrames(1);
    StartedCues();
    // The script is inside its two-second wait here. The tap runs the commands up to the next tap
    // wait within the call itself, so the index is 8 before another frame has run.
    Player().TapNext();
    EXPECT_EQ(Player().GetCurrentCommandIdx(), 8);
    EXPECT_EQ(Sprites(), (std::vector<std::string>{"star", "moon"}));
    // Gives a sound time to start, had one been requested.
    game.RunFrames(2);
    EXPECT_FALSE(Contains(StartedCues(), std::string("adv_pop")));
}

TEST_F(ComicPlayerTest, ASoundThatTheCueListLacksPlaysFromTheStorySheet) {
    WaitAt(4);
    Player().TapNext();
    Player().TapNext();
    StartedCues();
    // Just longer than the two-second wait, so the script goes on without a tap and plays the
    // sound that a tap would have skipped.
    game.RunSeconds(2.2f);
    EXPECT_TRUE(Contains(StartedCues(), std::string("adv_pop")));
}

TEST_F(ComicPlayerTest, CellJumpsCountThePanelsAndKeepTheMusicOfTheSameCommand) {
    EXPECT_EQ(Player().GetCurrentCellIdx(), 1);
    EXPECT_EQ(Player().GetCellMaxNum(), 2);
    // Lets the first panel's own cues start, so that they can be discarded and not be taken for
    // sounds of the jump.
    game.RunFrames(2);
    StartedCues();

    Player().NextCell();
    game.RunFrames(2);
    EXPECT_EQ(Player().GetCurrentCellIdx(), 2);
    EXPECT_TRUE(Sprites().empty()) << "the first panel's pictures went with it";
    EXPECT_TRUE(StartedCues().empty()) << "the jump stopped before the second panel's music";
    WaitAt(11);
    WaitForMusic("bgm_adv_2");

    Player().PrevCell();
    game.RunFrames(2);
    EXPECT_EQ(Player().GetCurrentCellIdx(), 1);
    EXPECT_EQ(Sprites(), std::vector<std::string>{"star"});
    WaitForMusic("bgm_adv_1");

    StartedCues();
    // There is no panel before the first, so this restarts it. The script reaches index 4 again,
    // yet the music is not started a second time.
    Player().PrevCell();
    game.RunSeconds(1.2f);
    EXPECT_EQ(Player().GetCurrentCellIdx(), 1) << "the first panel starts again";
    EXPECT_EQ(Player().GetCurrentCommandIdx(), 4);
    EXPECT_TRUE(StartedCues().empty()) << "the same command's music goes on";
    EXPECT_EQ(Mixer::Main().SoundingCues("BGM"), std::vector<std::string>{"bgm_adv_1"});
}

TEST_F(ComicPlayerTest, OnTheLastPanelNextGoesToTheLastTapWaitAndThenTapsOn) {
    Player().NextCell();
    WaitAt(11);
    // Lets the panel's way in finish; during it a tap would only complete the movement and the tap
    // wait would remain.
    game.RunSeconds(0.5f);
    Player().NextCell();
    EXPECT_FALSE(Player().IsWaiting(Wait::Tap)) << "already there: a plain tap";
}

TEST_F(ComicPlayerTest, TheEndSendsThePanelOutEndsAndRecordsTheStory) {
    // Makes sure the story is unread beforehand, or the last check would prove nothing.
    ASSERT_FALSE(UserDataManager::Current().GetUserAdvData()->IsOccurredAdv(TEST_COMIC));
    Player().NextCell();
    WaitAt(11);
    EXPECT_EQ(Player().GetCurrentCellIdx(), 2) << "past the last command, the count stays on the last panel";
    Player().TapNext();
    EXPECT_EQ(Player().GetCurrentCommandIdx(), 11) << "the first tap completes the panel's way in";
    Player().TapNext();
    game.RunFrames(2);
    EXPECT_EQ(Cell().GetState(), ComicCell::eState::Out);
    // The panel's way out takes time, and the story's record is checked only once the player has
    // stopped.
    game.WaitUntil("the end", [&] { return !Player().IsPlaying(); });
    EXPECT_TRUE(UserDataManager::Current().GetUserAdvData()->IsOccurredAdv(TEST_COMIC));
}

TEST_F(ComicPlayerTest, CommandsTakeTheirDefaultsForWhatIsMissing) {
    // A zero time applies the zoom without running a frame. The point (10, 20) shifts the outer
    // node the opposite way, to (-10, -20), and the missing fourth argument means scale 1. Scale
    // and shift sit on different parents of the body.
    Run("BGZoom", {"0", "10", "20"});
    EXPECT_EQ(Cell().GetBody()->Parent()->LocalScale(), Vector3(1, 1, 1));
    EXPECT_TRUE(IsNear(Cell().GetBody()->Parent()->Parent()->AnchoredPosition(), {-10, -20}));
    Run("BGZoom", {"0", "0", "0", "2"});
    EXPECT_EQ(Cell().GetBody()->Parent()->LocalScale(), Vector3(2, 2, 1));

    // Moves the pivot off centre first; otherwise the default of the next call could not be told
    // from a pivot left untouched.
    Run("SpritePivot", {"star", "0", "1"});
    Run("SpritePivot", {"star"});
    const Handle<Node> act = Player().GetActiveSprite("star")->GetOffsetTarget()->Children().front();
    EXPECT_EQ(act->Pivot(), Vector2(0.5f, 0.5f));

    Run("Wait", {});
    // The script's tap wait may still stand, so only a wait of another kind would count against
    // the command.
    EXPECT_FALSE(Player().IsWaitingCommand() && !Player().IsWaiting(Wait::Tap));
    // Any negative time would not become its own milliseconds: -0.5 gives -1, not -500. Fractions
    // are cut off, so 1.5 ms gives 1.
    EXPECT_EQ(ComicCommandParser::ToMilliSeconds(-0.5f), -1);
    EXPECT_EQ(ComicCommandParser::ToMilliSeconds(0.5f), 500);
    EXPECT_EQ(ComicCommandParser::ToMilliSeconds(0.0015f), 1);
}

TEST_F(ComicPlayerTest, AFadeOfNoTimePaintsAtOnceAndIsNoWait) {
    // Removes the script's own wait, so that what is seen afterwards comes from the commands under
    // test.
    Player().ClearWait();
    Run("FadeOut", {"0", "#2fa7a0"});
    Run("WaitFade");
    game.RunFrames(1);
    EXPECT_FALSE(Player().IsWaiting(Wait::Fade));
    EXPECT_EQ(Player().GetFadeImage()->GetColor(), Color(0x2f / 255.0f, 0xa7 / 255.0f, 0xa0 / 255.0f, 1));
    // An unreadable colour falls back to black, but the fade still runs: half of its one second
    // leaves alpha near 0.5.
    Run("FadeIn", {"1", "not a colour"});
    game.RunSeconds(0.5f);
    EXPECT_NEAR(Player().GetFadeImage()->GetColor().a, 0.5f, 0.05f);
    EXPECT_EQ(Player().GetFadeImage()->GetColor().r, 0) << "black";
}

TEST_F(ComicPlayerTest, UnknownCommandsAndUnreadableNumbersAreLeftOut) {
    CapturedLog log;
    Player().ClearWait();
    // Neither name is a command, not even the one spelled like the player's destructor, and
    // neither may have an effect.
    Run("Exit");
    Run("~ComicPlayer");
    // A decimal comma makes the whole number unreadable. It is not read as 1, so no wait begins,
    // and the log names the text.
    Run("Wait", {"1,5"});
    EXPECT_FALSE(Player().IsWaitingCommand());
    EXPECT_TRUE(log.Has("\"1,5\" for a number"));
    Run("Wait", {"1.5"});
    EXPECT_TRUE(Player().IsWaitingCommand()) << "numbers are written with a point";
}

TEST_F(ComicPlayerTest, CurveNamesChooseTheCurve) {
    // A missing or empty name means linear, while a name that is not known means no curve at all.
    // A misspelt curve therefore jumps where an omitted one glides.
    const std::pair<std::optional<std::string>, Curve> cases[] = {
        {std::nullopt, Curve::Linear},  {"", Curve::Linear},     {"補間無し", Curve::None},
        {"リニア", Curve::Linear},      {"加速", Curve::EaseIn}, {"減速", Curve::EaseOut},
        {"加速減速", Curve::EaseInOut}, {"ease", Curve::None}};
    for (const auto& [name, curve] : cases)
        EXPECT_EQ(ComicPlayer::CurveNameStringToEnum(name), curve) << name.value_or("none");
}

TEST_F(ComicPlayerTest, MovesEaseAndStartFromThePreviousTarget) {
    ComicSprite& star = *Player().GetActiveSprite("star");
    // Ease-in covers a quarter of the way in half the time: 25 of 100. The tolerance allows for
    // whole frames.
    star.SetLerpPosition(100, 0, 1, Curve::EaseIn);
    game.RunSeconds(0.5f);
    EXPECT_NEAR(star.GetOffsetTarget()->LocalPosition().x, 25, 4);
    // The sprite is drawn near x = 25, but the new move starts from the old target. With x at 100
    // on both ends, it stays there from the first frame.
    star.SetLerpPosition(100, 100, 1, Curve::Linear);
    game.RunFrames(1);
    EXPECT_NEAR(star.GetOffsetTarget()->LocalPosition().x, 100, 1e-3f) << "from the first move's target";

    star.SetLerpRotate(90, 1, Curve::EaseOut);
    game.RunSeconds(0.5f);
    // Ease-out has covered three quarters by now: 0.75 * 90 = 67.5.
    EXPECT_NEAR(star.GetOffsetTarget()->LocalEulerAngles().z, 67.5f, 5);
    // The last argument is no known curve name, so the sprite is at its target after one frame
    // despite the time of one second.
    Run("SpritePosition", {"star", "1", "0", "0", "どこか"});
    game.RunFrames(1);
    EXPECT_TRUE(IsNear(star.GetOffsetTarget()->LocalPosition(), {0, 0, 0})) << "a curve that is none jumps";
}

TEST_F(ComicPlayerTest, TheLastRaisedPictureLiesOnTop) {
    Run("Sprite", {"moon", "無し", "0"});
    // The last child of the body is the one on top, so the order of children tells which picture
    // was raised last.
    const auto topName = [&] {
        const Handle<Node> body = Cell().GetBody();
        return body->Child(body->ChildCount() - 1)->GetComponent<ComicSprite>()->GetName();
    };
    EXPECT_EQ(topName(), "moon") << "by the sprite list";
    Run("SpritePriorityTop", {"star"});
    EXPECT_EQ(topName(), "star");
    Run("SpritePriorityTop", {"moon"});
    EXPECT_EQ(topName(), "moon");
}

TEST_F(ComicPlayerTest, APanelWithOnlyAFadeComesInOverItsTime) {
    Cell().Clear();
    Cell().GetNode()->SetActive(true);
    // There is no action for the way in, only one for the way out and a fade of half a second. The
    // fade alone must keep the panel in its In state.
    Cell().SetupInOutAction(std::nullopt, Player().GetDBMng()->GetComicAction("左へ"), 0.5f);
    Cell().PlayIn();
    game.RunSeconds(0.25f);
    EXPECT_EQ(Cell().GetState(), ComicCell::eState::In);
    EXPECT_NEAR(Cell().GetAlpha(), 0.5f, 0.1f);
    // With the quarter second before, 0.65 seconds have passed, more than the fade needs.
    game.RunSeconds(0.4f);
    EXPECT_EQ(Cell().GetState(), ComicCell::eState::Idle);
    EXPECT_FLOAT_EQ(Cell().GetAlpha(), 1) << "resting in the first pose of its way out";
    EXPECT_TRUE(IsNear(Cell().GetNode()->LocalPosition(), {0, 0, 0}));
    // The word for none, an empty name and an unknown name all give no action.
    EXPECT_FALSE(Player().GetDBMng()->GetComicAction("無し"));
    EXPECT_FALSE(Player().GetDBMng()->GetComicAction(""));
    EXPECT_FALSE(Player().GetDBMng()->GetComicAction("ない"));
}

TEST_F(ComicPlayerTest, EffectsStopOneAtATimeAndATapEndsTheOnesThatPlayOnce) {
    EffectManager& effects = *GameSystem::Inst()->EffectMng();
    // The effect has to be loaded before the commands that play it.
    effects.LoadSingleEffect("ef_ADV_sparkle");
    game.WaitUntil("the effect", [&] { return !effects.IsLoadingAny(); });
    Player().ClearWait();
    Run("EffectLoop", {"ef_ADV_sparkle", "0", "0", "0"});
    Run("EffectScreenLoop", {"ef_ADV_sparkle", "10", "0", "0", "2"});
    ASSERT_EQ(Count(Player().GetEffectPlayer().Effects()), 2);
    // Both loops carry the same name, and one stop removes only the one started first. The
    // survivor hangs under the screen's effect parent, which shows that the panel's loop went.
    Run("StopEffect", {"ef_ADV_sparkle"});
    ASSERT_EQ(Count(Player().GetEffectPlayer().Effects()), 1);
    EXPECT_TRUE(Player().GetEffectPlayer().Effects().front()->GetNode()->IsUnder(Player().GetScreenEffectParent()))
        << "the first went";

    Run("Effect", {"ef_ADV_sparkle", "0", "0", "0"});
    Run("WaitEffect");
    EXPECT_TRUE(Player().IsPlayingEffect());
    Player().TapNext();
    // A loop is still running, yet it does not count as playing here; otherwise a wait for effects
    // could not end while a loop plays.
    EXPECT_FALSE(Player().IsPlayingEffect());
    EXPECT_EQ(Count(Player().GetEffectPlayer().Effects()), 1) << "the loop plays on";
}

TEST_F(ComicPlayerTest, AutoModeTapsAWhileAfterTheWaitAndOnlyOnceAVoiceHasEnded) {
    WaitAt(4);
    game.RunSeconds(0.5f);
    ComicSoundPlayer& sound = Player().GetSoundPlayer();
    sound.LoadVoiceCueSheet("Voice_Koharu");
    game.WaitUntil("the voices", [&] { return sound.IsDonePrepare(); });
    sound.PlayVoice("Voice_Koharu", "voice_flavor");
    ASSERT_TRUE(Player().IsPlayingVoice());

    Player().SetAuto(true);
    // The tap is used up by leaving auto mode, so the script's tap wait must still stand.
    Player().OnClickTapButtonCallBack();
    EXPECT_FALSE(Player().IsAuto()) << "a tap in auto mode only ends it";
    EXPECT_TRUE(Player().IsWaiting(Wait::Tap));
    Player().SetAuto(true);
    int frame = 0;
    int lastVoiced = 0;
    // Counts the checks and remembers the last one that still heard the voice, to measure how soon
    // the tap follows it.
    game.WaitUntil("the tap of auto mode", [&] {
        ++frame;
        if (Player().IsPlayingVoice())
            lastVoiced = frame;
        return !Player().IsWaiting(Wait::Tap);
    });
    // Guards the next check: with too short a voice, the pause of auto mode and not the voice
    // would decide when the tap comes.
    ASSERT_GT(lastVoiced, 45) << "the voice outlasts the wait";
    EXPECT_LE(frame - lastVoiced, 2) << "the tap comes as the voice ends";
}

TEST(ComicSceneTest, AComicThatIsAQuestCompletesItAndShowsItsRewardBeforeItMovesOn) {
    StoryJourney game;
    GameSystem& root = StartGameRoot();
    // The answer is prepared before the comic starts, so that completing the quest finds a reply;
    // its notice texts are empty.
    game.Server().Answer("player/quest_log/complete", R"({"questNoticeTitle": "", "questNoticeMessage": ""})");
    root.GlobalParam()->SetAdvParam(TEST_COMIC, eSceneID::Title, true);
    Scenes::Load("Comic");
    game.WaitForScene("Comic");
    game.WaitUntil("the comic", [] { return World::FindComponent<ComicPlayer>()->IsIdle(); });
    World::FindComponent<ComicPlayer>()->Skip();
    const Handle<ComicMain> scene = World::FindComponent<ComicMain>();
    game.WaitUntil("the reward", [&] { return scene->GetStep() == ComicMain::eStep::RewardWait; });
    // The completion request must have gone out by the time the reward shows.
    EXPECT_FALSE(game.Server().Last("player/quest_log/complete").IsNull());
    EXPECT_TRUE(UserDataManager::Current().GetUserAdvData()->IsOccurredAdv(TEST_COMIC));
    game.WaitUntil(
        "the title",
        [&] {
            // The scene has been left once its main component is gone. Until then each check taps
            // the screen, which moves the reward along.
            if (!World::FindComponent<ComicMain>())
                return true;
            game.TapScreen();
            return false;
        },
        1200);
}

/// Spoils the comic's script table, then plays the comic: it ends with a window, unread.
void ExpectDataErrorWhenTheScript(const std::function<bool(const std::string&)>& spoil) {
    StoryJourney game;
    GameSystem& root = StartGameRoot();
    // The file is spoiled after the game has started but before the comic scene loads it. If
    // spoiling fails, the assertion leaves this function at once, so nothing is judged on an
    // intact file.
    ASSERT_TRUE(spoil(AssetBundles::Utility::GetFilePath(
        CorvelAssetBundlesUtilityExt::ToBundleHashName("comic/script/comicscript_testgroup.cuast"))));
    root.GlobalParam()->SetAdvParam(TEST_COMIC, eSceneID::Title, false);
    Scenes::Load("Comic");
    // The error window is answered first; the game then returns to the title without recording the
    // story.
    EXPECT_EQ(game.AnswerMessage(), "データエラー\nデータが存在しないため\nシナリオを再生できません");
    game.WaitForTitle();
    EXPECT_FALSE(UserDataManager::Current().GetUserAdvData()->IsOccurredAdv(TEST_COMIC));
}

TEST(ComicPlayerErrorTest, AComicWhoseTablesCannotBeReadEndsWithAWindowAndStaysUnread) {
    // The file exists, but its 64 equal bytes are no bundle, so this covers a failure in reading
    // it.
    ExpectDataErrorWhenTheScript([](const std::string& path) { return Files::Write(path, Bytes(64, 'x')); });
}

TEST(ComicPlayerErrorTest, AComicWhoseTablesAreMissingEndsWithAWindowAndStaysUnread) {
    // Here the file itself is gone, and the outcome must be the same as for an unreadable one.
    ExpectDataErrorWhenTheScript([](const std::string& path) { return Files::Remove(path); });
}

} // namespace
