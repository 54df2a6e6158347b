#include "platform/web/WebRequest.h"
#include "quest/model/QuestManager.h"
#include "support/GameJourney.h"
#include "support/QuestWorld.h"
#include "system/GameGlobalParameter.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

using testing::HasSubstr;

constexpr const char* CATEGORIES = "Quest_QuestCategorySelectUI";

/// The one step that is not a tap: the header's shortcut, whose window stays shut without a server.
void TakeTheQuestShortCut(GameJourney& game) {
    const Handle<GlobalUI> header = game.Root().GetGlobalUI();
    game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
    header->StartShortCut(GlobalUI::eShortCutButton::Quest);
}

TEST(QuestSceneJourney, WithoutAServerTheQuestListsEndAtTheTitle) {
    GameJourney game;
    game.StartToMenu();
    TakeTheQuestShortCut(game);
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("通信エラー"));
    game.WaitForTitle();
    EXPECT_EQ(WebRequest::SentCount(), 0);
}

TEST(QuestSceneJourney, TheCategoriesListTheStoryAndEveryEventWithTheirTimes) {
    GameJourney game;
    QuestWorld::Serve(game.Server());
    game.StartToMenu();
    TakeTheQuestShortCut(game);
    game.WaitUntilTouchable(std::string(CATEGORIES) + "/Row/Cell[0]");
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

} // namespace
