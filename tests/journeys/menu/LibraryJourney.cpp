#include "data/player/UserDataManager.h"
#include "support/GameJourney.h"

namespace {

struct LibraryJourney : testing::Test {
    LibraryJourney() {
        game.StartToMenu();
        game.Tap("MenuTopUI/Library");
    }

    void Shoot(const std::string& name) {
        game.RunSeconds(0.6f);
        game.Screenshot("library/" + name);
    }

    /// Presses the header's back button, and waits for what that leads to.
    void BackTo(const Target& target) {
        game.Tap("GlobalUI/Back");
        game.WaitUntilTouchable(target);
    }

    void OpenPerson(int work, const std::string& name) {
        game.Tap("MenuLibraryUI/ADV");
        game.Tap("Categories/Chara");
        game.Tap(Format("Works/Cell[{0}]", work));
        game.Tap(ByText(name, "Persons"));
        game.WaitUntilTouchable("Person/Summon");
    }

    GameJourney game;
};

TEST_F(LibraryJourney, WorksWordsAndTheInnsOwnFolkAreRead) {
    game.WaitUntilTouchable("MenuLibraryUI/ADV");
    Shoot("hub");

    game.Tap("MenuLibraryUI/TitleExp");
    game.WaitUntilTouchable("Index/Cell");
    EXPECT_TRUE(game.ShowsText("小さな郵便局"));
    game.Tap(ByText("星見台喫茶室", "Index"));
    EXPECT_TRUE(game.ShowsText("古い天文台"));
    Shoot("works");
    BackTo("MenuLibraryUI/Word");

    game.Tap("MenuLibraryUI/Word");
    EXPECT_EQ(game.TextOf("Page/Term"), "つどい亭");
    Shoot("words");
    game.ScrollTo("Index/List", ByText("星見台", "Index"));
    game.Tap(ByText("星見台", "Index"));
    EXPECT_EQ(game.TextOf("Page/Term"), "星見台");
    BackTo("MenuLibraryUI/OriginalChara");

    game.Tap("MenuLibraryUI/OriginalChara");
    EXPECT_EQ(game.TextOf("Page/Name"), "つづり");
    Shoot("own_characters");
    game.Tap(ByText("だいふく", "Index"));
    EXPECT_EQ(game.TextOf("Page/Name"), "だいふく");
    game.Tap("Page/Enlarge");
    Shoot("own_character_picture");
    game.Back();
    BackTo("MenuLibraryUI/ADV");

    BackTo("MenuTopUI/Library");
    EXPECT_FALSE(game.Shows("NPCCharaDisplayUI/Guide"));
}

TEST_F(LibraryJourney, StoriesAreFoundByCategoryAndThePanelsWalkBack) {
    game.Tap("MenuLibraryUI/ADV");
    game.WaitUntilTouchable("Categories/Main");
    Shoot("categories");
    game.Tap("Categories/Main");
    Shoot("parts");
    game.Tap("Parts/Cell");
    Shoot("lists");
    EXPECT_EQ(game.TextOf("Lists/Cell[0]"), "第一章　宛先のない手紙") << "the newest comes first";
    game.Tap("Lists/Cell[0]");
    Shoot("stories");
    EXPECT_EQ(game.TextOf("Stories/Cell[0]"), "第二話　眠れない夜の喫茶室");
    BackTo("Lists/Cell");
    BackTo("Parts/Cell");
    BackTo("Categories/Event");

    game.Tap("Categories/Event");
    game.Tap(ByText("灯まつり", "Lists"));
    game.WaitUntilTouchable(ByText("灯まつりと白紙の短冊"));
    BackTo("Lists/Cell");
    game.Back();
    game.WaitUntilTouchable("Categories/Main");
    BackTo("MenuLibraryUI/ADV");
}

TEST_F(LibraryJourney, APersonsStoriesAreCountedMarkedAndLocked) {
    OpenPerson(0, "こはる");
    Shoot("person");
    EXPECT_EQ(game.TextOf("Person/Single/Tally"), " 1/ 1");
    EXPECT_TRUE(game.Shows("Person/Single/New"));
    game.Tap("Person/Single");
    EXPECT_EQ(game.TextOf("Stories/Cell"), "走る理由\nNEW");
    BackTo("Person/Single");
    BackTo("Persons/Cell");
    Shoot("persons");
    BackTo("Works/Cell");
    Shoot("story_works");

    game.Tap("Works/Cell[1]");
    game.Tap(ByText("なぎ", "Persons"));
    EXPECT_EQ(game.TextOf("Person/Single/Tally"), " 0/ 1");
    game.Tap("Person/Single");
    EXPECT_EQ(game.TextOf("Stories/Cell"), "なぎとの絆Lv5で解放");
    Shoot("locked");
    game.TapRegardless("Stories/Cell");
    game.RunSeconds(1);
    BackTo("Person/Single");
}

TEST_F(LibraryJourney, ASelfIntroductionEndsByItselfOrByATap) {
    OpenPerson(0, "こはる");
    game.Tap("Person/Summon");
    Shoot("introductions");
    game.Tap("Introductions/Cell[1]");
    game.WaitUntil("her lines", [&] { return game.ShowsText("物語の境をこえる。"); });
    Shoot("introduction");
    EXPECT_FALSE(game.Shows("NPCCharaDisplayUI/Guide"));
    EXPECT_FALSE(game.CanTouch("GlobalUI/Back"));

    game.Tap("Introductions/Cell[0]");
    game.WaitUntil("her lines", [&] { return game.ShowsText("宛先は"); });
    game.Tap("SkipIntroduction/Skip");
    game.WaitUntilTouchable("Introductions/Cell", 30);
    game.WaitFor("NPCCharaDisplayUI/Guide");
    BackTo("Person/Summon");
}

} // namespace
