/*
 * Walks through the library's screens as a player does, down into the panels and back out one step
 * at a time. The first two tests start the game themselves and tally the files read while a screen
 * opens, to show that its pictures were read ahead. The others use the LibraryJourney fixture,
 * begin at the library's hub, and name for each step back what it should lead to. Where a test
 * needs a missing file, or stories that the game's tables lack, it arranges them before it opens
 * the screen that uses them.
 */
#include "support/LibraryJourney.h"

#include "assets/sound/MediaFileInstaller.h"
#include "comic/tables/FlavorsDB.h"
#include "data/player/UserDataManager.h"
#include "data/save/OfflineSaveData.h"
#include "goals/OfferData.h"
#include "menu/library/stories/MenuLibraryEventUI.h"
#include "platform/assets/Resources.h"
#include "platform/device/ReadTally.h"
#include "platform/ui/Image.h"
#include "story/tables/ADVListDB.h"
#include "support/FrameReads.h"
#include "support/TestTables.h"

namespace {

// The header reads every screen's title picture ahead, so that the frame that shows a new screen's title reads none.
TEST(HeaderTitles, ANewScreensTitleIsShownWithoutAFrameReadingIt) {
    StoryJourney game;
    game.StartToMenu();
    // Started once the menu is up, so that whatever the start of the game reads, ahead or
    // otherwise, is not counted.
    Files::StartTally();
    game.Tap("MenuTopUI/Library");
    game.Tap("MenuLibraryUI/ADV");
    game.WaitUntilTouchable("Categories/Main");
    std::vector<std::string> titleReads;
    std::ranges::copy_if(Files::Tally().paths, std::back_inserter(titleReads),
                         [](const std::string& path) { return Strings::Contains(path, "/texture/scenetitle/"); });
    Files::StopTally();
    // Compared with an empty list and not just asked whether it is empty, so that a failure prints
    // the paths that were read.
    EXPECT_EQ(titleReads, std::vector<std::string>());
}

// The parts' pictures are built in: read ahead from the screen's setting up, they cost the frame that shows the
// parts' list no read.
TEST(StoryParts, ThePartsListIsShownWithoutAFrameReadingItsPictures) {
    StoryJourney game;
    game.StartToMenu();
    game.Tap("MenuTopUI/Library");
    game.Tap("MenuLibraryUI/ADV");
    game.WaitUntilTouchable("Categories/Main");
    // Started only when the categories can be touched, so that what the screen read while it was
    // set up is left out and the reads after the tap are counted.
    Files::StartTally();
    game.Tap("Categories/Main");
    game.WaitUntilTouchable("Parts/Cell");
    // The list can be touched before all of it has been drawn, so a few more frames are let
    // through for a late read to show up in the tally.
    game.RunFrames(3);
    const std::vector<std::string> reads = TalliedReadsOf("/texture/questpartimage/");
    Files::StopTally();
    EXPECT_EQ(reads, std::vector<std::string>());
}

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
    // The first word's page is open without a tap on the index; the same holds for the first
    // character further down.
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
    // This step closes the enlarged picture, and the one after it leaves the characters for the
    // hub.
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
    EXPECT_EQ(game.TextOf("Lists/Cell[0]"), "第一章　丘の上の灯") << "the newest comes first";
    game.Tap("Lists/Cell[0]");
    Shoot("stories");
    // The newest comes first among the stories too, so the second one stands on top.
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

// The first panel leads to the main story, the writer's and the event stories by their own values; any other value
// leads to the characters' works.
TEST_F(LibraryJourney, ACategoryOfNoStoryListOpensTheCharactersWorks) {
    game.Tap("MenuLibraryUI/ADV");
    game.WaitUntilTouchable("Categories/Main");
    game.Get<MenuLibraryEventUI>("Menu_LibraryEventUI")
        ->OnClickCategoryCallBack(static_cast<MenuLibraryEventUI::eCategoryButton>(4));
    game.WaitUntilTouchable("Works/Cell");
    // Shows that the works have opened in place of a story list, and not on top of one that can
    // still be used.
    EXPECT_FALSE(game.CanTouch("Lists/Cell"));
    BackTo("Categories/Chara");
}

TEST_F(LibraryJourney, APersonsStoriesAreCountedMarkedAndLocked) {
    OpenPerson(0, "こはる");
    Shoot("person");
    // The tally gives the open stories out of all, each number padded to two places. The one story
    // here is open; なぎ's below still waits for a bond level of 5 and gives 0 of 1.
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
    // Tapped although it is locked. A single step back still leads to the person after a second,
    // so the tap started no story.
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
    // While the lines run, the guide is away and the back button is out of reach, so the screen
    // cannot be left halfway through an introduction.
    EXPECT_FALSE(game.Shows("NPCCharaDisplayUI/Guide"));
    EXPECT_FALSE(game.CanTouch("GlobalUI/Back"));

    // The first introduction is not skipped: the list can be tapped again when it has come to its
    // own end. The second is cut short by the skip button.
    game.Tap("Introductions/Cell[0]");
    game.WaitUntil("her lines", [&] { return game.ShowsText("宛先は"); });
    game.Tap("SkipIntroduction/Skip");
    game.WaitUntilTouchable("Introductions/Cell", 30);
    game.WaitFor("NPCCharaDisplayUI/Guide");
    BackTo("Person/Summon");
}

TEST_F(LibraryJourney, AMissingPictureOrMovieLeavesTheRestUsable) {
    RemoveBundle("texture/originalcharacterillust/originalcharacterillust_1.cuast");
    // Asserted, because with the movie still in place the check that its cell cannot be touched
    // would say nothing about a missing one.
    ASSERT_TRUE(Files::Remove(MediaFileInstaller::GetDestPath("mv_op.mvf")));

    game.Tap("MenuLibraryUI/OriginalChara");
    game.Tap("Page/Enlarge");
    EXPECT_TRUE(game.Get<Image>("Picture/NoIllust")->IsEnabled());
    game.Tap(ByText("閉じる", "Picture"));
    game.Tap("Index/Cell[1]");
    game.Tap("Page/Enlarge");
    EXPECT_FALSE(game.Get<Image>("Picture/NoIllust")->IsEnabled());
    EXPECT_TRUE(game.Get<Image>("Picture/Illust")->IsEnabled());
    game.Tap(ByText("閉じる", "Picture"));
    BackTo("MenuLibraryUI/OPMovie");

    game.Tap("MenuLibraryUI/OPMovie");
    game.WaitUntilTouchable("MenuLibraryOPMovieUI/Cell[1]");
    // Checked after the second cell can be touched, so that the first is known to be closed and
    // not merely late.
    EXPECT_FALSE(game.CanTouch("MenuLibraryOPMovieUI/Cell[0]"));
    Shoot("movies");
    BackTo("MenuLibraryUI/OPMovie");
}

TEST_F(LibraryJourney, WriterListsWeaponStoriesAndOfferLinesAppearOnceThereAreAny) {
    // Story 1 names a movie that is not installed, stories 2 and 3 are weapon stories, and the two
    // flavors belong to offer 7, one for its start and one for its finish.
    std::vector<Ref<Asset>> tables = {
        MakeTable<ADVListDB>(
            "ADVList", {{.m_AdvID = 1, .m_MovieFileName = "mv_lost", .m_Title = "余白", .m_LibraryID = 201},
                        {.m_AdvID = 2, .m_Category = eADVCategory::Weapon, .m_Title = "灯の剣", .m_CharaID = 10001},
                        {.m_AdvID = 3, .m_Category = eADVCategory::Weapon, .m_CharaID = 10000}}),
        MakeTable<FlavorsDB>("Flavors", {{1, eFlavorConditionType::Cond_OfferStart, 7},
                                         {2, eFlavorConditionType::Cond_OfferFinished, 7}})};
    // The game's own tables follow the two made here, and the made ones take precedence: the main
    // story cannot be chosen below, since the new list has none.
    std::ranges::copy(Resources::LoadAll("tables"), std::back_inserter(tables));
    const TestTables db(tables);
    // Story 3 is left out, so one weapon story of two is open, which gives the tally further down.
    UserDataManager::Current().GetUserAdvData()->SetAdvIDs({1, 2});
    // The offer has the id that both flavors name and is still under way, so its starting line is
    // to be shown and its finishing line is not.
    OfflineSaveData::Inst()->SubOffers()->at(0) =
        MakeRef<SubOffer>(SubOffer{{MakeRef<OfferData>(OfferData{.m_State = OfferDefine::eState::WIP,
                                                                 .m_ID = 7,
                                                                 .m_Lv = 1,
                                                                 .m_FuncType = OfferDefine::eFuncType::UniqueSkillLv,
                                                                 .m_FuncID = 10000})}});

    game.Tap("MenuLibraryUI/ADV");
    game.WaitUntilTouchable("Categories/Writer");
    EXPECT_FALSE(game.CanTouch("Categories/Main"));
    Shoot("all_categories");
    game.Tap("Categories/Writer");
    game.Tap("Lists/Cell");
    game.Tap(ByText("余白"));
    EXPECT_TRUE(Strings::Contains(game.AnswerMessage(), "データが存在しない")) << "its movie is not installed";
    for (const char* panel : {"Lists/Cell", "Categories/Chara", "MenuLibraryUI/ADV"})
        BackTo(panel);

    OpenPerson(0, "こはる");
    Shoot("person_with_everything");
    EXPECT_EQ(game.TextOf("Person/Weapon/Tally"), " 1/ 2");
    game.Tap("Person/Weapon");
    // Story 3 counts in the tally but is not listed: the text holds one heading and the one open
    // story under it.
    EXPECT_EQ(game.TextOf("Stories/List"), "剣士　こはる【灯の配達人】\n灯の剣");
    BackTo("Person/Offer");
    game.Tap("Person/Offer");
    Shoot("offer_lines");
    EXPECT_TRUE(game.ShowsText("はじまり"));
    EXPECT_FALSE(game.ShowsText("おわり"));
    BackTo("Person/Offer");
}

TEST_F(LibraryJourney, FitsATabletAndALongPhone) {
    game.Tap("MenuLibraryUI/ADV");
    // One screen is 4 to 3 and the other 20 to 9, so the panels are tried both narrower and wider.
    for (const auto& [name, width, height] : {std::tuple{"tablet", 1024, 768}, {"long_phone", 1600, 720}}) {
        // Resized while the categories are on show, so an open screen has to follow the new size.
        game.Resize(width, height);
        // A panel is opened and left again at each size before the picture, so the categories are
        // shown as they stand after moving out and back.
        game.Tap("Categories/Chara");
        BackTo("Categories/Main");
        Shoot(name);
    }
}

} // namespace
