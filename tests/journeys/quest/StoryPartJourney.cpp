#include "quest/model/QuestManager.h"
#include "quest/scene/part/QuestPartUIItem.h"
#include "support/FrameReads.h"
#include "support/GameJourney.h"
#include "support/QuestWorld.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/widgets/list/ScrollViewBase.h"

namespace {

constexpr const char* CATEGORIES = "Quest_QuestCategorySelectUI";
constexpr const char* PARTS = "Quest_QuestMainPartSelectUI";
constexpr const char* QUESTS = "Quest_QuestSelectUI";

std::string In(const char* screen, const std::string& what) {
    return std::string(screen) + "/" + what;
}

TEST(StoryPartJourney, ThePartsStandNewestFirstAndEachLeadsToTheQuestsOfItsChapter) {
    GameJourney game;
    QuestWorld::Serve(game.Server());
    game.Server().Answer("player/tutorial/tip/add");
    game.StartToMenu();
    // The one step that is not a tap: the header's shortcut.
    const Handle<GlobalUI> header = game.Root().GetGlobalUI();
    game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
    header->StartShortCut(GlobalUI::eShortCutButton::Quest);
    game.WaitUntilTouchable(In(CATEGORIES, "Row/Cell[0]"));
    game.Tap(In(CATEGORIES, "Row/Cell[0]"));
    // The first visit's tip, once the screen has settled.
    game.WaitUntilTouchable("TipsWindow/Viewport");
    while (!game.CanTouch("TipsWindow/Close")) {
        game.Tap("TipsWindow/Next");
        game.RunSeconds(0.5f);
    }
    game.Tap("TipsWindow/Close");
    game.WaitUntilTouchable(In(PARTS, "Cell[1]"));

    // The second part, whose collect quest is still to clear, above the first, with today's halved stamina.
    const auto& parts = game.Get<ScrollViewBase>(In(PARTS, "List"))->GetDataList();
    ASSERT_EQ(parts.size(), 2u);
    const auto second = parts[0].As<QuestPartUIItemData>();
    const auto first = parts[1].As<QuestPartUIItemData>();
    EXPECT_EQ(second->m_PartType, QuestDefine::PART_2);
    EXPECT_TRUE(second->m_IsNew);
    EXPECT_FALSE(second->m_IsStaminaReduction);
    EXPECT_EQ(first->m_PartType, QuestDefine::PART_1);
    EXPECT_TRUE(first->m_IsNew);
    EXPECT_TRUE(first->m_IsStaminaReduction);
    EXPECT_EQ(Target(In(PARTS, "Reduced")).Matches().size(), 1u);
    // Each part shows its own picture: they are counted from 0 here as in the library.
    game.RunSeconds(1);
    game.Screenshot("quest/parts");

    game.Tap(In(PARTS, "Cell[1]"));
    game.WaitUntilTouchable(In(QUESTS, "Cell[0]"));
    EXPECT_EQ(game.TextOf(In(QUESTS, "Name/Label")), "あわいの霧");

    game.Tap("Header/Back");
    game.WaitUntilTouchable(In(PARTS, "Cell[0]"));
    EXPECT_FALSE(game.Shows("TipsWindow/Viewport")) << "the tip is shown once";
    EXPECT_EQ(game.Server().CountOf("player/tutorial/tip/add"), 1);
    game.Tap(In(PARTS, "Cell[0]"));
    game.WaitUntilTouchable(In(QUESTS, "Cell[0]"));
    EXPECT_EQ(game.Root().QuestMng()->GetSelectQuest().ChapterID(), 101);

    game.Tap("Header/Back");
    game.WaitUntilTouchable(In(PARTS, "Cell[0]"));
    game.Tap("Header/Back");
    game.WaitUntilTouchable(In(CATEGORIES, "Row/Cell[0]"));
}

// The parts' pictures are built in: read ahead while the screen loads, they cost the frame that shows the list no
// read.
TEST(StoryPartJourney, ThePartsAreShownWithoutAFrameReadingTheirPictures) {
    GameJourney game;
    QuestWorld::Serve(game.Server());
    game.Server().Answer("player/tutorial/tip/add");
    game.StartToMenu();
    const Handle<GlobalUI> header = game.Root().GetGlobalUI();
    game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
    header->StartShortCut(GlobalUI::eShortCutButton::Quest);
    game.WaitUntilTouchable(In(CATEGORIES, "Row/Cell[0]"));
    Files::StartTally();
    game.Tap(In(CATEGORIES, "Row/Cell[0]"));
    game.WaitUntilTouchable("TipsWindow/Viewport");
    const std::vector<std::string> reads = TalliedReadsOf("/texture/questpartimage/");
    Files::StopTally();
    EXPECT_EQ(reads, std::vector<std::string>());
    EXPECT_TRUE(game.Shows(In(PARTS, "Cell[1]")));
}

} // namespace
