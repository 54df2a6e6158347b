/*
 * Plays a new player's visit through the menu by taps on the screen, then restarts the game and
 * checks what was kept. The four visit steps share one game: each starts at the top menu and waits
 * for that menu to take touches again before it returns, so the next can begin with a tap there.
 * Library leaves a read story, Characters a newcomer who was looked at, and OptionsAndHelp a
 * changed volume, and the test looks for these three after the restart. The shape sets the
 * window's size and the pictures' folder.
 */
#include "assets/sound/SoundManager.h"
#include "character/detail/CharaDetailPlayer.h"
#include "comic/ComicMain.h"
#include "comic/player/ComicPlayer.h"
#include "data/player/UserDataManager.h"
#include "menu/MenuMain.h"
#include "support/StoryJourney.h"

namespace {

/// New in the starter save, and first in the character list.
constexpr int NEWCOMER = 10310;

// The name is both the picture folder and, after an S, the end of the test's name. It must differ
// from shape to shape and keep to letters, digits and underscores, as GoogleTest requires there.
struct Shape {
    const char* name;
    int width;
    int height;
};

/// A new player's first visit, on screens of three shapes: every screen that can be reached without a server, with a
/// picture of each in build/screens/tour/<shape>/, and what the visit changed still there after a restart.
class NewPlayerTourJourney : public testing::TestWithParam<Shape> {
protected:
    // The game runs on for 0.6 seconds before the picture is taken. Shoot("title") on the first
    // shape writes to tour/16x9/title.
    void Shoot(const std::string& name) {
        game.RunSeconds(0.6f);
        game.Screenshot(fmt::format("tour/{}/{}", GetParam().name, name));
    }

    // Returns once the target takes touches, so the caller may tap it or go back another step
    // right away.
    void BackTo(const Target& target) {
        game.Tap({"GlobalUI/Back", target.Where()});
        game.WaitUntilTouchable(target);
    }

    /// Reads the story that is about to start up to its second line, or to the line that holds `piece`, then skips
    /// the rest.
    void ReadAndSkip(const std::string& name, std::string_view piece = {}) {
        game.WaitUntilUncovered("ADV");
        game.WaitForLine();
        game.TapScreen();
        // The cast to void gives both branches of the conditional the same type, whatever
        // WaitForLine returns.
        piece.empty() ? void(game.WaitForLine()) : game.ReadTo(piece);
        Shoot(name);
        // Back asks through the skip window before the story ends, so the yes there has to be
        // tapped too.
        game.Back();
        game.Tap(ByText("はい", "SkipWindow"));
        game.WaitUntilUncovered("Menu");
    }

    /// Taps through the story or comic that is about to start, until the menu is back.
    void ReadToTheEnd(const Target& area) {
        // The condition does the reading itself. It looks for the menu first, so the tapping stops
        // as soon as MenuMain exists; otherwise it taps the area if it can be touched and runs
        // four frames before the next look. One wait covers a whole story or comic, hence the high
        // limit.
        game.WaitUntil(
            "the menu",
            [&] {
                if (World::FindComponent<MenuMain>())
                    return true;
                if (game.CanTouch(area))
                    game.Tap(area);
                game.RunFrames(4);
                return false;
            },
            20'000);
        game.WaitUntilUncovered("Menu");
    }

    void Library() {
        game.Tap("MenuTopUI/Library");
        game.WaitUntilTouchable("MenuLibraryUI/ADV");
        Shoot("library");
        // Each page is opened from the library's own menu, so the way back to it must be finished
        // before the next page's tap.
        for (const auto& [page, name] : std::vector<std::pair<const char*, const char*>>{
                 {"TitleExp", "library_works"}, {"Word", "library_words"}, {"OriginalChara", "library_inn_folk"}}) {
            game.Tap(std::string("MenuLibraryUI/") + page);
            game.WaitUntilTouchable("Index/Cell");
            Shoot(name);
            BackTo("MenuLibraryUI/ADV");
        }

        game.Tap("MenuLibraryUI/ADV");
        game.Tap("Categories/Main");
        game.Tap("Parts/Cell");
        game.Tap("Lists/Cell[0]");
        game.WaitUntilTouchable("Stories/Cell");
        Shoot("library_main");
        game.Tap(ByText("第二話　眠れない夜の喫茶室"));
        ReadAndSkip("story_main");
        // The steps back undo the way in one panel at a time: from the stories to the lists, to
        // the parts, to the categories. The last waits for the very button that is tapped next.
        BackTo("Lists/Cell");
        BackTo("Parts/Cell");
        BackTo("Categories/Event");

        game.Tap("Categories/Event");
        game.Tap(ByText("灯まつり", "Lists"));
        game.WaitUntilTouchable("Stories/Cell");
        game.Tap("Stories/Cell");
        ReadAndSkip("story_event", "どなたか存じませんが");
        BackTo("Lists/Cell");
        BackTo("Categories/Chara");

        game.Tap("Categories/Chara");
        game.Tap("Works/Cell[0]");
        game.Tap(ByText("こはる", "Persons"));
        game.WaitUntilTouchable("Person/Summon");
        Shoot("library_person");
        game.Tap("Person/Single");
        game.WaitUntilTouchable(ByText("走る理由"));
        // This is the story whose new mark the test looks for after the restart; unlike the two
        // above it is read through, not skipped.
        game.Tap(ByText("走る理由"));
        game.WaitUntilUncovered("ADV");
        game.WaitForLine();
        Shoot("story_chara");
        ReadToTheEnd("ADV/ADVUI");
        BackTo("Person/Single");
        BackTo("Persons/Cell");
        BackTo("Works/Cell");

        game.Tap("Works/Cell[0]");
        game.Tap(ByText("すず", "Persons"));
        game.Tap("Person/Single");
        game.Tap(ByText("風よみ速達便"));
        game.WaitUntil("the comic", [] {
            // The scene is not there until it has loaded, so the handle is tested before its
            // player is asked.
            const Handle<ComicMain> scene = World::FindComponent<ComicMain>();
            return scene && scene->Player()->IsIdle();
        });
        game.WaitFor("TapMark/Bob/Ring");
        Shoot("comic");
        ReadToTheEnd("ComicUI/TapArea");
        // Five steps back, from the person's stories up to the library's menu.
        for (const char* panel :
             {"Person/Single", "Persons/Cell", "Works/Cell", "Categories/Main", "MenuLibraryUI/ADV"})
            BackTo(panel);

        for (int movie = 0; movie < 2; ++movie) {
            game.Tap("MenuLibraryUI/OPMovie");
            game.WaitUntilTouchable("MenuLibraryOPMovieUI/Cell");
            // The list looks the same for both movies, so its picture is taken on the first round.
            // The cells count from 0 and the pictures from 1: Cell[0] gives movie_1.
            if (movie == 0)
                Shoot("library_movies");
            game.Tap(Format("MenuLibraryOPMovieUI/Cell[{0}]", movie));
            game.WaitForScene("MoviePlay");
            game.RunSeconds(3);
            Shoot(Format("movie_{0}", movie + 1));
            // The skip button may not be up yet; a tap on the screen brings it.
            if (!game.CanTouch("MoviePlay/Skip"))
                game.TapScreen();
            game.Tap("MoviePlay/Skip");
            game.Tap("MessageWindow/Buttons/Yes");
            game.WaitUntilUncovered("Menu");
            BackTo("MenuLibraryUI/OPMovie");
        }
        BackTo("MenuTopUI/Library");
    }

    void Characters() {
        game.Tap("MenuTopUI/CharaList");
        game.WaitUntilTouchable("Edit_CharaListUI/Sort");
        game.RunSeconds(1);
        Shoot("characters");
        // The newcomer of the starter save comes first.
        game.Tap("List/CharaListScrollItem[0]");
        game.WaitUntilTouchable("StatusTab/Breakdown");
        Shoot("detail_status");
        for (const auto& [tab, name] : std::vector<std::pair<const char*, const char*>>{
                 {"スキル", "skills"}, {"プロフィール", "profile"}, {"ボイス", "voices"}}) {
            game.Tap(ByText(tab, "Status/Tabs"));
            Shoot(std::string("detail_") + name);
        }
        game.Tap("GlobalUI/Back");
        // The detail and the list below it are left by the same back button. The second tap must
        // wait until the detail has closed and the list takes touches, or it could still go to the
        // detail.
        game.WaitUntil("the detail to close", [] { return !CharaDetailPlayer::Inst()->IsOpen(); });
        game.WaitUntilTouchable("List/CharaListScrollItem");
        game.Tap("GlobalUI/Back");
        game.WaitUntilTouchable("MenuTopUI/CharaList");
    }

    void ProfileAndBelongings() {
        game.Tap("MenuTopUI/UserInfomation");
        // The first visit explains the screen.
        game.WaitUntilTouchable(ByText("閉じる"));
        Shoot("profile_tips");
        game.Tap(ByText("閉じる"));
        game.WaitUntilTouchable("Menu_UserInfomationUI/NameRow/Edit");
        Shoot("profile");
        BackTo("MenuTopUI/ItemList");

        game.Tap("MenuTopUI/ItemList");
        game.WaitFor("Belongings/Items");
        Shoot("belongings");
        game.Back();
        game.WaitUntilTouchable("MenuTopUI/ItemList");
    }

    void OptionsAndHelp() {
        game.Tap("MenuTopUI/Option");
        game.WaitUntilTouchable("Menu_OptionUI/Ok");
        Shoot("option");
        // The test expects this 0.4 again after the restart, so the two numbers must change
        // together.
        game.DragSlider("Menu_OptionUI/Rows/BGM/Volume", 0.4f);
        game.Tap("Menu_OptionUI/Ok");
        game.WaitUntilTouchable("MenuTopUI/Help");

        game.Tap("MenuTopUI/Help");
        game.WaitFor(ByText("つどいの遊びかた", "WebView"));
        Shoot("help");
        game.Tap("Menu_HelpUI/Back");
        game.WaitUntilTouchable("MenuTopUI/Help");
    }

    StoryJourney game;
};

TEST_P(NewPlayerTourJourney, EveryScreenIsShownAndTheVisitIsRememberedAfterARestart) {
    game.StartToTitle();
    game.Resize(GetParam().width, GetParam().height);
    Shoot("title");
    game.EnterMenu();
    Shoot("menu");

    Library();
    Characters();
    ProfileAndBelongings();
    OptionsAndHelp();

    game.Restart();
    game.EnterMenu();
    // The slider is dragged on the screen and need not land on 0.4 exactly: 0.38 to 0.42 passes.
    EXPECT_NEAR(game.Root().SoundMng()->GetCategoryVolume(SoundDefine::eCategory::BGM), 0.4f, 0.02f);
    game.Tap("MenuTopUI/Library");
    game.Tap("MenuLibraryUI/ADV");
    game.Tap("Categories/Chara");
    game.Tap("Works/Cell[0]");
    game.Tap(ByText("こはる", "Persons"));
    game.WaitUntilTouchable("Person/Summon");
    EXPECT_FALSE(game.Shows("Person/Single/New")) << "the story read before the restart";
    EXPECT_FALSE(UserDataManager::Current().GetUserCharaDataByCharaID(NEWCOMER)->IsNew())
        << "the newcomer seen before the restart";
}

// All three are 750 high and differ in width: 1334 / 750 is about 1.78, 1000 / 750 about 1.33 and
// 1500 / 750 is 2. The last argument ends the tests' names in S16x9, S4x3 and S2x1.
INSTANTIATE_TEST_SUITE_P(Shapes, NewPlayerTourJourney,
                         testing::Values(Shape{"16x9", 1334, 750}, Shape{"4x3", 1000, 750}, Shape{"2x1", 1500, 750}),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string("S") + info.param.name; });

} // namespace
