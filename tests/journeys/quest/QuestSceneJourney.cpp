/*
 * Walks the quest scene as a player does, from the header's shortcut through categories, chapters,
 * groups and quests to the party check, the support list and the order. The helpers at the top are
 * shared by the tests: they preset where the scene opens, take the shortcut, open an event and get
 * past first-visit help and tips. A test sets its server answers before the step that fetches
 * them, often by serving the shared quest world and then replacing one answer with an edited copy.
 * Results are read from the screen, the recorded requests and the global parameters.
 */
#include "character/detail/CharaDetailPlayer.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserSupportData.h"
#include "data/save/LocalSaveData.h"
#include "journeys/party/PartyPlayer.h"
#include "net/APIUtility.h"
#include "net/ResultCode.h"
#include "party/friends/FriendData.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioEngine.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/web/WebRequest.h"
#include "quest/model/QuestManager.h"
#include "quest/scene/QuestEventAdditiveUIScene.h"
#include "quest/scene/QuestMain.h"
#include "quest/scene/category/QuestCategoryItem.h"
#include "quest/scene/chapter/ChapterSelectScroll.h"
#include "quest/scene/chapter/QuestChapterSelectUI.h"
#include "quest/scene/friend/QuestFriendSelectItem.h"
#include "quest/scene/group/QuestGroupItem.h"
#include "shop/scene/ShopMain.h"
#include "story/player/ADVPlayer.h"
#include "support/Finger.h"
#include "support/GameJourney.h"
#include "support/QuestWorld.h"
#include "support/TextBoxes.h"
#include "system/GameGlobalParameter.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/widgets/guide/MasterDisplayUI.h"
#include "ui/widgets/list/HorizontalScrollView.h"
#include "ui/widgets/list/ScrollViewBase.h"

namespace {

using testing::HasSubstr;

constexpr const char* CATEGORIES = "Quest_QuestCategorySelectUI";
constexpr const char* CHAPTERS = "Quest_QuestChapterSelectUI";
constexpr const char* QUESTS = "Quest_QuestSelectUI";
constexpr const char* SUPPORTS = "Quest_QuestFriendSelectUI";
constexpr const char* GROUPS = "Quest_QuestGroupSelectUI";

std::string In(const char* screen, const std::string& what) {
    return std::string(screen) + "/" + what;
}

/// As a story of the chapter leaves it, asking for the chapter list on the way back.
void ComeBackFromAStoryOf(GameJourney& game, int chapterID) {
    // The three settings work together and are read when the scene is entered, so they belong
    // after StartToMenu and before the shortcut. With the same selection and mode but without the
    // flag, the scene opens on the chapter's quest list.
    game.Root().QuestMng()->GetSelectQuest().SetupChapter(chapterID, -1);
    game.Root().GlobalParam()->SetQuestStartMode(GameGlobalParameter::eQuestStartMode::NotTop);
    game.Root().GlobalParam()->SetIsChapterSelectStart(true);
}

/// The one step that is not a tap: the header's shortcut, whose window stays shut without a server.
void TakeTheQuestShortCut(GameJourney& game) {
    const Handle<GlobalUI> header = game.Root().GetGlobalUI();
    // The shortcut is called directly on the header and not tapped, so nothing else makes sure
    // that the header is ready for it.
    game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
    header->StartShortCut(GlobalUI::eShortCutButton::Quest);
}

/// From the menu, by the header's shortcut, to the event in that cell of the categories.
void OpenTheEventOfCategory(GameJourney& game, int cell) {
    game.StartToMenu();
    TakeTheQuestShortCut(game);
    game.WaitUntilTouchable(In(CATEGORIES, "Row/Cell[0]"));
    // Cells count from the left. In the shared world 0 is the story, 1 the forest, 2 the challenge
    // and 3 the writer's pages; the later ones may lie outside the row's view, hence the drag to
    // the left.
    const std::string category = In(CATEGORIES, "Row/Cell[" + std::to_string(cell) + "]");
    game.ScrollTo(In(CATEGORIES, "Row"), category, {-300, 0});
    game.Tap(category);
}

/// The first visit of an event opens its help page; closing it is what a player does first.
void CloseTheHelp(GameJourney& game, const char* screen) {
    game.WaitUntilTouchable(In(screen, "Web/Sheet/Close"));
    game.Tap(In(screen, "Web/Sheet/Close"));
}

/// Whether one of the challenge companion's voices has started since the last look.
bool HasTheCompanionSpoken() {
    // A look takes the started cues away with it, so one voice is not counted twice. A test that
    // waits for a second voice depends on this.
    return std::ranges::any_of(AudioEngine::Get().TakeStartedCues(),
                               [](const std::string& cue) { return cue == "voice_001" || cue == "voice_002"; });
}

/// Taps through the tips that a first visit shows, when they show.
void DismissTips(GameJourney& game) {
    game.WaitUntilTouchable("TipsWindow/Viewport");
    // The loop turns pages until the close button can be touched, so it copes with a set of tips
    // of any length. The half second gives the turned page time to settle before the next look.
    while (!game.CanTouch("TipsWindow/Close")) {
        game.Tap("TipsWindow/Next");
        game.RunSeconds(0.5f);
    }
    game.Tap("TipsWindow/Close");
}

TEST(QuestSceneJourney, WithoutAServerTheQuestListsEndAtTheTitle) {
    GameJourney game;
    game.StartToMenu();
    TakeTheQuestShortCut(game);
    // No answer has been set for the lists, so the error window is the first thing to appear after
    // the shortcut; answering it leads to the title.
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("通信エラー"));
    game.WaitForTitle();
    EXPECT_EQ(WebRequest::SentCount(), 0);
}

TEST(QuestSceneJourney, AReturnToTheTitleWhileTheCategoriesAreOpenLeavesThemQuietly) {
    GameJourney game;
    QuestWorld::Serve(game.Server());
    game.StartToMenu();
    TakeTheQuestShortCut(game);
    game.WaitUntilTouchable(In(CATEGORIES, "Row/Cell[0]"));
    // As a refused request's window does: the categories' screen goes at once, the quest scene only with the title.
    APIUtility::ReturnTitle();
    // The title is waited for before the check, so the row has to be gone once the whole return is
    // over.
    game.WaitForTitle();
    EXPECT_FALSE(game.Shows(In(CATEGORIES, "Row")));
}

TEST(QuestSceneJourney, TheCategoriesListTheStoryAndEveryEventWithTheirTimes) {
    GameJourney game;
    QuestWorld::Serve(game.Server());
    game.StartToMenu();
    TakeTheQuestShortCut(game);
    game.WaitUntilTouchable(std::string(CATEGORIES) + "/Row/Cell[0]");
    // One visit to the categories costs one request for the quests and one for the chapters.
    EXPECT_EQ(game.Server().CountOf(QuestWorld::QUEST_LIST), 1);
    EXPECT_EQ(game.Server().CountOf(QuestWorld::CHAPTER_LIST), 1);
    EXPECT_EQ(game.TextOf("Header/Title"), "クエスト");

    game.RunSeconds(1);
    game.Screenshot("quest/categories");
    // The story, then the other events newest first, then the challenge and the writer's pages.
    EXPECT_THAT(game.TextOf(std::string(CATEGORIES) + "/Row/Cell[0]"), HasSubstr("消費半減"));
    EXPECT_THAT(game.TextOf(std::string(CATEGORIES) + "/Row/Cell[1]"), HasSubstr("交換期間中"));
    EXPECT_THAT(game.TextOf(std::string(CATEGORIES) + "/Row/Cell[2]"), HasSubstr("日"));
    EXPECT_TRUE(game.Shows(std::string(CATEGORIES) + "/DayOfWeek"));
    EXPECT_TRUE(game.Shows(std::string(CATEGORIES) + "/Offer"));
    EXPECT_TRUE(game.Shows(std::string(CATEGORIES) + "/Chara"));
    game.RunSeconds(1);
    game.Screenshot("quest/categories");
}

TEST(QuestSceneJourney, TheOtherEventsStandNewestFirstBeforeTheChallengeAndTheWritersPages) {
    GameJourney game;
    QuestWorld::Serve(game.Server());
    // Two more kinds of event around the forest's, which the answer lists in the order 5, 3, 7.
    const auto event = [](int type) {
        // The ids are built from the type so that they do not clash: type 7 gives event quest 72,
        // group 702 and quest 5000072.
        const std::string id = std::to_string(type * 10 + 2);
        return R"({"eventQuest": {"id": )" + id + R"(, "eventType": )" + std::to_string(type) + R"(, "groupId": )" +
               std::to_string(type * 100 + 2) + R"(, "groupName": "催し)" + id +
               R"(", "startAt": "2024-04-01", "endAt": "2024-05-01", "exTitle": -1, "exName": -1,
               "exRarity": -1, "tradeGroupId": -1, "chestId": -1, "quest": {"id": )" +
               std::to_string(5000000 + type * 10 + 2) + R"(, "category": 1, "name": "催しの試練", "stamina": 8,
               "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1}}, "isRead": 1})";
    };
    std::string quests = QuestWorld::QUESTS;
    const size_t forest = quests.find(R"({"eventQuest": {"id": 40)");
    // This text closes the array of event quests, so an entry put in front of it becomes the last
    // of that array.
    const size_t afterForest = quests.find("\n  ],\n  \"characterQuests\"");
    ASSERT_NE(forest, std::string::npos);
    ASSERT_NE(afterForest, std::string::npos);
    // The later place is filled first. Inserting at the forest first would shift the text behind
    // it and leave afterForest pointing into the middle of an entry.
    quests.insert(afterForest, ",\n    " + event(7));
    quests.insert(forest, event(5) + ",\n    ");
    game.Server().Answer(QuestWorld::QUEST_LIST, quests);
    game.StartToMenu();
    TakeTheQuestShortCut(game);
    game.WaitUntilTouchable(In(CATEGORIES, "Row/Cell[0]"));

    const auto typeOf = [](const Ref<ScrollItemData>& entry) { return entry.As<QuestCategoryItemData>()->m_EventType; };
    std::vector<int> listed;
    for (const Ref<ScrollItemData>& entry :
         game.WaitFor(In(CATEGORIES, "Row"))->GetComponent<HorizontalScrollView>()->GetDataList()) {
        listed.push_back(typeOf(entry));
    }
    // The answer lists the types as 5, 3, 7 and the screen turns them round to 7, 3, 5. An order
    // by type number would give 7, 5, 3, so the forest's place in the middle tells the two apart.
    const std::vector<int> expected{-1, 7, 3, 5, 1, 2};
    EXPECT_EQ(listed, expected) << "the story, the others newest first, then the two that always run";
    // The cells from the left read the same.
    std::vector<Handle<Node>> cells = Target(In(CATEGORIES, "Row/Cell")).Matches();
    // The matches are not taken to be in any order, so they are sorted by their place on the
    // screen before they are compared with the entries.
    std::ranges::sort(cells, {}, [](const Handle<Node>& cell) { return cell->Position().x; });
    // The row need not hold a cell for each of its six entries. Three are enough to compare, and
    // the loop checks as many as there are.
    ASSERT_GE(cells.size(), 3u);
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(typeOf(cells[i]->GetComponent<QuestCategoryItem>()->GetItemData()), expected[i]) << i;
    }
}

/// Whether the story's category carries the new-chapter mark when the chapter list comes with this time and end.
bool ShowsTheNewChapterMark(const std::string& serverTime, std::optional<std::string> endAt) {
    GameJourney game;
    QuestWorld::Serve(game.Server());
    std::string chapters = QuestWorld::CHAPTERS;
    // The head is replaced by its length further down, so this check catches a shared text that no
    // longer begins with it.
    const std::string head = R"({"serverTime": "2024-04-10T12:00:00", )";
    EXPECT_TRUE(chapters.starts_with(head));
    // The new head carries the wanted server time, and the mark's end only when one is given.
    // Without a value the key is left out altogether, which is the case of a chapter list that
    // names no end.
    chapters.replace(0, head.size(),
                     R"({"serverTime": ")" + serverTime + R"(", )" +
                         (endAt ? R"("newDispEndAt": ")" + *endAt + R"(", )" : ""));
    // This replaces the chapter list that Serve has set, so it has to come after Serve and before
    // the shortcut that fetches it.
    game.Server().Answer(QuestWorld::CHAPTER_LIST, chapters);
    game.StartToMenu();
    TakeTheQuestShortCut(game);
    game.WaitUntilTouchable(In(CATEGORIES, "Row/Cell[0]"));
    // It takes turns with the halved cost's mark: a few of its turns are watched.
    for (int look = 0; look < 80; ++look) {
        const auto marks = Target(In(CATEGORIES, "Row/NewChapter")).AllMatches();
        if (std::ranges::any_of(marks, [](const Handle<Node>& mark) { return mark->IsActiveSelf(); })) {
            return true;
        }
        game.RunSeconds(0.1f);
    }
    return false;
}

// The device's day is 10 April; the server's lies on either side of the mark's end.

TEST(QuestSceneJourney, TheNewChapterMarkStandsUntilItsEndByTheServersTimeThoughTheDevicesIsPast) {
    // The server's 8 April lies before the end on 9 April and the device's 10 April after it. The
    // mark is shown, so the server's time decides.
    EXPECT_TRUE(ShowsTheNewChapterMark("2024-04-08T12:00:00", "2024-04-09T00:00:00"));
}

TEST(QuestSceneJourney, TheNewChapterMarkIsGoneAfterItsEndByTheServersTimeThoughTheDevicesIsBefore) {
    // The other way round: by the device's 10 April the mark would still stand until 11 April, but
    // the server is already at 12 April.
    EXPECT_FALSE(ShowsTheNewChapterMark("2024-04-12T12:00:00", "2024-04-11T00:00:00"));
}

TEST(QuestSceneJourney, TheNewChapterMarkIsNotShownWithoutAnEnd) {
    EXPECT_FALSE(ShowsTheNewChapterMark("2024-04-10T12:00:00", std::nullopt));
}

TEST(QuestSceneJourney, ACategoryWithNothingInItIsNotOffered) {
    GameJourney game;
    QuestWorld::Serve(game.Server());
    std::string quests = QuestWorld::QUESTS;
    const size_t from = quests.find("\"characterQuests\"");
    // The cut runs from the characters' quests up to the readGroups key, which stays. The new text
    // ends in a comma so that the key after it still follows correctly.
    quests.replace(from, quests.find("\"readGroups\"") - from, R"("characterQuests": [], "playerOfferQuests": [], )");
    game.Server().Answer(QuestWorld::QUEST_LIST, quests);
    game.StartToMenu();
    TakeTheQuestShortCut(game);
    // The day's category is still offered in this world. Waiting for it makes sure that the screen
    // is built before the absence of the other two is checked.
    game.WaitUntilTouchable(In(CATEGORIES, "DayOfWeek"));
    EXPECT_FALSE(game.Shows(In(CATEGORIES, "Offer"))) << "no offer quests";
    EXPECT_FALSE(game.Shows(In(CATEGORIES, "Chara"))) << "no character quests";
}

TEST(QuestSceneJourney, TheChaptersOfAPartStandUpToTheFirstOneNotCleared) {
    GameJourney game;
    QuestWorld::Serve(game.Server());
    game.StartToMenu();
    ComeBackFromAStoryOf(game, 3);
    TakeTheQuestShortCut(game);
    game.WaitUntilTouchable(In(CHAPTERS, "Previous"));
    const auto& strip = *game.Get<ChapterSelectScroll>(In(CHAPTERS, "Strip"));
    EXPECT_EQ(strip.DataList().size(), 3u);
    // Indices start at 0, so 2 is the third chapter, the one preset above. It is also the last in
    // the strip, which is why there is no way to a next one.
    EXPECT_EQ(strip.CurrentIdx(), 2);
    EXPECT_FALSE(game.Shows(In(CHAPTERS, "Next")));
    game.RunSeconds(1);
    game.Screenshot("quest/chapters");

    game.Tap(In(CHAPTERS, "Previous"));
    // The index and the button are waited for one after the other, since the strip needs time to
    // move and the next button comes back only away from the last chapter.
    game.WaitUntil("the strip to move", [&] { return strip.CurrentIdx() == 1; });
    game.WaitUntilTouchable(In(CHAPTERS, "Next"));
    // Seven of nine is 77.8 percent; the screen shows 77, so the share is cut off and not rounded.
    EXPECT_TRUE(game.ShowsText("77％")) << "seven stars of nine in the second chapter";
    EXPECT_EQ(strip.DataList()[2]->m_ClearPercents, (std::array{44, 0, 0}));

    // The screen's own back, which this layout does not show, leads to the chapter's quests as the header's does.
    game.Get<QuestChapterSelectUI>(CHAPTERS)->OnClickBackButtonCallBack();
    game.WaitUntilTouchable(In(QUESTS, "Cell[0]"));
    EXPECT_EQ(game.TextOf(In(QUESTS, "Name/Label")), "あわいの霧");
    EXPECT_TRUE(game.Get<Text>(In(QUESTS, "Name/Label"))->IsServed()) << "the chapter's name";
}

TEST(QuestSceneJourney, AChapterListsItsQuestsNewestFirstUpToOnePastTheLastCleared) {
    GameJourney game;
    QuestWorld::Serve(game.Server());
    game.StartToMenu();
    ComeBackFromAStoryOf(game, 3);
    TakeTheQuestShortCut(game);
    game.WaitUntilTouchable(In(CHAPTERS, "Previous"));
    game.Tap(In(CHAPTERS, "Panel[2]"));
    game.WaitUntilTouchable(In(QUESTS, "Cell[0]"));
    EXPECT_EQ(game.TextOf(In(QUESTS, "Name/Label")), "あわいの霧");
    EXPECT_EQ(game.TextOf(In(QUESTS, "Body/Title[0]")), "灯の行方");
    EXPECT_EQ(game.TextOf(In(QUESTS, "Body/Title[2]")), "霧の朝");
    // The chapter was preset without a quest, and opening its list has selected the newest one.
    // Other tests use this to tell an untouched list from a chosen quest.
    EXPECT_EQ(game.Root().QuestMng()->GetSelectQuest().QuestID(), QuestWorld::QUEST_3_3);
    // Half the stamina today, in the reduction's colour.
    EXPECT_EQ(game.Get<Text>(In(QUESTS, "Body/Cost[0]"))->GetText(), "x<color=blue>  5</color>");
    EXPECT_TRUE(game.Shows(In(QUESTS, "Hard")));
    EXPECT_TRUE(game.Shows(In(QUESTS, "Star")));
    game.RunSeconds(1);
    game.Screenshot("quest/quests");

    game.Tap(In(QUESTS, "Hard"));
    // The first cell exists under both difficulties, so its title is what shows that the list has
    // changed.
    game.WaitUntil("the hard quests", [&] { return game.TextOf(In(QUESTS, "Body/Title[0]")) == "霧の朝（難）"; });
    // The manager remembers the difficulty by chapter, here for chapter 3.
    EXPECT_EQ(game.Root().QuestMng()->GetLastOpenDifficulty(3), QuestDefine::eDifficulty::Hard);
}

/// Opens the third chapter's quests in a world whose chapter list lacks the row that begins with `dropped`.
void OpenTheThirdChapterWithout(GameJourney& game, const std::string& dropped) {
    std::string chapters = QuestWorld::CHAPTERS;
    const size_t row = chapters.find(dropped);
    // A fatal check may stand here because the helper returns nothing; it makes sure that the row
    // exists before its position is used.
    ASSERT_NE(row, std::string::npos) << dropped;
    // The length covers the row and its line break: a row that starts at 100 and breaks at 180
    // loses 180 + 1 - 100 = 81 characters, and the next row moves up into its place.
    chapters.erase(row, chapters.find('\n', row) + 1 - row);
    QuestWorld::Serve(game.Server());
    // Serve has already set a full chapter list, so the shortened one must be set after it.
    game.Server().Answer(QuestWorld::CHAPTER_LIST, chapters);
    game.StartToMenu();
    ComeBackFromAStoryOf(game, 3);
    TakeTheQuestShortCut(game);
    game.WaitUntilTouchable(In(CHAPTERS, "Previous"));
    game.Tap(In(CHAPTERS, "Panel[2]"));
    game.WaitUntilTouchable(In(QUESTS, "Cell[0]"));
    // The normal tab is expected in both worlds that use this helper; it shows that the tabs are
    // there before a test looks for the missing ones.
    EXPECT_TRUE(game.Shows(In(QUESTS, "Normal")));
}

// The star tab stands only beside the hard one.

TEST(QuestSceneJourney, AChapterWithAStarListButNoHardListShowsNeitherTab) {
    GameJourney game;
    // The row with difficulty 1 is the hard list. The star list, difficulty 2, is still served,
    // yet its tab goes together with the hard one.
    OpenTheThirdChapterWithout(game, R"(  {"id": 3, "difficulty": 1, )");
    EXPECT_FALSE(game.Shows(In(QUESTS, "Hard")));
    EXPECT_FALSE(game.Shows(In(QUESTS, "Star")));
}

TEST(QuestSceneJourney, AChapterWithAHardListButNoStarListShowsTheHardTabAlone) {
    GameJourney game;
    // Here the star row itself is taken out, so the hard tab stays and the star tab alone is
    // missing.
    OpenTheThirdChapterWithout(game, R"(  {"id": 3, "difficulty": 2, )");
    EXPECT_TRUE(game.Shows(In(QUESTS, "Hard")));
    EXPECT_FALSE(game.Shows(In(QUESTS, "Star")));
}

TEST(QuestSceneJourney, TheWritersPagesListTheirOpenAndLockedGroupsAndAGroupItsQuests) {
    GameJourney game;
    QuestWorld::Serve(game.Server());
    OpenTheEventOfCategory(game, 3);
    CloseTheHelp(game, GROUPS);
    game.WaitUntilTouchable(In(GROUPS, "Cell[0]"));
    EXPECT_EQ(game.TextOf(In(GROUPS, "Name/Label")), "作家の頁");
    // The second page is over; the third is still locked, and says when it opens.
    const auto& groups = game.Get<ScrollViewBase>(In(GROUPS, "List"))->GetDataList();
    // The size is checked as fatal because the entries are read by index right after it.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].As<QuestGroupItemData>()->m_GroupID, 300);
    EXPECT_EQ(groups[1].As<QuestGroupItemData>()->m_State, QuestGroupItem::eState::Locked);
    EXPECT_TRUE(game.ShowsText("二の頁を読み終えると開きます"));
    game.RunSeconds(1);
    game.Screenshot("quest/groups");

    game.Tap(In(GROUPS, "Cell[0]"));
    // The wait is for the second cell, since the first holds the quest that is still to open and
    // takes no tap.
    game.WaitUntilTouchable(In(QUESTS, "Cell[1]"));
    EXPECT_FALSE(game.CanTouch(In(QUESTS, "Cell[0]"))) << "a quest still to open takes no tap";
    EXPECT_EQ(game.TextOf(In(QUESTS, "Name/Label")), "作家の頁　一");
    EXPECT_TRUE(game.Get<Text>(In(QUESTS, "Name/Label"))->IsServed()) << "the group's name";
    EXPECT_FALSE(game.Shows(In(QUESTS, "Normal"))) << "only a chapter has difficulties to choose";
    // The page still to open, newest first, then the one that is open with its party conditions.
    EXPECT_THAT(game.TextOf(In(QUESTS, "Lock[0]")), HasSubstr("2024/04/20"));
    EXPECT_EQ(game.TextOf(In(QUESTS, "Body/Title[0]")), "書きかけの頁");
    EXPECT_THAT(game.TextOf(In(QUESTS, "Limits[0]")), HasSubstr("コスト30以下"));
    game.RunSeconds(1);
    game.Screenshot("quest/event_quests");
}

TEST(QuestSceneJourney, TheWritersOpenPagesStandNewestFirstAndTheLockedOnesAfterThem) {
    GameJourney game;
    QuestWorld::Serve(game.Server());
    // The second page open until the period's end too, so that both open pages stand in the list.
    std::string quests = QuestWorld::QUESTS;
    // A page's dates stand in two places, in its quest's entry and in its group's period. Both are
    // moved, so that neither of them still ends the page on 1 April.
    for (const std::string closed : {R"("groupName": "作家の頁　二", "startAt": "2024-03-01", "endAt": "2024-04-01")",
                                     R"({"groupId": 301, "startAt": "2024-03-01", "endAt": "2024-04-01")"}) {
        const size_t at = quests.find(closed);
        ASSERT_NE(at, std::string::npos);
        // Only the end date within the matched text changes; the group's name or id around it
        // makes sure that no other page's date is touched.
        quests.replace(at, closed.size(), Strings::Replace(closed, "2024-04-01", "2024-05-01"));
    }
    game.Server().Answer(QuestWorld::QUEST_LIST, quests);
    OpenTheEventOfCategory(game, 3);
    CloseTheHelp(game, GROUPS);
    game.WaitUntilTouchable(In(GROUPS, "Cell[0]"));
    const auto& groups = game.Get<ScrollViewBase>(In(GROUPS, "List"))->GetDataList();
    std::vector<std::pair<int, QuestGroupItem::eState>> listed;
    for (const auto& entry : groups) {
        listed.emplace_back(entry.As<QuestGroupItemData>()->m_GroupID, entry.As<QuestGroupItemData>()->m_State);
    }
    using eState = QuestGroupItem::eState;
    // Group 302 has the highest number and still comes last, so the locked state weighs more than
    // the order by age.
    EXPECT_EQ(listed, (std::vector<std::pair<int, eState>>{
                          {301, eState::Available}, {300, eState::Available}, {302, eState::Locked}}));
}

TEST(QuestSceneJourney, TheChallengeStandsWithItsCompanion) {
    GameJourney game;
    QuestWorld::Serve(game.Server());
    OpenTheEventOfCategory(game, 2);
    CloseTheHelp(game, GROUPS);
    game.WaitUntilTouchable(In(GROUPS, "Cell[0]"));
    // The companion belongs to a scene laid over the quest scene and not to the group screen, so
    // it is asked for through QuestMain.
    const QuestMain& scene = *Node::FindInWorld("QuestMain")->GetComponent<QuestMain>();
    game.WaitUntil("the companion", [&] { return scene.QuestEventAdditiveUIScene()->GetDisplayCharaID() == 10100; });
    EXPECT_FALSE(game.Shows("MasterDisplayUI/Figure")) << "the master steps aside";
    game.RunSeconds(1);
    game.Screenshot("quest/companion");
}

TEST(QuestSceneJourney, AnEventShowsItsHelpOnTheFirstVisitAndItsCompanionSpeaksOnceItIsClosed) {
    GameJourney game;
    QuestWorld::Serve(game.Server());
    OpenTheEventOfCategory(game, 2);
    // The page's content is waited for and not just its sheet, so the checks that follow see a
    // page that has finished loading.
    game.WaitFor(ByText("ポイントと報酬", "WebView"));
    EXPECT_TRUE(game.Shows(In(GROUPS, "Web/Sheet/EventTitle")));
    EXPECT_FALSE(game.Shows(In(GROUPS, "Web/Sheet/WriterTitle")));
    // Two seconds give a voice that starts too early the time to be caught by the check below.
    game.RunSeconds(2);
    game.Screenshot("quest/event_help");
    EXPECT_FALSE(HasTheCompanionSpoken()) << "the companion waits while the page is open";
    // The event type is still unrecorded while the page is open: closing it is what counts as
    // having seen it, not opening it.
    EXPECT_FALSE(LocalSaveData::Inst()->IsOccurredEventType(1));

    CloseTheHelp(game, GROUPS);
    game.WaitUntil("the companion's voice", [] { return HasTheCompanionSpoken(); });
    EXPECT_FALSE(game.Shows(ByText("ポイントと報酬", "WebView")));
    EXPECT_TRUE(LocalSaveData::Inst()->IsOccurredEventType(1)) << "closed once, the page counts as seen";

    // A second visit goes straight to the groups and the voice.
    game.Tap("Header/Back");
    game.WaitUntilTouchable(In(CATEGORIES, "Row/Cell[0]"));
    game.ScrollTo(In(CATEGORIES, "Row"), In(CATEGORIES, "Row/Cell[2]"), {-300, 0});
    game.Tap(In(CATEGORIES, "Row/Cell[2]"));
    // There is no CloseTheHelp this time. The cell becoming touchable already shows that no help
    // page lies over the groups.
    game.WaitUntilTouchable(In(GROUPS, "Cell[0]"));
    game.WaitUntil("the companion's voice again", [] { return HasTheCompanionSpoken(); });
    // The voice is waited for first, since a check made at once could come before a help page had
    // the time to open.
    EXPECT_FALSE(game.Shows(In(GROUPS, "Web/Sheet")));
    // The help stays at hand behind its button.
    game.Tap(In(GROUPS, "Buttons/Help"));
    game.WaitFor(ByText("ポイントと報酬", "WebView"));
}

TEST(QuestSceneJourney, TheChallengesPointsAreShownAndTheirRewardIsReceivedAndFetchedAgain) {
    GameJourney game;
    QuestWorld::Serve(game.Server());
    OpenTheEventOfCategory(game, 2);
    CloseTheHelp(game, GROUPS);
    game.WaitUntilTouchable(In(GROUPS, "Points/Receive"));
    // Opening the event fetches its points once. The count is taken here so that the second fetch
    // further down can be told from the first.
    EXPECT_EQ(game.Server().CountOf(QuestWorld::POINTS), 1);
    EXPECT_EQ(game.Server().Last(QuestWorld::POINTS)["pointEventId"], 1001);
    EXPECT_TRUE(game.Shows(In(GROUPS, "Points/Next")));
    EXPECT_FALSE(game.Shows(In(GROUPS, "Points/AllReceived")));
    game.RunSeconds(1);
    game.Screenshot("quest/points");

    // Once received, the total's rewards are all taken.
    game.Server().AnswerOnce(QuestWorld::POINTS, R"({"totalPoint": 1250, "playerTotalPoint": 320,
      "nextRewardNeedTotalPoint": 0, "canReceiveTotalReward": false, "expiredAt": "2024-05-01"})");
    // The answer set above serves a single fetch. It is ready before this tap, although the fetch
    // it is meant for comes only after the window of received rewards is closed.
    game.Tap(In(GROUPS, "Points/Receive"));
    game.WaitUntilTouchable(In(GROUPS, "Received/FooterLesser(Clone)"));
    EXPECT_EQ(game.Server().Last(QuestWorld::RECEIVE_POINT_REWARDS)["pointEventId"], 1001);
    EXPECT_THAT(game.TextOf(In(GROUPS, "Received/Result")), HasSubstr("5,000"));
    EXPECT_EQ(game.Server().CountOf(QuestWorld::POINTS), 1) << "fetched again only once the rewards are seen";
    game.Tap(In(GROUPS, "Received/FooterLesser(Clone)"));
    game.WaitUntil("the points fetched again", [&] { return game.Server().CountOf(QuestWorld::POINTS) == 2; });
    // The request is counted before its answer is on the screen, so the new state needs a wait of
    // its own.
    game.WaitUntil("the points shown again", [&] { return game.Shows(In(GROUPS, "Points/AllReceived")); });
    EXPECT_FALSE(game.Shows(In(GROUPS, "Points/Next")));
    EXPECT_FALSE(game.CanTouch(In(GROUPS, "Points/Receive")));
}

/// Monday's requests, which trade at group 5 and draw from chest 7, left by one of their buttons: the page that the
/// shop is to open on.
Ref<ShopMainBase::SelectData> LeaveMondayBy(const char* button, bool isLooked = false) {
    GameJourney game;
    QuestWorld::Serve(game.Server());
    std::string quests = QuestWorld::QUESTS;
    const size_t monday = quests.find(R"("groupId": 100, "groupName": "月曜の依頼")");
    const std::string none = R"("tradeGroupId": -1, "chestId": -1)";
    // The search starts at Monday's group, because the same pair of -1 values also stands in other
    // entries. It changes the first pair after that point, which is Monday's own.
    quests.replace(quests.find(none, monday), none.size(), R"("tradeGroupId": 5, "chestId": 7)");
    game.Server().Answer(QuestWorld::QUEST_LIST, quests);
    game.StartToMenu();
    TakeTheQuestShortCut(game);
    game.WaitUntilTouchable(In(CATEGORIES, "DayOfWeek"));
    game.Tap(In(CATEGORIES, "DayOfWeek"));
    CloseTheHelp(game, GROUPS);
    game.WaitUntilTouchable(In(GROUPS, button));
    // The picture is wanted once, although two tests come through here; the one that leaves by the
    // shop button asks for it.
    if (isLooked) {
        game.RunSeconds(1);
        game.Screenshot("quest/event_controls");
    }
    game.Tap(In(GROUPS, button));
    const QuestMain& scene = *Node::FindInWorld("QuestMain")->GetComponent<QuestMain>();
    EXPECT_EQ(scene.NextTransitSceneID(), eSceneID::Shop) << button;
    // The selection is taken out while the game is still running, since the game ends with this
    // function. The returned reference keeps the selection for the caller.
    return ShopMainBase::PopNextSceneData();
}

TEST(QuestSceneJourney, AnEventsShopLeavesForTheShopOnItsTrades) {
    const Ref<ShopMainBase::SelectData> trades = LeaveMondayBy("Buttons/Shop", true);
    ASSERT_TRUE(trades);
    // Trade group and chest both travel as parameter 0, so the number alone does not say which is
    // meant. The type of the selection does, and here it must not be the chest's.
    EXPECT_EQ(trades->GetParameter(0), 5);
    EXPECT_FALSE(trades.As<ShopTradeTopUI::TransitChestData>());
}

TEST(QuestSceneJourney, AnEventsChestLeavesForTheShopOnIt) {
    const Ref<ShopMainBase::SelectData> chest = LeaveMondayBy("Buttons/Chest");
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->GetParameter(0), 7);
    // This type is what sets a chest apart from a trade group, which would come with its number in
    // the same parameter.
    EXPECT_TRUE(chest.As<ShopTradeTopUI::TransitChestData>());
}

TEST(QuestSceneJourney, ADayQuestWithAFaultyRankAndCostLimitShowsNeither) {
    GameJourney game;
    QuestWorld::Serve(game.Server());
    game.StartToMenu();
    TakeTheQuestShortCut(game);
    game.Tap(In(CATEGORIES, "DayOfWeek"));
    CloseTheHelp(game, GROUPS);
    game.Tap(In(GROUPS, "Cell[0]"));
    game.WaitUntilTouchable(In(QUESTS, "Cell[0]"));
    EXPECT_EQ(game.TextOf(In(QUESTS, "Body/Title[0]")), "月曜の畑");
    EXPECT_FALSE(game.Shows(In(QUESTS, "Limits[0]"))) << "a cost limit of -1 is no limit";
    // The picture is compared with the loaded resource: a rank that does not fit ends at the
    // picture for rank 0.
    EXPECT_EQ(game.Get<Image>(In(QUESTS, "Body/Rank[0]"))->GetSprite(), Resources::Load<Sprite>("ui/quest/rank_0"));
}

TEST(QuestSceneJourney, AStoryQuestIsOrderedReadAndCompletedAndTheListComesBack) {
    GameJourney game;
    QuestWorld::Serve(game.Server());
    game.Server().Answer(QuestWorld::ORDER, R"({"orderReceiveId": 31})");
    game.Server().Answer(QuestWorld::COMPLETE, R"({"isFirstComplete": 1})");
    game.StartToMenu();
    ComeBackFromAStoryOf(game, 3);
    TakeTheQuestShortCut(game);
    game.WaitUntilTouchable(In(CHAPTERS, "Previous"));
    game.Tap(In(CHAPTERS, "Panel[2]"));
    game.WaitUntilTouchable(In(QUESTS, "Cell[0]"));
    EXPECT_TRUE(game.Shows(In(QUESTS, "Body/StoryOnly[0]")));
    game.Tap(In(QUESTS, "Cell[0]"));
    game.WaitForScene("ADV");
    EXPECT_EQ(game.Server().Last(QuestWorld::ORDER)["questId"], QuestWorld::QUEST_3_3);
    // A story quest goes out without a party, and -1 stands for none.
    EXPECT_EQ(game.Server().Last(QuestWorld::ORDER)["managedBattlePartyId"], -1);

    // Read to its end: the story completes the quest at the best rank.
    Handle<ADVPlayer> player;
    // The player is looked up again at each turn until the story scene has one, and the assignment
    // inside the condition keeps it for the skip below. Skipping waits until it is playing.
    game.WaitUntil("the story", [&] { return (player = World::FindComponent<ADVPlayer>()) && player->IsPlay(); });
    player->SkipScript();
    game.WaitUntil("the completion", [&] { return game.Server().CountOf(QuestWorld::COMPLETE) == 1; });
    // The completion has to name the order it belongs to: 31 is the id that the answer to the
    // order gave out.
    EXPECT_EQ(game.Server().Last(QuestWorld::COMPLETE)["orderReceiveId"], 31);
    EXPECT_EQ(game.Server().Last(QuestWorld::COMPLETE)["state"], 2);
    EXPECT_EQ(game.Server().Last(QuestWorld::COMPLETE)["clearRank"], 3);
    game.WaitForScene("Quest");
    game.WaitUntilTouchable(In(QUESTS, "Cell[0]"));
    // The selection outlives the change to the story scene and back, so the player returns to the
    // same quest in the same list.
    EXPECT_EQ(game.Root().QuestMng()->GetSelectQuest().QuestID(), QuestWorld::QUEST_3_3);
}

/// Enters the scene with a selection of the third chapter, and waits for the screen that it opens on.
void EnterWith(GameGlobalParameter::eQuestStartMode mode, int questID, const std::string& opens) {
    GameJourney game;
    QuestWorld::Serve(game.Server());
    game.StartToMenu();
    game.Root().QuestMng()->GetSelectQuest().SetupChapter(3, questID);
    game.Root().GlobalParam()->SetQuestStartMode(mode);
    TakeTheQuestShortCut(game);
    game.WaitUntilTouchable(opens);
    // Entering uses the mode up: whatever was preset, it is back at Top afterwards, so a later
    // visit starts at the categories unless it is set again.
    EXPECT_EQ(game.Root().GlobalParam()->QuestStartMode(), GameGlobalParameter::eQuestStartMode::Top);
}

TEST(QuestSceneJourney, AChapterWithoutAQuestOpensItsList) {
    // Chapter 3 without a quest, and without the flag for the chapter list: the chapter alone is
    // enough to open its quests.
    EnterWith(GameGlobalParameter::eQuestStartMode::NotTop, -1, "Quest_QuestSelectUI/Cell[0]");
}

TEST(QuestSceneJourney, AQuestThatIsGoneOpensTheChapters) {
    // No quest in the served list has this id, so the scene falls back by one level, from the
    // chapter's quests to the chapters.
    EnterWith(GameGlobalParameter::eQuestStartMode::NotTop, 4242, "Quest_QuestChapterSelectUI/Previous");
}

TEST(QuestSceneJourney, TheTopAlwaysOpensTheCategories) {
    // The selection names a quest that is served, and the scene still opens on the categories: at
    // Top the selection is passed over.
    EnterWith(GameGlobalParameter::eQuestStartMode::Top, QuestWorld::QUEST_3_1,
              "Quest_QuestCategorySelectUI/Row/Cell[0]");
}

/// With the friends and the order served and the party given, from the menu to the party check of the third chapter's
/// second quest, which lends two companions.
void OpenThePartyCheckOfTheSecondQuest(GameJourney& game) {
    QuestWorld::Serve(game.Server());
    game.Server().Answer(QuestWorld::FRIEND_LIST, QuestWorld::FRIENDS);
    game.Server().Answer("player/tutorial/tip/add");
    game.Server().Answer("player/battle_party/set_all");
    game.Server().Answer(QuestWorld::ORDER, R"({"orderReceiveId": 41})");
    game.StartToMenu();
    // The party is given once the game has reached the menu and before the quest scene is entered,
    // so it is there when the party check opens.
    PartyPlayer::Give();
    ComeBackFromAStoryOf(game, 3);
    TakeTheQuestShortCut(game);
    game.WaitUntilTouchable(In(CHAPTERS, "Previous"));
    game.Tap(In(CHAPTERS, "Panel[2]"));
    game.WaitUntilTouchable(In(QUESTS, "Cell[1]"));
    // Quests stand newest first, so among the chapter's three the cell with index 1 is the second
    // quest, the one with companions to lend.
    game.Tap(In(QUESTS, "Cell[1]"));
    DismissTips(game);
    game.WaitUntilTouchable("Edit_PartyEditUI/Decide");
}

TEST(QuestSceneJourney, AQuestIsOrderedWithThePartyAndTheSupportAndTheBattleIsAskedFor) {
    GameJourney game;
    // The party check, then the support, then the start.
    OpenThePartyCheckOfTheSecondQuest(game);
    game.RunSeconds(1);
    game.Screenshot("quest/party_check");
    game.Tap("Edit_PartyEditUI/Decide");
    DismissTips(game);
    game.WaitUntilTouchable(In(SUPPORTS, "Cell[0]"));
    game.Tap(In(SUPPORTS, "Cell[0]"));
    game.WaitUntilTouchable("Edit_PartyEditUI/Start");
    // The choice travels through the global parameters. It is read before the start is tapped, so
    // that the order can be compared with it afterwards.
    const Ref<UserSupportData> support = game.Root().GlobalParam()->QuestUserSupportData();
    ASSERT_TRUE(support);
    game.Tap("Edit_PartyEditUI/Start");
    const QuestMain& scene = *Node::FindInWorld("QuestMain")->GetComponent<QuestMain>();
    game.WaitUntil("the battle to be asked for", [&] { return scene.NextTransitSceneID() == eSceneID::Battle; });
    const Value order = game.Server().Last(QuestWorld::ORDER);
    EXPECT_EQ(order["questId"], QuestWorld::QUEST_3_2);
    // 101 is the managed id of the party confirmed at the party check; a quest that is only a
    // story sends -1 here.
    EXPECT_EQ(order["managedBattlePartyId"], 101);
    // The first choice is the quest's own companion.
    EXPECT_EQ(order["supportCharacterId"], -1);
    // An order names its support in one of two fields and puts -1 in the other: a companion of the
    // quest by questNpcId, another player's by supportCharacterId.
    EXPECT_EQ(order["questNpcId"], 7002);
    EXPECT_EQ(support->CharaID(), 10400);
    EXPECT_EQ(order["questStamina"], 4) << "half of 8 while the chapter's stamina is halved";
    // The id from the order's answer is kept in the manager, where it is still at hand once the
    // battle is asked for.
    EXPECT_EQ(game.Root().QuestMng()->WorkRecvID, 41);
}

TEST(QuestSceneJourney, ASupportsNameOfAnyLengthStaysInsideItsBoxAndThePickGoesOn) {
    GameJourney game;
    OpenThePartyCheckOfTheSecondQuest(game);
    // The friend's and the guest's names as long as a served text goes, each with a flag and a joiner.
    std::string friends = QuestWorld::FRIENDS;
    for (const auto& [name, skip] : {std::pair{"<b>あかり</b>", 0}, {"ぼたん", 100}}) {
        const std::string served = fmt::format(R"("name": "{}")", name);
        // The name is matched together with its key, so other text that happens to contain it
        // stays as it is.
        friends.replace(friends.find(served), served.size(),
                        fmt::format(R"("name": "{}")", LongestWithAFlagAndAJoiner(skip)));
    }
    // The list is fetched when the support screen opens, not at the party check, so replacing the
    // answer here is still in time.
    game.Server().Answer(QuestWorld::FRIEND_LIST, friends);
    game.Tap("Edit_PartyEditUI/Decide");
    DismissTips(game);
    // The quest's two companions come first, so the fourth cell being touchable shows that both
    // players' rows are there.
    game.WaitUntilTouchable(In(SUPPORTS, "Cell[3]"));
    game.RunSeconds(0.5f);
    const std::string names = In(SUPPORTS, "Player/UserName");
    // Two boxes are expected, one for the friend and one for the guest. Without this count, the
    // checks below would also pass if no name had been found.
    EXPECT_EQ(std::ssize(Target(names).Matches()), 2);
    EXPECT_THAT(DrawnPastTheirBoxes(names), testing::IsEmpty());
    EXPECT_THAT(DrawnBlankOrInkingFormats(names), testing::IsEmpty());
    for (const Handle<Node>& name : Target(names).Matches()) {
        EXPECT_TRUE(name->GetComponent<Text>()->IsServed()) << "another player's name";
    }
    game.Screenshot("quest/supports_long_names");

    game.Tap(In(SUPPORTS, "Cell[2]"));
    game.WaitUntilTouchable("Edit_PartyEditUI/Start");
    const Ref<FriendData> picked = game.Root().GlobalParam()->QuestFriendData();
    ASSERT_TRUE(picked);
    // The name begins with a flag and with two figures held together by a joiner. Shortening it to
    // fit its box must happen in the drawing and not in the data that is handed on.
    EXPECT_TRUE(picked->m_Name.starts_with("🇯🇵👩\u200D👧")) << "the name handed on whole";
}

/// The header's back is the support list's only way back, and it hands nothing on: the pick of an earlier visit stays
/// in the global parameters, but only a pick on this visit leads to the start, which then orders with that pick.
TEST(QuestSceneJourney, ABackFromTheSupportsLeadsToThePartyAndTheStartComesOnlyAfterAFreshPick) {
    GameJourney game;
    OpenThePartyCheckOfTheSecondQuest(game);
    game.Tap("Edit_PartyEditUI/Decide");
    DismissTips(game);

    // A companion is picked, and the start's back returns to the list.
    game.WaitUntilTouchable(In(SUPPORTS, "Cell[0]"));
    game.Tap(In(SUPPORTS, "Cell[0]"));
    game.WaitUntilTouchable("Edit_PartyEditUI/Start");
    EXPECT_EQ(game.Root().GlobalParam()->QuestNpcID(), 7002);
    game.Tap("GlobalUI/Back");
    // The back from the start returns to the list and not to the party check, so a second back is
    // needed to get there.
    game.WaitUntilTouchable(In(SUPPORTS, "Cell[0]"));

    // Back again without a pick: the party check, with no way to start from it.
    game.Tap("GlobalUI/Back");
    game.WaitUntilTouchable("Edit_PartyEditUI/Decide");
    EXPECT_FALSE(game.Shows("Edit_PartyEditUI/Start"));
    // Going back does not clear the earlier pick. The missing start button is what keeps that pick
    // from being ordered.
    EXPECT_EQ(game.Root().GlobalParam()->QuestNpcID(), 7002) << "kept, and counting for nothing";

    // The start comes only after the next pick, and orders with it.
    game.Tap("Edit_PartyEditUI/Decide");
    // The tips were seen on the first visit to this list, so they are not dismissed again.
    game.WaitUntilTouchable(In(SUPPORTS, "Cell[2]"));
    // The entry is taken before the tap, while the list is still open, so that the order can be
    // compared with its data.
    const Ref<QuestFriendSelectItemData> picked =
        game.Get<ScrollViewBase>(In(SUPPORTS, "List"))->GetDataList()[2].As<QuestFriendSelectItemData>();
    game.Tap(In(SUPPORTS, "Cell[2]"));
    game.WaitUntilTouchable("Edit_PartyEditUI/Start");
    game.Tap("Edit_PartyEditUI/Start");
    // A count of exactly one also shows that the first pick, which was given up, did not send an
    // order.
    game.WaitUntil("the order", [&] { return game.Server().CountOf(QuestWorld::ORDER) == 1; });
    const Value order = game.Server().Last(QuestWorld::ORDER);
    EXPECT_EQ(order["supportCharacterId"], picked->m_SupportData->MngID());
    // The companion 7002 of the first visit was still stored when this pick was made; -1 shows
    // that the new pick has replaced it.
    EXPECT_EQ(order["questNpcId"], -1);
}

TEST(QuestSceneJourney, AQuestsDropsOpenOverTheListAndCloseByTheirButton) {
    GameJourney game;
    QuestWorld::Serve(game.Server());
    // The path's first wave: two enemies that may leave the moon's bookmark and its notebook.
    std::string quests = QuestWorld::QUESTS;
    const std::string path = R"("id": 1100080,)";
    // The wave is put in right behind the quest's id. The rest of the entry is kept, so the quest
    // stands in the same cell of the list as before.
    quests.replace(quests.find(path), path.size(), path + R"( "waveId1": 11000101,)");
    game.Server().Answer(QuestWorld::QUEST_LIST, quests);
    game.StartToMenu();
    ComeBackFromAStoryOf(game, 3);
    TakeTheQuestShortCut(game);
    game.WaitUntilTouchable(In(CHAPTERS, "Previous"));
    game.Tap(In(CHAPTERS, "Panel[2]"));
    const Handle<Node> path32 = game.WaitFor(In(QUESTS, "Cell[1]"));
    game.WaitUntilTouchable(In(QUESTS, "Cell[1]"));
    // The button is looked for inside this quest's own cell, since the other quests' cells can
    // have a button of the same name. Inactive ones are skipped.
    game.Tap(path32->FindDescendant("DropButton", Inactive::Skip));
    game.WaitUntilTouchable(In(QUESTS, "Drops/FooterLesser(Clone)"));
    // The icons come later than the window, so their number is waited for separately.
    game.WaitUntil("both drops", [&] { return Target(In(QUESTS, "Icons/DropIcon")).Matches().size() == 2; });
    game.RunSeconds(1);
    game.Screenshot("quest/drops");

    game.Tap(In(QUESTS, "Drops/FooterLesser(Clone)"));
    game.WaitUntilGone(In(QUESTS, "Drops/FooterLesser(Clone)"));
    // This looks at inactive nodes too, so icons that were merely hidden would still count as left
    // behind.
    game.WaitUntil("the icons to go with the window",
                   [&] { return Target(In(QUESTS, "Icons/DropIcon(Clone)")).AllMatches().empty(); });
    game.WaitUntilTouchable(In(QUESTS, "Cell[1]"));
}

TEST(QuestSceneJourney, AFingerThatSlidesOffAQuestLeavesItUnchosenAndATapStillChoosesIt) {
    GameJourney game;
    QuestWorld::Serve(game.Server());
    game.Server().Answer("player/tutorial/tip/add");
    game.StartToMenu();
    PartyPlayer::Give();
    ComeBackFromAStoryOf(game, 3);
    TakeTheQuestShortCut(game);
    game.WaitUntilTouchable(In(CHAPTERS, "Previous"));
    game.Tap(In(CHAPTERS, "Panel[2]"));
    // Sideways off the cell, and along the list.
    for (const Vector2 way : {Vector2(-420, 0), Vector2(0, -240)}) {
        Finger finger;
        finger.Press(game.WaitUntilTouchable(In(QUESTS, "Cell[1]")));
        // Six moves make up the whole way, in steps of 70 to the side or 40 along the list. The
        // finger slides as a real one does and does not jump to its end.
        for (int step = 0; step < 6; ++step) {
            finger.MoveBy(way / 6);
        }
        finger.Release();
        game.RunSeconds(1);
        EXPECT_FALSE(game.Shows("Edit_PartyEditUI")) << way.x;
        // The newest quest is selected when the list opens. Finding it still selected shows that
        // the released finger has not chosen the second one.
        EXPECT_EQ(game.Root().QuestMng()->GetSelectQuest().QuestID(), QuestWorld::QUEST_3_3) << way.x;
    }
    // The same cell is now tapped, which shows that the two slides have not left it unable to take
    // a tap.
    game.Tap(In(QUESTS, "Cell[1]"));
    DismissTips(game);
    game.WaitUntilTouchable("Edit_PartyEditUI/Decide");
    EXPECT_EQ(game.Root().QuestMng()->GetSelectQuest().QuestID(), QuestWorld::QUEST_3_2);
}

TEST(QuestSceneJourney, TheSupportsOfAQuestComeFirstAndAReloadWaitsItsTurn) {
    GameJourney game;
    QuestWorld::Serve(game.Server());
    game.Server().Answer(QuestWorld::FRIEND_LIST, QuestWorld::FRIENDS);
    game.Server().Answer("player/tutorial/tip/add");
    game.Server().Answer("player/battle_party/set_all");
    game.StartToMenu();
    PartyPlayer::Give();
    ComeBackFromAStoryOf(game, 3);
    TakeTheQuestShortCut(game);
    game.WaitUntilTouchable(In(CHAPTERS, "Previous"));
    game.Tap(In(CHAPTERS, "Panel[2]"));
    game.WaitUntilTouchable(In(QUESTS, "Cell[1]"));
    game.Tap(In(QUESTS, "Cell[1]"));
    DismissTips(game);
    game.Tap("Edit_PartyEditUI/Decide");
    DismissTips(game);
    game.WaitUntilTouchable(In(SUPPORTS, "Reload"));
    EXPECT_EQ(game.Server().CountOf(QuestWorld::FRIEND_LIST), 1);
    // The party confirmed a moment ago goes along with the request for supports.
    EXPECT_EQ(game.Server().Last(QuestWorld::FRIEND_LIST)["managedBattlePartyId"], 101);

    // The quest's own usable support, the one whose family is in the party, then the friend and the guest.
    const auto& list = game.Get<ScrollViewBase>(In(SUPPORTS, "List"))->GetDataList();
    // The quest's two companions and the two players make four. The check is fatal because the
    // entries are read by index below.
    ASSERT_EQ(list.size(), 4u);
    const auto choice = [&](int i) { return list[i].As<QuestFriendSelectItemData>(); };
    EXPECT_EQ(choice(0)->m_NpcID, 7002);
    EXPECT_EQ(choice(1)->m_NpcID, 7001);
    // A companion whose family is already in the party is still listed, but cannot be used and
    // stands behind the usable one.
    EXPECT_FALSE(choice(1)->m_IsEnable);
    // The friend's and the guest's order between themselves is left open; the check asks only that
    // both come after the companions.
    EXPECT_THAT((std::vector{choice(2)->m_UserName, choice(3)->m_UserName}),
                testing::UnorderedElementsAre("<b>あかり</b>", "ぼたん"));
    EXPECT_EQ(choice(2)->m_NpcID, -1);
    EXPECT_TRUE(game.ShowsText("<b>あかり</b>")) << "another player's name is shown as it is written";
    game.RunSeconds(1);
    game.Screenshot("quest/supports");

    // A hold shows a support's detail, and picks nothing.
    game.Hold(In(SUPPORTS, "Cell[2]"));
    game.WaitUntil("the support's detail", [] { return CharaDetailPlayer::Inst()->IsOpen(); });
    game.WaitUntilTouchable("GlobalUI/Back");
    game.Tap("GlobalUI/Back");
    game.WaitUntil("the detail to close", [] { return !CharaDetailPlayer::Inst()->IsOpen(); });
    EXPECT_EQ(game.Root().QuestMng()->GetSelectQuest().QuestID(), QuestWorld::QUEST_3_2);
    // The hold on the third cell has handed nothing to the global parameters, so it did not count
    // as a tap.
    EXPECT_FALSE(game.Root().GlobalParam()->QuestUserSupportData());

    game.Tap(In(SUPPORTS, "Reload"));
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("更新しました"));
    EXPECT_EQ(game.Server().CountOf(QuestWorld::FRIEND_LIST), 2);
    game.RunSeconds(5);
    // Five seconds after the first reload the wait is still running: the tap is answered with a
    // message, and the count below stays at 2.
    game.Tap(In(SUPPORTS, "Reload"));
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("少し待って"));
    EXPECT_EQ(game.Server().CountOf(QuestWorld::FRIEND_LIST), 2);

    // A reload that the server refuses says so, and not that the list was updated; the wait starts again all the same.
    game.RunSeconds(11);
    game.Server().RefuseOnce(QuestWorld::FRIEND_LIST, WWWTypes::ResultCode::FRIEND_NOT_REQUEST);
    game.Tap(In(SUPPORTS, "Reload"));
    EXPECT_THAT(game.AnswerMessage(), testing::Not(HasSubstr("更新しました")));
    game.RunSeconds(1);
    // The refusal has one window. A second later none is open, so the message about an updated
    // list does not follow it either.
    EXPECT_FALSE(game.Root().CmnMsgWindow()->IsActive());
    game.Tap(In(SUPPORTS, "Reload"));
    // No second refusal has been set, so this message comes from the wait, which the refused
    // reload has started again.
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("少し待って"));

    const Ref<QuestFriendSelectItemData> picked = choice(2);
    game.Tap(In(SUPPORTS, "Cell[2]"));
    // The pick is another player's support, so it is handed on with -1 in place of a companion's
    // id.
    game.WaitUntil("the support to be handed on", [&] { return game.Root().GlobalParam()->QuestNpcID() == -1; });
    EXPECT_EQ(game.Root().GlobalParam()->QuestUserSupportData(), picked->m_SupportData);
    // For a player's support, the friend's data goes along with the support itself; both have to
    // come from the entry that was tapped.
    EXPECT_EQ(game.Root().GlobalParam()->QuestFriendData(), picked->m_FriendData);
}

} // namespace
