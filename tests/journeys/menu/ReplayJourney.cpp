/*
 * Plays stories, comics and movies from the library and checks the way back to the list they were
 * chosen from. The choice is handed to the next scene through GameGlobalParameter, which also lets
 * the menu reopen the right panel afterwards; the tests check that it is cleared after the way
 * back or a refusal. Bundles are removed or spoiled in some tests to reach the two refusal
 * messages. The fixture builds on LibraryJourney, and its helpers open a chapter and read a story
 * to its end.
 */
#include "comic/ComicMain.h"
#include "data/master/DatabaseManager.h"
#include "menu/MenuMain.h"
#include "story/ADVUtility.h"
#include "story/tables/ADVListDB.h"
#include "support/LibraryJourney.h"
#include "system/GameGlobalParameter.h"

namespace {

constexpr const char* MISSING = "データエラー\nデータが存在しないため\nシナリオを再生できません";
constexpr const char* INCOMPLETE = "データエラー\nデータが不足しているため\nシナリオを再生できません";

struct ReplayJourney : LibraryJourney {
    /// Taps through the story that is about to start, until the menu is back.
    void ReadToTheEnd() {
        game.WaitUntilUncovered("ADV");
        // Ends when the menu scene exists again or after 2000 taps, so a story that hangs cannot
        // loop for ever. The count is a member, so several stories read in one test share the
        // limit.
        while (!World::FindComponent<MenuMain>() && taps++ < 2000) {
            game.TapScreen();
            game.RunFrames(8);
        }
        game.WaitUntilUncovered("Menu");
    }

    // Goes from category to part to chapter and stops with that chapter's stories on screen, where
    // a test chooses one.
    void OpenFirstChapter() {
        game.Tap("MenuLibraryUI/ADV");
        game.Tap("Categories/Main");
        game.Tap("Parts/Cell");
        game.Tap("Lists/Cell[0]");
    }

    // Looks the story up in the list table and builds its paths the way the game's own helper
    // does, so a test can spoil exactly the files of one story.
    static ADVScriptPaths PathsOf(int advID) {
        const auto& story = ADVListDB_Ext::GetParam(DatabaseManager::Current().GetADVListDB(), advID);
        return ADVUtility::GetScriptPaths(story.m_Category, story.m_ScriptName, story.m_ScriptTextName);
    }

    int taps = 0;
};

TEST_F(ReplayJourney, AMainStoryReturnsToItsListAndTheWayBackLeadsThroughItsPart) {
    OpenFirstChapter();
    game.Tap(ByText("第三話　まだ起きているあなたへ"));
    ReadToTheEnd();
    game.WaitUntilTouchable(ByText("第二話　眠れない夜の喫茶室", "Stories"));
    EXPECT_EQ(MenuMain::GetLaunchChildScene(), MenuMain::eLaunchChildScene::Top) << "it is still the same visit";

    // The same panels as in OpenFirstChapter, in reverse. The way back is forgotten only after it
    // has been walked to its end.
    for (const char* panel : {"Lists/Cell", "Parts/Cell", "Categories/Main", "MenuLibraryUI/ADV"})
        BackTo(panel);
    EXPECT_FALSE(game.Root().GlobalParam()->MenuLibADVParam());
}

TEST_F(ReplayJourney, AnEventStoryReturnsToItsListWhichHasNoPart) {
    game.Tap("MenuLibraryUI/ADV");
    game.Tap("Categories/Event");
    game.Tap("Lists/Cell");
    game.Tap("Stories/Cell");
    ReadToTheEnd();
    // From the stories the way leads to the event list and then straight to the categories, with
    // no panel of parts between them.
    BackTo(ByText("灯まつり", "Lists"));
    BackTo("Categories/Event");
}

TEST_F(ReplayJourney, ANewStoryOfAPersonIsNewNoLongerEvenAfterARestart) {
    OpenPerson(0, "こはる");
    game.Tap("Person/Single");
    game.Tap(ByText("走る理由"));
    ReadToTheEnd();
    game.WaitUntilTouchable("Stories/Cell");
    EXPECT_EQ(game.TextOf("Stories/Cell"), "走る理由");
    BackTo("Person/Single");

    // After a restart the missing mark can come only from saved data, not from what the run
    // remembered.
    game.Restart();
    game.Tap("MenuTopUI/Library");
    OpenPerson(0, "こはる");
    EXPECT_FALSE(game.Shows("Person/Single/New"));
}

TEST_F(ReplayJourney, MissingFilesRefuseAStoryAndAnotherThenPlays) {
    OpenFirstChapter();
    // A refusal must also leave no hand-over behind, or the menu would still hold a way back for a
    // story that was never played.
    const auto expectRefusal = [&](const char* message) {
        game.Tap("Stories/Cell[0]");
        EXPECT_EQ(game.AnswerMessage(), message);
        EXPECT_FALSE(game.Root().GlobalParam()->MenuLibADVParam());
    };
    const ADVScriptPaths paths = PathsOf(1000002);

    // The files are not put back, so each step adds to the ones before. A missing background gives
    // the message for incomplete data, and a script of 64 meaningless bytes then changes it to the
    // one for missing data, although the background is still gone.
    RemoveBundle(ADVUtility::GetADVBackGroundPath("bg_forest"));
    expectRefusal(INCOMPLETE);
    ASSERT_TRUE(Files::Write(FileOf(paths.script), Bytes(64, 'x')));
    expectRefusal(MISSING);
    RemoveBundle(paths.text);
    expectRefusal(MISSING);

    BackTo("Lists/Cell");
    BackTo("Parts/Cell");
    BackTo("Categories/Chara");
    BackTo("MenuLibraryUI/ADV");
    // A missing standing picture is no reason to refuse: the story chosen next plays to its end
    // without it.
    RemoveBundle(ADVUtility::GetADVStandPicResourcePath("mei", 0));
    OpenPerson(1, "めい");
    game.Tap("Person/Cross");
    game.Tap(ByText("星の味"));
    ReadToTheEnd();
    game.WaitUntilTouchable(ByText("星の味", "Stories"));
}

TEST_F(ReplayJourney, AComicThatWasRefusedPlaysOnceItsFilesAreBack) {
    OpenFirstChapter();
    RemoveBundle(ADVUtility::GetADVBackGroundPath("bg_forest"));
    game.Tap("Stories/Cell[0]");
    EXPECT_EQ(game.AnswerMessage(), INCOMPLETE);
    for (const char* panel : {"Lists/Cell", "Parts/Cell", "Categories/Chara"})
        BackTo(panel);
    BackTo("MenuLibraryUI/ADV");

    OpenPerson(0, "すず");
    game.Tap("Person/Single");
    const std::string resource = FileOf("comic/resource/kazeyomi.cuast");
    // The bytes are kept before the bundle is removed, so that the same file can be written back
    // later.
    const std::optional<Bytes> kept = Files::Read(resource);
    ASSERT_TRUE(kept);
    RemoveBundle("comic/resource/kazeyomi.cuast");
    game.Tap(ByText("風よみ速達便"));
    EXPECT_EQ(game.AnswerMessage(), INCOMPLETE);
    EXPECT_FALSE(game.Root().GlobalParam()->MenuLibADVParam());

    // The check before has to have let go of the comic's tables, or this one would wait for them for ever.
    ASSERT_TRUE(Files::Write(resource, *kept));
    game.Tap(ByText("風よみ速達便"));
    game.WaitUntil("the comic", [] { return bool(World::FindComponent<ComicMain>()); });
    EXPECT_EQ(game.Root().GlobalParam()->MenuLibADVParam()->m_AdvId, 3000101);
}

TEST_F(ReplayJourney, AChosenMovieIsHandedOverWithTheWayBack) {
    game.Tap("MenuLibraryUI/OPMovie");
    game.Tap("MenuLibraryOPMovieUI/Cell[1]");
    const GameGlobalParameter& handOver = *game.Root().GlobalParam();
    // The other values are read after this flag is up, since the choice takes some frames to be
    // handed over.
    game.WaitUntil("the hand-over", [&] { return handOver.IsMenuLibraryOPMovieStart(); });
    EXPECT_EQ(handOver.MoviePlayFileNameWithoutExt(), "mv_prologue");
    // Two scenes are set: the menu goes to the movie player next, and the player returns to the
    // menu when it is done.
    EXPECT_EQ(handOver.MoviePlayToNextSceneID(), eSceneID::Menu);
    EXPECT_EQ(World::FindComponent<MenuMain>()->NextTransitSceneID(), eSceneID::MoviePlay);
}

} // namespace
