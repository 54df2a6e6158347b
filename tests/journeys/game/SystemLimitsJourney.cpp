// The whole game on a system that gives it few open files or few threads: from the least number of files that it needs
// upward it plays whole, below that it says so at its start and plays what it can, and no load or page waits for ever.
// With few threads each reading is done where it is asked for, and a page that cannot start says so in its pane.
#include "assets/sound/SoundManager.h"
#include "menu/MenuMain.h"
#include "platform/assets/AssetBundle.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Threads.h"
#include "platform/device/Files.h"
#include "platform/device/OpenFiles.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/web/WebView.h"
#include "support/Drawing.h"
#include "support/FileLimits.h"
#include "support/GameJourney.h"
#include "support/LoopbackServer.h"
#include "support/OwnProcess.h"
#include "support/RealThreads.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/web/WebViewWindow.h"

#include <fcntl.h>
#include <functional>

namespace {

/// Tells a run under a limit of open files that it is that run, and where the served page is.
constexpr const char* SERVED_PAGE = "TSUDOI_TEST_SERVED_PAGE";
constexpr int PICTURES = 12;
/// What the game's window and sound device hold where it has them, and not here: the display's connection and the
/// driver's files, and the sound server's socket, shared memory and timers. Held for them through the play.
constexpr int WINDOW_AND_SOUND_FILES = 8;
constexpr const char* FEW_FILES = "ファイルの上限";
/// How long a play in a process of its own may take before it counts as one that never ends: some seconds are
/// enough in the fastest build, and the sanitizers' builds take several times as long.
constexpr auto PLAY_TIME = 4 * REAL_TIME_WAIT;

float HeardBgm() {
    return GameSystem::Inst()->SoundMng()->GetCategoryVolume(SoundDefine::eCategory::BGM);
}

/// What the log must never say while the game plays whole.
void ExpectNothingRefused(const CapturedLog& log) {
    for (const char* refusal : {"cannot be opened", "cannot start", "Too many open files", "cannot be read",
                                "no thread can be started", "Cannot open", "Cannot load"}) {
        EXPECT_FALSE(log.Has(refusal)) << log.Text();
    }
}

/// Waits for the window that tells why something failed with no file free. The system gives the lowest number free,
/// so a limit among the first few files, which the game holds for good, with every number free below it taken, leaves
/// none to open even as the game closes others meanwhile. `then` runs once none is free.
std::string TellsWhyWithNoFileFree(GameJourney& game, const std::function<void()>& then = {}) {
    {
        constexpr int FIRST_FILES = 12;
        const SoftLimit few(FIRST_FILES);
        std::vector<int> below;
        for (int file; (file = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            below.push_back(file);
        if (then)
            then();
        game.WaitUntil("a window", [&] { return !game.Root().CmnMsgWindow()->WindowList().empty(); });
        for (const int file : below)
            close(file);
    }

    return game.AnswerMessage();
}

/// A served page of a heading and pictures, by target.
std::map<std::string, std::string> ServedPage(size_t pictures) {
    const Bytes dot = OneBitPng(8);
    std::string page = R"(<h1>おしらせ</h1>)";
    std::map<std::string, std::string> bodies;
    for (size_t i = 0; i < pictures; ++i) {
        page += fmt::format(R"(<img src="p/{}.png">)", i);
        bodies[fmt::format("/p/{}.png", i)] = std::string(dot.begin(), dot.end());
    }
    bodies["/page"] = page;
    return bodies;
}

/// Plays with a real thread where the game has one: bundles are opened, and files written, on their own threads,
/// which the frames leave time for.
class RealThreadsJourney : public GameJourney {
public:
    RealThreadsJourney() { PauseAfterEachFrame(std::chrono::milliseconds(3)); }

protected:
    void OnStarting() override {
        AssetBundle::SetLockstep(false);
        Files::SetLockstep(false);
    }
};

/// The most descriptors held at once while it lives, as a thread that looks every millisecond sees them.
class MostOpen {
public:
    MostOpen()
        : m_Thread([this](const std::stop_token& stop) {
              while (!stop.stop_requested()) {
                  m_Most = std::max(m_Most.load(), OpenFiles::CountOpen());
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          }) {}
    int Most() const { return m_Most; }

private:
    std::atomic<int> m_Most = 0;
    std::jthread m_Thread;
};

struct Tour {
    GameJourney& game;
    /// Whether a voice was heard in the story.
    bool isVoiceHeard = false;

    void OpenLibrary() {
        game.Tap("MenuTopUI/Library");
        game.WaitUntilTouchable("MenuLibraryUI/ADV");
    }

    void BackTo(const Target& target) {
        game.Tap({"GlobalUI/Back", target.Where()});
        game.WaitUntilTouchable(target);
    }

    /// A story of two, to its end, with its voice.
    void ReadAStory() {
        game.Tap("MenuLibraryUI/ADV");
        game.Tap("Categories/Chara");
        game.Tap("Works/Cell[1]");
        game.Tap(ByText("めい", "Persons"));
        game.Tap("Person/Cross");
        game.Tap(ByText("星の味"));
        game.WaitUntilUncovered("ADV");
        for (int taps = 0; !World::FindComponent<MenuMain>() && taps < 2000; ++taps) {
            game.TapScreen();
            game.RunFrames(8);
            isVoiceHeard |= !Mixer::Main().SoundingCues("Voice").empty();
        }
        game.WaitUntilUncovered("Menu");
        game.WaitUntilTouchable(ByText("星の味", "Stories"));
        for (const char* panel : {"Person/Summon", "Persons/Cell", "Works/Cell", "Categories/Chara"})
            BackTo(panel);
        BackTo("MenuLibraryUI/ADV");
    }

    /// The prologue, skipped once its first picture shows.
    void WatchTheMovie() {
        game.Tap("MenuLibraryUI/OPMovie");
        game.Tap("MenuLibraryOPMovieUI/Cell[1]");
        game.WaitForScene("MoviePlay");
        game.WaitUntil("the first picture", [&] { return game.Get<RawImage>("MoviePlay/Picture")->IsEnabled(); });
        game.RunSeconds(1);
        game.TapScreen();
        game.Tap("MoviePlay/Skip");
        game.AnswerMessage("Yes");
        game.WaitUntilUncovered("Menu");
        game.WaitUntilTouchable("MenuLibraryOPMovieUI/Cell[1]");
        BackTo("MenuLibraryUI/OPMovie");
        game.Tap({"GlobalUI/Back"});
        game.WaitUntilTouchable("MenuTopUI/Option");
    }

    void SaveAnOption() {
        game.Tap("MenuTopUI/Option");
        game.DragSlider("Menu_OptionUI/Rows/BGM/Volume", 0.25f);
        game.Tap("Menu_OptionUI/Ok");
        game.WaitUntilTouchable("MenuTopUI/Option");
    }

    void ReadTheHelp() {
        game.Tap("MenuTopUI/Help");
        game.WaitFor(ByText("つどいの遊びかた", "WebView"));
        game.Tap("Menu_HelpUI/Back");
        game.WaitUntilTouchable("MenuTopUI/Help");
    }

    /// Every picture of the page at `address`, in real time.
    void ReadAServedPage(const std::string& address) {
        const Handle<WebViewWindow> window = game.Root().WebView();
        window->Open("お知らせ", address);
        game.WaitFor(ByText("おしらせ", "WebView"));
        const auto page = game.WaitFor("WebView/Page");
        EXPECT_TRUE(WaitInTime([&] { return page->GetComponentsInChildren<RawImage>().size() == PICTURES; },
                               REAL_TIME_WAIT, [&] { game.RunFrames(); }))
            << page->GetComponentsInChildren<RawImage>().size() << " pictures of " << PICTURES;
        game.Back();
        game.WaitUntil("the window to close", [&] { return !window->IsOpen(); });
    }

    /// `beforePages` runs once the game has played all but its pages.
    void Play(const std::string& servedPage, const std::function<void()>& beforePages = {}) {
        game.StartToMenu();
        OpenLibrary();
        ReadAStory();
        EXPECT_TRUE(isVoiceHeard);
        WatchTheMovie();
        SaveAnOption();
        if (beforePages)
            beforePages();
        ReadTheHelp();
        ReadAServedPage(servedPage);
        game.Restart();
        EXPECT_NEAR(HeardBgm(), 0.25f, 0.01f) << "the option saved is read back";
    }
};

/// Each hard limit from the least that the game needs to 64. Each is tried in a process of its own while this one
/// serves the page, a few at once.
std::vector<int> LimitsFromTheLeast() {
    std::vector<int> limits;
    for (int limit = OpenFiles::LEAST; limit < 64; ++limit)
        limits.push_back(limit);
    limits.push_back(64);
    return limits;
}

} // namespace

TEST(SystemLimitsJourney, FromTheLeastNumberOfFilesItNeedsTo64TheWholeGamePlays) {
    if (const char* page = std::getenv(SERVED_PAGE)) {
        CapturedLog log;
        std::vector<int> windowAndSound;
        for (int i = 0; i < WINDOW_AND_SOUND_FILES; ++i)
            windowAndSound.push_back(open("/dev/null", O_RDONLY | O_CLOEXEC));
        const MostOpen most;
        GameJourney game;
        Tour{game}.Play(page, [&] {
            EXPECT_LE(most.Most(), OpenFiles::GAME_FILES) << "the most of its own that it held";
            fmt::print("most of its own {}\n", most.Most());
        });
        for (const int file : windowAndSound)
            close(file);
        ExpectNothingRefused(log);
        fmt::print("limit {}\n", OpenFiles::Limit());
        return;
    }
    const LoopbackServer site(ServedPage(PICTURES));
    constexpr size_t AT_ONCE = 3;
    const std::vector<int> limits = LimitsFromTheLeast();
    for (size_t first = 0; first < limits.size(); first += AT_ONCE) {
        std::vector<std::unique_ptr<OwnProcess>> runs;
        for (size_t at = first; at < std::min(limits.size(), first + AT_ONCE); ++at)
            runs.push_back(std::make_unique<OwnProcess>(
                std::vector{fmt::format("{}={}/page", SERVED_PAGE, site.Origin())}, limits[at]));
        for (size_t at = first; at < std::min(limits.size(), first + AT_ONCE); ++at) {
            SCOPED_TRACE(fmt::format("a hard limit of {}", limits[at]));
            const OwnProcessRun run = runs[at - first]->Wait(PLAY_TIME);
            EXPECT_TRUE(run.passed) << run.printed;
            EXPECT_TRUE(Strings::Contains(run.printed, fmt::format("limit {}\n", limits[at]))) << run.printed;
        }
    }
}

// Below the least the game says so once, at its start, with what the system allows and what it needs, and plays what
// it can. A load that finds no file free ends in the load error with that cause rather than waiting for ever behind the
// loading screen, and its retry, once files are free again, goes on. A movie, a screen read from a bundle and a
// library's story that find none free each say so in their window, and play once files are free.
TEST(SystemLimitsJourney, BelowTheLeastTheStartSaysSoAndALoadShortOfFilesEndsInARetryThatSucceeds) {
    constexpr int BELOW = 40;
    static_assert(BELOW < OpenFiles::LEAST);
    if (std::getenv(SERVED_PAGE)) {
        // Taken by others until the load has failed, as if the limit were 32: back from the movie, the menu, which
        // must be read again, finds none free.
        HeldFiles held(OpenFiles::Limit() - OpenFiles::CountOpen() - 8);
        GameJourney game;
        game.Start("Boot");
        const std::string told = game.AnswerMessage();
        EXPECT_TRUE(Strings::Contains(told, FEW_FILES)) << told;
        EXPECT_TRUE(Strings::Contains(told, fmt::format("{}まで", BELOW))) << told;
        EXPECT_TRUE(Strings::Contains(told, fmt::format("{}必要", OpenFiles::LEAST))) << told;
        game.WaitForTitle();
        game.EnterMenu();
        Tour tour{game};
        tour.OpenLibrary();
        game.Tap("MenuLibraryUI/OPMovie");
        game.Tap("MenuLibraryOPMovieUI/Cell[1]");
        game.WaitForScene("MoviePlay");
        game.WaitUntil("the first picture", [&] { return game.Get<RawImage>("MoviePlay/Picture")->IsEnabled(); });
        {
            const CapturedLog log;
            game.TapScreen();
            game.Tap("MoviePlay/Skip");
            game.AnswerMessage("Yes");
            game.WaitUntilTouchable("MessageWindow/Buttons/Ok");
            EXPECT_TRUE(log.Has("scenes/menu.res: " + Cause(Cause::Kind::Read, EMFILE).Said())) << log.Text();
        }
        held.Release();
        EXPECT_EQ(game.AnswerMessage(),
                  "読み込みエラー\n同時に開けるファイルの数が足りないため、\n読み込めませんでした。\n"
                  "OKでもう一度読み込みます。");
        game.WaitUntilUncovered("Menu");
        game.WaitUntilTouchable("MenuLibraryOPMovieUI/Cell[1]");
        EXPECT_TRUE(game.Root().CmnMsgWindow()->WindowList().empty()) << "the start said so once";

        // A movie, a screen from a bundle and a library's story that find no file to open each say so, and play once
        // files are free.
        game.Tap("MenuLibraryOPMovieUI/Cell[1]");
        game.WaitForScene("MoviePlay");
        EXPECT_EQ(TellsWhyWithNoFileFree(game),
                  "再生エラー\nムービーを再生できませんでした。\nゲームが開いているファイルが多すぎます");
        game.WaitUntilUncovered("Menu");
        game.WaitUntilTouchable("MenuLibraryOPMovieUI/Cell[1]");
        tour.BackTo("MenuLibraryUI/OPMovie");
        game.Tap({"GlobalUI/Back"});
        game.WaitUntilTouchable("MenuTopUI/Help");

        game.Tap("MenuTopUI/Help");
        EXPECT_EQ(TellsWhyWithNoFileFree(game),
                  "読み込みエラー\n同時に開けるファイルの数が足りないため、\n読み込めませんでした。\n"
                  "OKでもう一度読み込みます。");
        game.WaitUntilTouchable("Menu_HelpUI/Back");
        game.Tap("Menu_HelpUI/Back");
        game.WaitUntilTouchable("MenuTopUI/Library");

        tour.OpenLibrary();
        game.Tap("MenuLibraryUI/ADV");
        game.Tap("Categories/Chara");
        game.Tap("Works/Cell[1]");
        game.Tap(ByText("めい", "Persons"));
        game.Tap("Person/Cross");
        game.WaitUntilTouchable(ByText("星の味"));
        game.Tap(ByText("星の味"));
        EXPECT_EQ(TellsWhyWithNoFileFree(game),
                  "読み込みエラー\n同時に開けるファイルの数が足りないため\nシナリオを再生できません");
        game.Tap(ByText("星の味"));
        game.WaitUntilUncovered("ADV");
        // A story whose tables and script find no file free as it starts says so, not that the network failed. Its
        // scene is read first, while files are free.
        const Ref<SceneOperation> story = Scenes::Load("ADV");
        story->SetAllowActivation(false);
        game.WaitUntil("the story's scene read", [&] { return story->IsBuilt(); });
        EXPECT_EQ(
            TellsWhyWithNoFileFree(game, [&] { story->SetAllowActivation(true); }),
            "読み込みエラー\n同時に開けるファイルの数が足りないため、\n読み込めませんでした。\nタイトルに戻ります。");
        game.WaitForTitle();
        fmt::print("limit {}\n", OpenFiles::Limit());
        return;
    }
    const OwnProcessRun run = RunInOwnProcess(fmt::format("{}=none", SERVED_PAGE), BELOW, PLAY_TIME);
    EXPECT_TRUE(run.passed) << run.printed;
    EXPECT_TRUE(Strings::Contains(run.printed, fmt::format("limit {}\n", BELOW))) << run.printed;
}

namespace {

/// The pictures shown under a target that have no picture to show: an empty frame where an icon belongs.
size_t EmptyPictures(GameJourney& game, const Target& target) {
    size_t empty = 0;
    for (const Handle<Node>& node : target.Matches()) {
        for (const Handle<Image>& image : node->GetComponentsInChildren<Image>())
            empty += !image->GetSprite() && image->IsEnabled() && image->GetColor().a > 0;
    }
    return empty;
}

/// A system that lets N more threads start, from none on.
class ShortOfThreadsJourney : public testing::TestWithParam<int> {};

} // namespace

// However few threads the system lets the game start, a bundle's read is done on the thread that asks for it: the
// library's story plays and its icons show. A page whose work cannot have its thread says so in its pane, and the
// options saved are kept.
TEST_P(ShortOfThreadsJourney, TheLibrarysStoryPlaysItsIconsShowAPageSaysWhyAndTheSaveIsKept) {
    RealThreadsJourney game;
    Threads::RefuseNext(std::numeric_limits<int>::max(), GetParam());
    game.StartToMenu();
    Tour tour{game};
    tour.OpenLibrary();
    game.Tap("MenuLibraryUI/ADV");
    game.Tap("Categories/Chara");
    game.Tap("Works/Cell[1]");
    game.WaitUntilTouchable(ByText("めい", "Persons"));
    game.RunFrames(10);
    EXPECT_EQ(EmptyPictures(game, "Persons/Cell"), 0u);
    for (const char* panel : {"Works/Cell", "Categories/Chara"})
        tour.BackTo(panel);
    tour.BackTo("MenuLibraryUI/ADV");
    tour.ReadAStory();
    EXPECT_TRUE(tour.isVoiceHeard);
    EXPECT_TRUE(game.Root().CmnMsgWindow()->WindowList().empty()) << "no data error";
    game.Tap({"GlobalUI/Back"});
    tour.SaveAnOption();

    game.Tap("MenuTopUI/Help");
    game.WaitUntil("the help or why not", [&] {
        return game.ShowsText("つどいの遊びかた") || game.ShowsText("このページは表示できません。");
    });
    // With none, the page's own thread is refused.
    EXPECT_TRUE(GetParam() > 0 || game.ShowsText("このページは表示できません。"));
    if (game.ShowsText("このページは表示できません。"))
        EXPECT_TRUE(game.ShowsText("システムが新しいスレッドを始められないためです。"));
    game.Tap("Menu_HelpUI/Back");
    game.WaitUntilTouchable("MenuTopUI/Help");

    Threads::RefuseNext(0);
    game.Restart();
    EXPECT_NEAR(HeardBgm(), 0.25f, 0.01f) << "the option saved is kept";
}

INSTANTIATE_TEST_SUITE_P(MoreThreads, ShortOfThreadsJourney, testing::Range(0, 13));
