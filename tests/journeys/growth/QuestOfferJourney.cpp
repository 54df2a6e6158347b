// An upgrade that reaches the level at which a card's quest opens offers to go to it, and the offer taken leads
// there; with a server that answers.
#include "quest/model/QuestManager.h"
#include "support/QuestWorld.h"
#include "support/ServedTour.h"

namespace {

TEST(QuestOfferJourney, AGreatUpgradePastLevelTwentyOffersSuzusQuestAndGoesThere) {
    GameJourney game(GameJourney::Save::None);
    ServedPlayer served(game.Server());
    served.upgradeSuccess = 2;
    served.GiveTheGrowthMissions();
    ServedTour tour(game, served);
    tour.SignUp("ゆうひ");
    tour.screenshots = "growth/quest_offer";
    const int questLists = game.Server().CountOf(QuestWorld::QUEST_LIST);

    tour.UpgradeACard(ServedTour::Offer::Take);
    EXPECT_EQ(served.upgrades, 1);
    EXPECT_EQ(tour.upgradeSuccessShown, 2) << "the effect of the greatest success";
    EXPECT_GE(served.cards.at(1).level, 20);
    EXPECT_GT(game.Server().CountOf(QuestWorld::QUEST_LIST), questLists) << "the quests asked for again";
    // The persons' quests, from the work of the one whose quest opened.
    game.WaitUntilTouchable("Quest_QuestCharaSelectUI/Titles/Cell[0]");
    game.Tap("Quest_QuestCharaSelectUI/Titles/Cell[0]");
    game.WaitUntilTouchable(ByText("すず", "Quest_QuestCharaSelectUI"));
    tour.Shoot("persons");
    game.Tap(ByText("すず", "Quest_QuestCharaSelectUI"));
    game.WaitFor(ByText("すずの追い風"));
    EXPECT_EQ(game.Root().QuestMng()->GetSelectQuest().CharaID(), 10100);
    tour.Shoot("quests");
}

} // namespace
