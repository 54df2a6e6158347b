/*
 * Plays the download scene in a whole running game, from the title to the screen it leads to, and
 * checks the windows, the bar, the music and the requests sent on the way. Each test starts the
 * game to the title, arranges files, errors or the tutorial step, and only then enters the scene,
 * since the scene acts on what it finds. Without a save the player is cautioned first and ends at
 * the sign-up; with the starter save and a story step set, the prologue plays and the story is
 * reported. Progress is followed by polling conditions, so some of those conditions also record
 * what they see.
 */
#include "support/GameJourney.h"

#include "assets/InstalledBundle.h"

#include "assets/bundles/CorvelResourceManager.h"
#include "assets/download/DownloadUI.h"
#include "assets/movie/MovieCanvas.h"
#include "assets/sound/MediaFileInstaller.h"
#include "assets/sound/SoundManager.h"
#include "data/save/LocalSaveData.h"
#include "platform/audio/Mixer.h"
#include "platform/device/Files.h"
#include "platform/scene/Scene.h"
#include "support/FrameReads.h"
#include "support/ServedAccount.h"
#include "system/GameGlobalParameter.h"
#include "system/TutorialManager.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/LoadingUI.h"

namespace {

// AnswerMessage returns the whole text of a window, lines parted by newlines with the title first,
// so these must match the shown wording to the letter.
constexpr const char* CAUTION = "ダウンロードのご案内\nデータをダウンロードします。\nWi-Fiでの接続をおすすめします。";
constexpr const char* FAILED = "ダウンロードエラー\nダウンロードに失敗しました。\n通信環境と空き容量をご確認ください。";
constexpr const char* FINISHED = "ダウンロード完了\nダウンロードが終わりました。";

/// From the title into the download scene, as the end of a story leads there.
struct DownloadJourney : testing::Test {
    explicit DownloadJourney(GameJourney::Save save = GameJourney::Save::None) : game(save) {}

    // The loading screen must have finished opening before the scene change is asked for; on
    // return the download scene is the current one.
    void EnterDownload() {
        game.Root().GetLoadingUI()->Open();
        game.WaitUntil("the loading screen", [&] { return game.Root().GetLoadingUI()->IsComplete(); });
        game.Root().GetSceneLoader()->TransitSceneAsync(eSceneID::Download);
        game.WaitForScene("Download");
    }

    std::string Percent() { return game.TextOf("DownloadUI/Percent"); }

    GameJourney game;
};

TEST_F(DownloadJourney, AFirstDownloadCautionsOnceAndLeadsANewPlayerToTheSignup) {
    game.StartToTitle();
    EnterDownload();
    game.WaitUntilTouchable("MessageWindow/Buttons/Ok");
    EXPECT_THAT(Mixer::Main().SoundingCues("BGM"), testing::ElementsAre("bgm_title"));
    game.Screenshot("assets/download_caution");
    EXPECT_EQ(game.AnswerMessage(), CAUTION);
    // The town's bank comes anew with this download, after the old one was read ahead with the master data.
    const std::string town = MediaFileInstaller::GetDestPath("Town.cbk");
    // The same bytes are written back, so only the file is new, not its content. The chain stops
    // at the first failure, and a failed read therefore removes nothing.
    const std::optional<Bytes> bank = Files::Read(town);
    ASSERT_TRUE(bank && Files::Remove(town) && Files::Write(town, *bank));

    // The bundles fill half of the bar, the sound files almost all the rest.
    std::vector<std::string> shown;
    // The condition runs again and again and doubles as the recorder: a text is stored only when
    // it differs from the last one, so a value that stays for ten checks appears once.
    game.WaitUntil("the bar to fill", [&] {
        if (shown.empty() || shown.back() != Percent())
            shown.push_back(Percent());
        return shown.back() == "100.0％";
    });
    // Which values are caught in between depends on timing, so only the ends of the stages are
    // demanded.
    EXPECT_THAT(shown, testing::IsSupersetOf({"50.0％", "99.0％", "100.0％"}));
    game.Screenshot("assets/download_done");
    game.WaitUntilUncovered("Signup");
    game.WaitUntilTouchable("SignupUI/Name");
    game.Screenshot("assets/download_then_signup");
    EXPECT_TRUE(LocalSaveData::Inst()->IsConfirmedDownloadCaution());
    // The download read the new bank ahead: the town's sheet is added without a read.
    Files::StartTally();
    EXPECT_TRUE(game.Root().SoundMng()->LoadCueSheet(eSoundCueSheetDB::Town));
    // Only reads of files with the bank extension count here; the tally began after the download,
    // so its own reads are not among them.
    EXPECT_EQ(TalliedReadsOf(SoundDefine::EXT_CBK), std::vector<std::string>());
    Files::StopTally();
    game.Root().SoundMng()->UnloadCueSheet(eSoundCueSheetDB::Town);

    // The confirmation was saved: the next first download goes straight through.
    game.Restart();
    EXPECT_TRUE(LocalSaveData::Inst()->IsConfirmedDownloadCaution());
    EnterDownload();
    bool isAsked = false;
    // The flag latches: a window seen in one check is remembered even if it has closed before the
    // sign-up appears.
    game.WaitUntil("the sign-up", [&] {
        isAsked = isAsked || !game.Root().CmnMsgWindow()->WindowList().empty();
        return static_cast<bool>(Scenes::Find("Signup"));
    });
    EXPECT_FALSE(isAsked);
}

TEST_F(DownloadJourney, ALoadErrorStopsTheDownloadUntilOkRetriesIt) {
    game.StartToTitle();
    const InstalledBundle icon(IconBundle(10100));
    icon.Remove();
    // The handler is kept to the end of the test, because the retry must bring this same failed
    // request to its asset.
    const auto failed = CorvelResourceManager::LoadHandler(IconBundle(10100));
    game.WaitUntil("the load to fail", [&] { return failed->IsError(); });
    EnterDownload();
    EXPECT_EQ(game.AnswerMessage(), CAUTION);
    game.WaitUntilTouchable("MessageWindow/Buttons/Ok");
    game.Screenshot("assets/download_error");
    EXPECT_EQ(game.AnswerMessage(), FAILED);
    EXPECT_EQ(game.AnswerMessage(), FAILED) << "asked again for as long as the file is missing";

    icon.Restore();
    // This window was already raised while the file was missing, so it needs one more answer; the
    // retry after it finds the file.
    EXPECT_EQ(game.AnswerMessage(), FAILED);
    game.WaitUntilUncovered("Signup");
    EXPECT_TRUE(failed->asset()) << "the retry loaded it";
    EXPECT_EQ(CorvelResourceManager::GetError(), CorvelResource::Error::None);
}

struct PrologueDownloadJourney : DownloadJourney {
    PrologueDownloadJourney() : DownloadJourney(GameJourney::Save::Starter) {}
};

TEST_F(PrologueDownloadJourney, ThePrologueLoopsUntilTheEndAndTheReadStoryIsReportedBeforeTheNextOne) {
    StoreAccount();
    game.Server().Answer("player/adv/add");
    game.StartToTitle();
    TutorialManager& tutorial = *game.Root().TutorialMng();
    // The step has to be in place before the scene is entered. From this one, story 1000002 is
    // reported and story 1000003 is asked for next.
    tutorial.SetTutoarialSeq(eTutorialSeq::ADVGachaAfterPlayed_NextIsADVPrologueIntro1Play);
    EnterDownload();

    const auto movie = game.Get<MovieCanvas>("DownloadUI/Movie");
    game.WaitUntilTouchable("MessageWindow/Buttons/Ok");
    EXPECT_TRUE(movie->IsPaused()) << "the end of the download pauses the prologue under its message";
    EXPECT_FALSE(game.Shows("DownloadUI/Slides"));
    EXPECT_THAT(Mixer::Main().SoundingCues("BGM"), testing::IsEmpty());
    game.Screenshot("assets/download_prologue");
    EXPECT_EQ(game.AnswerMessage(), FINISHED);

    game.WaitUntil("the next story to be asked for", [&] { return game.Root().GlobalParam()->AdvID() == 1000003; });
    // Comparing the whole list shows that the report went out once and that nothing else was sent.
    EXPECT_EQ(game.Server().Paths(), std::vector<std::string>{"player/adv/add"});
    EXPECT_EQ(game.Server().Last("player/adv/add")["advId"], "1000002");
    EXPECT_EQ(tutorial.GetTutoarialSeq(), eTutorialSeq::ADVPrologueIntro1Played_NextIsADVPrologueIntro2Play);
}

TEST_F(PrologueDownloadJourney, WithoutTheMovieFileTheSlidesShowAndTheStoryIsStillReported) {
    StoreAccount();
    game.Server().Answer("player/adv/add");
    game.StartToTitle();
    // An assertion, because with the file still there the movie would play and the checks on the
    // slides would mean nothing.
    ASSERT_TRUE(Files::Remove(MediaFileInstaller::GetDestPath("mv_prologue.mvf")));
    game.Root().TutorialMng()->SetTutoarialSeq(eTutorialSeq::ADVGachaAfterPlayed_NextIsADVPrologueIntro1Play);
    EnterDownload();

    game.WaitUntil("the slides", [&] { return game.Shows("DownloadUI/Slides"); });
    EXPECT_THAT(Mixer::Main().SoundingCues("BGM"), testing::ElementsAre("bgm_title"));
    game.WaitUntil("the next story to be asked for", [&] { return game.Root().GlobalParam()->AdvID() == 1000003; });
    EXPECT_EQ(game.Server().CountOf("player/adv/add"), 1);
    EXPECT_TRUE(game.Root().CmnMsgWindow()->WindowList().empty()) << "only over the movie does the end ask for a tap";
}

} // namespace
