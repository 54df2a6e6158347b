#include "support/StoryJourney.h"

#include "data/player/UserAdvData.h"
#include "data/player/UserDataManager.h"
#include "platform/audio/Mixer.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/Text.h"
#include "story/player/ADVPlayer.h"
#include "story/stage/ADVCaption.h"
#include "story/stage/ADVSoundManager.h"
#include "story/stage/StandPicManager.h"
#include "story/ui/ADVTalkWindow.h"
#include "story/ui/ADVUI.h"
#include "support/TextBoxes.h"

using testing::HasSubstr;
using testing::Not;

namespace {

/// tests/content/stories/test_reading.story
constexpr int STORY = 9900003;

class ReadingJourney : public testing::Test {
protected:
    ReadingJourney() { game.StartStory(STORY); }

    void PressInMenu(const std::string& button) {
        game.Tap("Menu/Toggle");
        game.Tap("Menu/" + button);
    }

    void ExpectEndedAndRecorded() {
        game.WaitUntil("the story scene to go", [] { return !World::FindComponent<ADVPlayer>(); });
        EXPECT_TRUE(UserDataManager::Current().GetUserAdvData()->IsOccurredAdv(STORY));
    }

    /// Compares the reading's place with where its word is really drawn.
    void ExpectRubyOver(const std::string& word, const std::string& reading, const std::string& within) {
        SCOPED_TRACE(word + " in " + within);
        const Handle<Node> ruby = game.WaitFor(ByText(reading, within));
        Text& text = *ruby->Parent()->GetComponent<Text>();
        const int first = Count(Utf8::Decode(text.GetText().substr(0, text.GetText().find(word))));
        const Rect start = text.GetLayout().Caret(first);
        const float halfWidth = static_cast<float>(Utf16::Length(word) * text.FontSize()) / 2;
        EXPECT_NEAR(ruby->AnchoredPosition().x, start.x + halfWidth, 1);
        EXPECT_NEAR(ruby->AnchoredPosition().y, start.Max().y + 8, 1);
    }

    float Brightness(const std::string& id) {
        return game.Player().GetStandPicManager()->GetStandPic(id)->GetColor().r;
    }

    StoryJourney game;
};

TEST_F(ReadingJourney, TapsReadCaptionTalkAndNovelWithRubyOverItsWords) {
    EXPECT_EQ(game.WaitForLine(), "風見坂、朝");
    EXPECT_EQ(World::FindComponent<ADVCaption>()->GetComponentInChildren<Text>()->GetText(), "風見坂、朝")
        << "the band shows the words without their reading";
    game.Screenshot("story/caption");
    game.TapScreen();
    game.RunSeconds(0.5f);
    game.Screenshot("story/cast_slides_in");

    game.ReadTo("お届けものでーす！");
    game.Screenshot("story/talk");
    EXPECT_THAT(game.TextOf("Talk/Talker"), HasSubstr("こはる"));
    EXPECT_GT(Brightness("koharu"), Brightness("suzu"));
    ExpectRubyOver("灯守", "ひもり", "Talk");
    ExpectRubyOver("風見坂", "かざみざか", "Talk");
    const float twoRows = game.WaitFor("Talk/Sheet")->Size().y;

    // The first tap ends the line, the second shows the rest of the next, and only a third would end that.
    game.TapScreen();
    game.WaitUntil("the next line", [&] { return game.ShowsText("ちょっと"); });
    EXPECT_FALSE(game.ShowsText("走りなさいよ"));
    game.TapScreen();
    EXPECT_TRUE(game.ShowsText("走りなさいよ。"));
    EXPECT_LT(Brightness("koharu"), Brightness("suzu"));
    EXPECT_GT(game.WaitFor("Talk/Sheet")->Size().y, twoRows);
    ExpectRubyOver("宛名", "あてな", "Talk");
    game.RunSeconds(0.3f);
    game.Screenshot("story/talk_three_rows");

    game.ReadTo("風が");
    game.Screenshot("story/novel");
    ExpectRubyOver("宛名", "あてな", "Novel");
    ExpectRubyOver("灯", "あか", "Novel");
    EXPECT_LT(RectUtility::ScreenRect(game.WaitFor(ByText("風が、坂をのぼっていく。"))).Max().y,
              RectUtility::ScreenRect(game.WaitFor(ByText("ただ、小さな灯りの絵がひとつ。"))).y);

    game.ReadTo("行きましょう");
    game.WaitUntilGone("Novel");
    game.TapScreen();
    ExpectEndedAndRecorded();
}

TEST_F(ReadingJourney, AutoModeWaitsForVoicesStopsAtATapAndReadsToTheEnd) {
    PressInMenu("Auto");
    game.WaitUntil("the first voice", [&] { return game.Player().GetSoundManager()->IsPlayingTalkVoice(); });
    game.WaitUntil("the voice to end", [] { return Mixer::Main().SoundingCues("Voice").empty(); });
    game.RunSeconds(0.8f);
    EXPECT_TRUE(game.ShowsText("お届けものでーす！"));
    EXPECT_FALSE(game.CanTouch("Menu/Toggle"));
    game.Screenshot("story/auto");

    game.TapScreen();
    game.RunSeconds(5);
    EXPECT_TRUE(game.ShowsText("お届けものでーす！"));
    EXPECT_FALSE(game.Shows("AutoIcon"));

    PressInMenu("Auto");
    ExpectEndedAndRecorded();
}

TEST_F(ReadingJourney, AHiddenInterfaceComesBackWithoutLosingTheLine) {
    game.ReadTo("お届けもの");
    game.Tap("Menu/Toggle");
    game.WaitUntilTouchable("Menu/Hide");
    game.Screenshot("story/menu");
    for (const bool byBackKey : {false, true}) {
        byBackKey ? PressInMenu("Hide") : game.Tap("Menu/Hide");
        EXPECT_FALSE(game.Shows("Talk") || game.Shows("Menu"));
        game.RunFrames(3);
        byBackKey ? game.Back() : game.TapScreen();
        EXPECT_THAT(game.WaitForLine(), HasSubstr("お届けもの"));
        EXPECT_FALSE(game.Shows("SkipWindow"));
    }
}

TEST_F(ReadingJourney, TheBacklogOpensAtTheNewestLineAndKeepsTapsFromTheStory) {
    game.ReadTo("行きましょう");
    PressInMenu("Log");
    game.WaitUntilTouchable("BackLog/Close");
    game.Screenshot("story/backlog_end");
    EXPECT_THAT(game.TextOf("BackLog"), HasSubstr("風が、坂をのぼっていく。"));
    EXPECT_THAT(game.TextOf("BackLog"), Not(HasSubstr("行きましょう")));
    ExpectRubyOver("灯", "あか", "BackLog");
    game.TapScreen();

    game.Drag("BackLog/List", {0, -300});
    game.Drag("BackLog/List", {0, -300});
    game.RunSeconds(1);
    game.Screenshot("story/backlog");
    EXPECT_THAT(game.TextOf("BackLog"), HasSubstr("風見坂、朝"));
    EXPECT_THAT(game.TextOf("BackLog"), Not(HasSubstr("ruby")));
    // The caption is logged as its band shows it, without readings; the talk below it keeps its own.
    for (const auto& label : game.WaitFor(ByText("風見坂、朝", "BackLog"))->GetComponentsInChildren<Text>()) {
        EXPECT_NE(label->GetText(), "かざみざか") << "a reading over the caption";
    }
    ExpectRubyOver("風見坂", "かざみざか", "BackLog");
    EXPECT_EQ(Count(Target("BackLog/Portrait").Matches()), 2);

    game.Back();
    game.WaitUntilGone("BackLog");
    EXPECT_FALSE(game.Shows("SkipWindow"));
    EXPECT_EQ(game.WaitForLine(), "行きましょう！");
}

TEST_F(ReadingJourney, ASkipAsksFirstAndOffersTheWholeText) {
    game.ReadTo("お届けもの");
    game.Back();
    game.Tap(ByText("いいえ", "SkipWindow"));
    game.WaitUntilGone("SkipWindow");
    EXPECT_THAT(game.WaitForLine(), HasSubstr("お届けもの"));

    PressInMenu("Skip");
    game.WaitUntilTouchable("SkipWindow/ReadAll");
    game.Screenshot("story/skip");
    // Twice, since the list is filled anew each time.
    for (int round = 0; round < 2; ++round) {
        game.Tap("SkipWindow/ReadAll");
        game.WaitUntilTouchable("SkipLog/Close");
        EXPECT_EQ(Count(ByText("風見坂、朝", "SkipLog").Matches()), 1);
        ExpectRubyOver("宛名", "あてな", "SkipLog");
        game.Screenshot("story/skip_log");
        game.Drag("SkipLog/List", {0, 300});
        game.Tap("SkipLog/Close");
    }
    game.Tap(ByText("はい", "SkipWindow"));
    ExpectEndedAndRecorded();
}

TEST_F(ReadingJourney, TheWholeTextIsMeasuredWithoutMovingAnybody) {
    // A line completed by a tap lets its moves arrive at once; listing the whole text must not take that for a tap.
    game.ReadTo("お届けもの");
    game.TapScreen();
    game.WaitUntil("the next line", [&] { return game.ShowsText("ちょっと"); });
    game.TapScreen();
    EXPECT_TRUE(game.ShowsText("走りなさいよ。"));
    const Vector2 koharu = game.Player().GetStandPicManager()->GetCharaPosition("koharu");

    PressInMenu("Skip");
    game.Tap("SkipWindow/ReadAll");
    game.WaitUntilTouchable("SkipLog/Close");
    EXPECT_EQ(game.Player().GetStandPicManager()->GetCharaPosition("koharu"), koharu);
}

/// tests/content/stories/test_numbers.story, as a server sends a story's lines.
constexpr int NUMBERS_STORY = 9900011;

/// Reads on to the line that holds `words`, expects the talk window to show it in these lines, and takes a screenshot.
void ExpectTalkLines(StoryJourney& game, const char* words, const std::vector<std::string>& lines,
                     const char* screenshot) {
    game.ReadTo(words);
    EXPECT_EQ(LinesOf(*game.Get<Text>("Talk/Message")), lines) << words;
    game.Screenshot(screenshot);
    game.TapScreen();
}

TEST(ReadingServedNumbers, TalkWithNumbersGroupedInFullwidthKeepsEachNumberWholeWithItsMarks) {
    // Each line would end its first row after a separator of its number if the number were not kept whole.
    StoryJourney game;
    game.StartStory(NUMBERS_STORY);
    ExpectTalkLines(game, "代金は",
                    {"いらっしゃいませ！このランタンは職人さんの手作りなんだ。代金は", "１，０００円だよ。"},
                    "story/talk_numbers");
    ExpectTalkLines(game, "ゴールド",
                    {"それから、今日は、お店のくじ引きで当たったお客さまにゴールド", "×１，０００をどうぞ。"},
                    "story/talk_numbers_count");
}

TEST(ReadingServedNumbers, TalkWithQuotesTypedAsOneMarkAndAFullwidthAbbreviationBreaksAsAReaderExpects) {
    // The first line would end with the opening mark, typed as the closing one, and the second after the stop of
    // Ｎｏ．, if where a mark stands and the abbreviation were not read.
    StoryJourney game;
    game.StartStory(NUMBERS_STORY);
    ExpectTalkLines(
        game, "ひだまり",
        {"常連のお客さんたちは、このランタンのことをいつでも親しみをこめて", "”ひだまり”って呼んでいるの。"},
        "story/talk_quotes");
    ExpectTalkLines(game, "ランキング",
                    {"去年の秋のお祭りの灯りくらべも、町のみんなの投票でランキング", "Ｎｏ．１に選ばれたんだから！"},
                    "story/talk_abbreviation");
}

} // namespace
