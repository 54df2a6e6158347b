/*
 * Runs the movie scene in a started game root and checks how it ends: after a skip, when a movie
 * cannot play or gets no thread, and after the tutorial's prologue. Start hands the name, the next
 * scene and the end callback to the global parameters, loads the scene and waits until it has
 * passed its first state. Each test then runs frames until HasLeft. The callback notes its
 * arguments and the next scene as it stood at that moment, which shows both how often and when it
 * was called.
 */
#include "assets/movie/MovieCanvas.h"
#include "assets/movie/MoviePlayMain.h"
#include "assets/movie/MoviePlayUI.h"
#include "data/player/UserAdvData.h"
#include "data/player/UserDataManager.h"
#include "data/save/OfflineSaveData.h"
#include "platform/core/Threads.h"
#include "platform/scene/Scene.h"
#include "support/GameRoot.h"
#include "support/ScriptedServer.h"
#include "system/GameGlobalParameter.h"
#include "system/TutorialManager.h"
#include "ui/framework/CommonMessageWindow.h"

namespace {

using Texts = GameGlobalParameter::Texts;

/// The movie scene by itself, with what a caller would have handed over.
class MoviePlaySceneTest : public testing::Test {
protected:
    void Start(const std::string& movie, eSceneID next) {
        // The hand-over comes before the load, so that the scene finds it when it starts.
        game.GlobalParam()->SetMoviePlayParam(movie, next, Unowned([this](const Texts& params) {
                                                  ends.push_back(params);
                                                  // Read inside the call, since the scene may still
                                                  // choose another next scene once the callback has
                                                  // returned.
                                                  sceneWhenEnded = Scene()->NextTransitSceneID();
                                              }),
                                              {"7", "home"});
        Scenes::Load("MoviePlay");
        // Until the load is through there is no scene to find, hence the check of the handle
        // first. A failed assertion here leaves only Start, not the test that called it.
        ASSERT_TRUE(RunUntil([&] { return Scene() && Scene()->PrevStateID() == MoviePlayMain::STATE_INIT; }));
    }

    /// The text of the window that is up, once it is, answered with its OK.
    std::string AnswerTheWindow() {
        CommonMessageWindow& window = *game.CmnMsgWindow();
        if (!RunUntil([&] { return !window.WindowList().empty() && window.IsActive(); }, 60))
            return "no window";
        // The text is copied before OK is pressed, as the answer may take the window off the list.
        // The title comes first, so "再生エラー" is the first line of what is returned.
        const std::string shown = window.WindowList().front().m_TitleText + "\n" + window.WindowList().front().m_Text;
        window.OnClickButtonOK();
        return shown;
    }

    Handle<MoviePlayMain> Scene() const { return World::FindComponent<MoviePlayMain>(); }
    bool HasLeft() const { return Scene()->CurrentState()->GetStateID() == GameStateMain::COMMON_STATE_FINAL; }

    GameSystem& game = StartGameRoot();
    std::vector<Texts> ends;
    // Title is not what the skip test expects, so a callback that was never called cannot pass for
    // one that saw None.
    eSceneID sceneWhenEnded = eSceneID::Title;
};

TEST_F(MoviePlaySceneTest, WithoutANameTheProloguePlaysAndASkipCountsTheStoryOnceCallingBackOnce) {
    Start("", eSceneID::None);
    EXPECT_EQ(Scene()->MoviePlayFileName(), "mv_prologue");
    ASSERT_TRUE(RunUntil([&] { return Scene()->GetMovieCanvas()->IsPlaying(); }));
    EXPECT_EQ(Scene()->GetMoviePlayUI()->SkipMode(), MoviePlayUI::eSkipMode::Tap);
    // An ID given by the test, so that it can look for this very story in both the current user
    // data and the offline save.
    Scene()->SetAdvID(4242);

    // Answers through the handler of the question itself, without opening the window.
    Scene()->GetMoviePlayUI()->OnConfirmSkipWindow(CommonMessageWindow::ANSWER_YES);
    ASSERT_TRUE(RunUntil([&] { return HasLeft(); }, 5));
    EXPECT_EQ(ends, (std::vector<Texts>{{"7", "home"}}));
    EXPECT_EQ(sceneWhenEnded, eSceneID::None) << "called before the scene is chosen";
    EXPECT_EQ(Scene()->NextTransitSceneID(), eSceneID::None) << "nothing was handed over for after it";
    // The callback is taken out of the global parameters, so a later movie cannot call it again.
    EXPECT_FALSE(game.GlobalParam()->MoviePlayEndCallback());
    EXPECT_TRUE(UserDataManager::Current().GetUserAdvData()->IsOccurredAdv(4242));
    EXPECT_TRUE(OfflineSaveData::Inst()->GetUserAdvData()->IsOccurredAdv(4242));
}

// One that cannot play says why, and then ends as if it had been watched.
TEST_F(MoviePlaySceneTest, AMovieThatCannotPlayEndsAtOnceAsIfWatched) {
    CapturedLog log;
    Start("mv_none", eSceneID::Menu);
    EXPECT_EQ(AnswerTheWindow(), "再生エラー\nムービーを再生できませんでした。\nファイルがありません");
    ASSERT_TRUE(RunUntil([&] { return HasLeft(); }, 60));
    EXPECT_EQ(Count(ends), 1);
    EXPECT_EQ(Scene()->NextTransitSceneID(), eSceneID::Menu);
    EXPECT_TRUE(log.Has("Cannot play the movie")) << log.Text();
}

TEST_F(MoviePlaySceneTest, AMovieWithNoThreadToDecodeItSaysSo) {
    // The refusal has to stand before the scene loads, and it is lifted below before the scene
    // goes on to leave.
    Threads::RefuseNext(std::numeric_limits<int>::max());
    Start("", eSceneID::Menu);
    EXPECT_EQ(AnswerTheWindow(),
              "再生エラー\nシステムが新しいスレッドを始められないため、\nムービーを再生できませんでした。");
    Threads::RefuseNext(0);
    ASSERT_TRUE(RunUntil([&] { return HasLeft(); }, 60));
}

TEST_F(MoviePlaySceneTest, AfterThePrologueOfTheTutorialItLearnsOfLotteriesAndBannersAndGoesHome) {
    CapturedLog log;
    ScriptedServer server;
    server.Answer("player/gacha/get_all");
    server.Answer("event_banner/get_all");
    game.TutorialMng()->SetTutoarialSeq(eTutorialSeq::ADVPrologueEndPlayed);
    game.GlobalParam()->SetIsHomeModeStart(false);
    // A missing movie ends as soon as its window is answered, which spares the test the whole
    // prologue. Menu is handed over, yet Town is expected below: the tutorial's step decides over
    // the caller's choice.
    Start("mv_none", eSceneID::Menu);
    AnswerTheWindow();
    ASSERT_TRUE(RunUntil([&] { return HasLeft(); }, 120));
    // The whole list is compared, so a third request or another order would fail too.
    EXPECT_EQ(server.Paths(), (std::vector<std::string>{"player/gacha/get_all", "event_banner/get_all"}));
    EXPECT_EQ(Scene()->NextTransitSceneID(), eSceneID::Town);
    EXPECT_TRUE(game.GlobalParam()->IsHomeModeStart());
}

} // namespace
