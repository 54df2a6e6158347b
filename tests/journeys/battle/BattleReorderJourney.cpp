/*
 * Plays an already cleared quest through to its result and checks the order-again button there,
 * once with enough stamina and once with too little. Both tests go through WinAgainToTheItems,
 * which wins on auto, sets the stamina held and taps on to the item panel. They then compare the
 * before and after texts and tap the button. The number of ORDER requests, noted just before that
 * tap, tells an order that went out from one that was refused.
 */
#include "battle/result/BattleResultUI.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "journeys/battle/BattleJourney.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "shop/store/stamina/StaminaShopPlayer.h"
#include "ui/framework/UIUtility.h"

namespace {

using namespace BattleWorld;

constexpr int BATTLE_FRAMES = 30 * 60 * 4;
constexpr const char* SCREEN = "Battle_BattleResultUI";
constexpr const char* REORDER = "Battle_BattleResultUI/Item/Reorder/Button";
// Has to equal the stamina in CLEARED_QUESTS, because the expected after-values come from it: 40
// held gives 35, and 2 held gives -3.
constexpr int QUEST_STAMINA = 5;

/// The forest quest as listed once it has been cleared: it can be ordered again from its result.
constexpr const char* CLEARED_QUESTS = R"({
  "serverTime": "2024-04-10T12:00:00",
  "quests": [
    {"quest": {"id": 1100020, "category": 0, "name": "はじめての依頼", "stamina": 5, "typeIconId": -1, "section": -1,
               "bgId": 1, "bgmCue": "bgm_battle_1", "waveId1": 11000101, "waveId2": 11000102, "waveId3": -1,
               "waveId4": -1, "waveId5": -1, "advId1": -1, "advId2": -1, "advId3": -1, "exId2": -1}, "clearRank": 1}
  ]
})";

/// Wins the cleared quest again, holding `stamina` once the result is up, and taps through to the item panel.
Handle<BattleResultUI> WinAgainToTheItems(GameJourney& game, int64_t stamina) {
    Serve(game.Server());
    // Set after Serve, which also answers the quest list, so that the cleared quest is the one
    // listed.
    game.Server().Answer(QUEST_LIST, CLEARED_QUESTS);
    game.Server().Answer(COMPLETE, R"({"isContinuous": 1})");
    game.StartToMenu();
    GiveParty(true);
    OrderAndEnterBattle(game);
    game.WaitUntil(
        "the result screen",
        [] {
            // The screen does not exist while the battle runs, so each poll looks it up anew and
            // tests the node before using its component.
            const Handle<Node> root = Node::FindInWorld(SCREEN);
            return root && root->GetComponent<BattleResultUI>()->State() == BattleResultUI::STATE_WAIT;
        },
        BATTLE_FRAMES);
    const Handle<BattleResultUI> screen = Node::FindInWorld(SCREEN)->GetComponent<BattleResultUI>();
    UserStamina& held = UserDataManager::Current().GetUserData()->Stamina();
    // A full 3600 of 3600 seconds remaining keeps a point from being regained during the taps,
    // which would shift the expected texts.
    held.SetRemainSecMax(3600.0f);
    held.SetRemainSec(3600.0f);
    held.SetValue(stamina, false);
    // The loop stops as soon as the items are reached and gives up after eight taps; the wait
    // below then fails the test if they never came.
    for (int tap = 0; tap < 8 && screen->Sequence() != BattleResultUI::eSequence::ItemReward; ++tap) {
        game.RunSeconds(1.5f);
        game.Tap("Battle_BattleResultUI/Tap");
    }
    game.WaitUntil("the items", [&] { return screen->Sequence() == BattleResultUI::eSequence::ItemReward; });
    game.WaitUntilTouchable("Battle_BattleResultUI/Item/Reorder/Next");
    return screen;
}

// The path is relative to the screen's root, unlike REORDER, which starts with the screen's name.
std::string ShownText(const char* path) {
    return Node::FindInWorld(SCREEN)->Find(path)->GetComponent<Text>()->GetText();
}

TEST(BattleReorderJourney, AClearedQuestWonAgainIsOrderedAgainFromItsResult) {
    GameJourney game;
    WinAgainToTheItems(game, 40);
    ASSERT_TRUE(game.CanTouch(REORDER));
    EXPECT_FALSE(Node::FindInWorld(SCREEN)->Find("Item/Reorder/Disable")->IsActiveSelf());
    EXPECT_EQ(ShownText("Item/Reorder/Enable/Before"), UIUtility::StaminaValueToString(int64_t{40}, true, false));
    EXPECT_EQ(ShownText("Item/Reorder/Enable/After"),
              UIUtility::StaminaValueToString(int64_t{40 - QUEST_STAMINA}, true, false));
    game.Screenshot("battle/result-reorder");

    // The helper has already ordered the quest once, so the check is for one more than this count.
    const int orders = game.Server().CountOf(ORDER);
    // This handle turns false when its node is destroyed, which tells the old battle scene from
    // the new one of the same name.
    const Handle<Node> first = Node::FindInWorld("BattleMain");
    game.Tap(REORDER);
    game.WaitUntil("the order again", [&] { return game.Server().CountOf(ORDER) == orders + 1; });
    EXPECT_EQ(game.Server().Last(ORDER)["questId"].AsInt(), QUEST_ID);
    // The result plays out and the battle scene is loaded anew, not the quests.
    game.WaitUntil(
        "the battle scene to close", [&] { return !first; }, BATTLE_FRAMES);
    EXPECT_FALSE(Scenes::Find("Quest"));
    game.WaitUntil(
        "the battle to start again", [] { return static_cast<bool>(Node::FindInWorld("BattleMain")); }, BATTLE_FRAMES);
}

TEST(BattleReorderJourney, TooLittleStaminaIsMarkedAndATapOffersMore) {
    GameJourney game;
    const Handle<BattleResultUI> screen = WinAgainToTheItems(game, 2);
    // Short of stamina the order can still be tried: the after-value is in red.
    ASSERT_TRUE(game.CanTouch(REORDER));
    EXPECT_EQ(ShownText("Item/Reorder/Enable/Before"), UIUtility::StaminaValueToString(int64_t{2}, true, false));
    // The shortfall is shown as a negative number, 2 - 5 = -3, inside the colour tag.
    EXPECT_EQ(ShownText("Item/Reorder/Enable/After"),
              "<color=red>" + UIUtility::StaminaValueToString(int64_t{2 - QUEST_STAMINA}, true, false) + "</color>");
    game.Screenshot("battle/result-reorder-short");

    // The tap is refused before the server is asked, and the stamina shop opens over the result.
    const int orders = game.Server().CountOf(ORDER);
    game.Tap(REORDER);
    game.WaitUntil("the stamina shop", [] { return StaminaShopPlayer::Inst()->IsOpen(); });
    game.RunSeconds(1.0f);
    game.Screenshot("battle/result-reorder-shop");
    // Compared a second after the shop opened, so that an order sent late would be counted too.
    EXPECT_EQ(game.Server().CountOf(ORDER), orders);
    EXPECT_EQ(screen->State(), BattleResultUI::STATE_WAIT);
}

} // namespace
