/*
 * Checks what the start button does with the different outcomes of a quest order: a key item that
 * must be confirmed, a refusal for stamina that can be repeated, and a refusal for the period that
 * leads back to the beginning. GoToTheStart walks from the menu through chapter, quest, party and
 * support to the start button, and leaves the answer to the order open. Each test then sets that
 * answer before it taps the start.
 */
#include "journeys/party/PartyPlayer.h"
#include "net/ResultCode.h"
#include "quest/model/QuestManager.h"
#include "quest/scene/QuestMain.h"
#include "support/Belongings.h"
#include "support/GameJourney.h"
#include "support/QuestWorld.h"
#include "system/GameGlobalParameter.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

using testing::HasSubstr;

constexpr const char* CHAPTERS = "Quest_QuestChapterSelectUI";
constexpr const char* QUESTS = "Quest_QuestSelectUI";
constexpr const char* SUPPORTS = "Quest_QuestFriendSelectUI";
// The same id is written as exId2 in the text of WorldWithAKey, so the two have to change
// together.
constexpr int KEY_ITEM = 1000;

std::string In(const char* screen, const std::string& what) {
    return std::string(screen) + "/" + what;
}

/// The quest world in which the mist's second quest asks for two bookmarks as its key.
std::string WorldWithAKey() {
    std::string quests = QuestWorld::QUESTS;
    const std::string path =
        R"("name": "あわいの道", "stamina": 8, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": -1)";
    return quests.replace(
        quests.find(path), path.size(),
        R"("name": "あわいの道", "stamina": 8, "typeIconId": -1, "section": -1, "advId1": -1, "exId2": 1000, "ex2Amount": 2)");
}

void DismissTips(GameJourney& game) {
    game.WaitUntilTouchable("TipsWindow/Viewport");
    // Pages are turned until the last one offers its close button. The half second lets a page
    // settle before the next look; the loop has no other end than a touchable close.
    while (!game.CanTouch("TipsWindow/Close")) {
        game.Tap("TipsWindow/Next");
        game.RunSeconds(0.5f);
    }
    game.Tap("TipsWindow/Close");
}

QuestMain& Scene() {
    return *Node::FindInWorld("QuestMain")->GetComponent<QuestMain>();
}

/// Picks the mist's second quest, a party and the first support, and waits at the start button.
void GoToTheStart(GameJourney& game, const std::string& quests = QuestWorld::QUESTS, int keys = 0) {
    game.Server().Answer(QuestWorld::QUEST_LIST, quests);
    game.Server().Answer(QuestWorld::CHAPTER_LIST, QuestWorld::CHAPTERS);
    game.Server().Answer(QuestWorld::FRIEND_LIST, QuestWorld::FRIENDS);
    game.Server().Answer("player/tutorial/tip/add");
    game.Server().Answer("player/battle_party/set_all");
    game.StartToMenu();
    PartyPlayer::Give();
    // With no keys asked for, the player's belongings stay as the party set-up leaves them.
    if (keys > 0) {
        SetWealth(1000, {{KEY_ITEM, keys}});
    }
    game.Root().QuestMng()->GetSelectQuest().SetupChapter(3, -1);
    game.Root().GlobalParam()->SetQuestStartMode(GameGlobalParameter::eQuestStartMode::NotTop);
    game.Root().GlobalParam()->SetIsChapterSelectStart(true);
    const Handle<GlobalUI> header = game.Root().GetGlobalUI();
    game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
    header->StartShortCut(GlobalUI::eShortCutButton::Quest);
    game.WaitUntilTouchable(In(CHAPTERS, "Previous"));
    game.Tap(In(CHAPTERS, "Panel[2]"));
    game.WaitUntilTouchable(In(QUESTS, "Cell[1]"));
    game.Tap(In(QUESTS, "Cell[1]"));
    DismissTips(game);
    game.WaitUntilTouchable("Edit_PartyEditUI/Decide");
    game.Tap("Edit_PartyEditUI/Decide");
    // The party screen and the support list each show tips of their own on a first visit, so they
    // are dismissed twice on this way.
    DismissTips(game);
    game.WaitUntilTouchable(In(SUPPORTS, "Cell[0]"));
    game.Tap(In(SUPPORTS, "Cell[0]"));
    game.WaitUntilTouchable("Edit_PartyEditUI/Start");
}

TEST(QuestOrderAnswersJourney, AKeyItemIsAskedForAndNoSendsNothing) {
    GameJourney game;
    GoToTheStart(game, WorldWithAKey(), 5);
    game.Server().Answer(QuestWorld::ORDER, R"({"orderReceiveId": 41})");
    game.Tap("Edit_PartyEditUI/Start");
    // Five bookmarks are held and the quest asks for two, so the window announces 5 - 2 = 3 as
    // what is left.
    EXPECT_THAT(game.AnswerMessage("No"), HasSubstr("5 → 3"));
    game.RunSeconds(1);
    EXPECT_EQ(game.Server().CountOf(QuestWorld::ORDER), 0);
    EXPECT_EQ(Scene().NextTransitSceneID(), eSceneID::None);

    game.WaitUntilTouchable("Edit_PartyEditUI/Start");
    game.Tap("Edit_PartyEditUI/Start");
    game.AnswerMessage("Yes");
    game.WaitUntil("the battle to be asked for", [&] { return Scene().NextTransitSceneID() == eSceneID::Battle; });
    EXPECT_EQ(game.Server().CountOf(QuestWorld::ORDER), 1);
}

TEST(QuestOrderAnswersJourney, WhenMoreStaminaIsNeededYesOrdersAgain) {
    GameJourney game;
    GoToTheStart(game);
    // The refusal is used up by the first order and the standing answer serves the second. Two
    // orders are therefore counted below, and the id 41 can only come from the second.
    game.Server().RefuseOnce(QuestWorld::ORDER, WWWTypes::ResultCode::MORE_STAMINA_NEEDED_THAN_EXPECTED);
    game.Server().Answer(QuestWorld::ORDER, R"({"orderReceiveId": 41})");
    game.Tap("Edit_PartyEditUI/Start");
    game.AnswerMessage("Yes");
    game.WaitUntil("the battle to be asked for", [&] { return Scene().NextTransitSceneID() == eSceneID::Battle; });
    EXPECT_EQ(game.Server().CountOf(QuestWorld::ORDER), 2);
    EXPECT_EQ(game.Root().QuestMng()->WorkRecvID, 41);
}

TEST(QuestOrderAnswersJourney, AQuestOutOfItsPeriodLeadsBackToTheFirstState) {
    GameJourney game;
    GoToTheStart(game);
    game.Server().RefuseOnce(QuestWorld::ORDER, WWWTypes::ResultCode::QUEST_OUT_OF_PERIOD);
    game.Tap("Edit_PartyEditUI/Start");
    game.AnswerMessage();
    // The lists were fetched once on the way in. The second fetch shows that the scene has started
    // over, and no battle is asked for.
    game.WaitUntil("the quest lists again", [&] { return game.Server().CountOf(QuestWorld::QUEST_LIST) == 2; });
    EXPECT_FALSE(game.Root().GlobalParam()->QuestUserSupportData()) << "the support is dropped";
    EXPECT_EQ(Scene().NextTransitSceneID(), eSceneID::None);
}

} // namespace
