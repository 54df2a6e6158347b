#include "battle/BattleResult.h"
#include "battle/BattleSystem.h"
#include "battle/result/BattleResultUI.h"
#include "battle/scene/BattleMain.h"
#include "battle/scene/BattleState.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "journeys/battle/BattleJourney.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/Text.h"
#include "quest/model/QuestManager.h"
#include "system/GameSystem.h"
#include "ui/framework/UIUtility.h"

#include <fmt/format.h>

namespace {

using namespace BattleWorld;

constexpr int BATTLE_FRAMES = 30 * 60 * 4;
constexpr const char* SCREEN = "Battle_BattleResultUI";

/// The completion of a won battle: the player and every member of the party one level up, and the quest open again.
std::string LevelUpAnswer() {
    const UserDataManager& player = UserDataManager::Current();
    const UserData& profile = *player.GetUserData();
    std::vector<std::string> members;
    for (const int64_t mngID : {1, 3, 5}) {
        const CharacterParam& param = *player.GetUserCharaData(mngID)->Param();
        members.push_back(
            fmt::format(R"({{"managedCharacterId": {}, "characterId": {}, "level": {}, "levelLimit": {}, "exp": {}}})",
                        mngID, param.CharaID(), param.Lv() + 1, param.MaxLv(), param.Exp() + 400));
    }
    return fmt::format(R"({{"player": {{"level": {}, "exp": {}, "gold": {}}}, "managedCharacters": [{}],
                           "isContinuous": 1}})",
                       profile.Lv() + 1, profile.Exp() + 900, profile.Gold(), fmt::join(members, ", "));
}

Handle<BattleResultUI> ResultScreenOf(GameJourney& game) {
    game.WaitUntil(
        "the result screen",
        [] {
            const Handle<Node> root = Node::FindInWorld(SCREEN);
            return root && root->GetComponent<BattleResultUI>()->State() == BattleResultUI::STATE_WAIT;
        },
        BATTLE_FRAMES);
    return Node::FindInWorld(SCREEN)->GetComponent<BattleResultUI>();
}

TEST(BattleResultJourney, AWonBattleEndsOnItsResultAndTapsThroughToTheQuests) {
    GameJourney game;
    Serve(game.Server());
    game.StartToMenu();
    GiveParty(true);
    game.Server().Answer(COMPLETE, LevelUpAnswer());
    OrderAndEnterBattle(game);

    const Handle<BattleResultUI> screen = ResultScreenOf(game);
    const Ref<BattleResult>& result = game.Root().QuestMng()->GetResult();
    ASSERT_EQ(result->m_Status, BattleResult::eStatus::Clear);
    EXPECT_EQ(result->m_AfterUserLv, result->m_BeforeUserLv + 1);
    // Crowns come one every tenth of a second; the gauge starts after a second.
    game.RunSeconds(1.6f);
    EXPECT_EQ(screen->Sequence(), BattleResultUI::eSequence::PlayerReward);
    game.Screenshot("battle/result-win");

    // The first tap ends the gauge at the new level, the second goes through the quest's rewards (none here) to the
    // party.
    game.Tap("Battle_BattleResultUI/Tap");
    game.RunSeconds(0.3f);
    game.Screenshot("battle/result-levelup");
    game.Tap("Battle_BattleResultUI/Tap");
    game.WaitUntil("the party's panel", [&] { return screen->Sequence() == BattleResultUI::eSequence::CharaReward; });
    // The members' gauges run after their windows have come in, and pop at each level.
    game.RunSeconds(2.5f);
    game.Screenshot("battle/result-party");

    // The gauges have stopped: with no friendship pop-up queued a tap closes the panel. No member's work has open
    // offers, so the items follow at once.
    ASSERT_EQ(Node::FindInWorld(SCREEN)->Find("Chara")->GetComponent<ResultCharaReward>()->Step(),
              ResultCharaReward::eStep::ExpStop);
    game.Tap("Battle_BattleResultUI/Tap");
    game.WaitUntil("the items", [&] { return screen->Sequence() == BattleResultUI::eSequence::ItemReward; });
    EXPECT_TRUE(screen->IsSkipOfferPt());
    game.WaitUntilTouchable("Battle_BattleResultUI/Item/Reorder/Next");
    // A first clear cannot be ordered again from here.
    EXPECT_TRUE(game.ShowsText("このクエストには再挑戦できません。"));
    EXPECT_FALSE(game.CanTouch("Battle_BattleResultUI/Item/Reorder/Button"));
    // The hidden order-again pair still tells the stamina held now.
    const int64_t stamina = UserDataManager::Current().GetUserData()->Stamina().GetValue();
    const Handle<Node> reorder = Node::FindInWorld(SCREEN)->Find("Item/Reorder/Enable");
    EXPECT_EQ(reorder->Find("Before")->GetComponent<Text>()->GetText(),
              UIUtility::StaminaValueToString(stamina, true, false));
    EXPECT_FALSE(reorder->Find("After")->GetComponent<Text>()->GetText().empty());
    game.Screenshot("battle/result-rewards");
    // A screen wider than 16:9 keeps the panel between the side bars, as the interface's own screens are.
    game.Resize(1500, 750);
    game.RunSeconds(0.5f);
    const Rect shown = game.Root().UICamera()->PixelRect();
    for (const char* part : {"", "Item", "TouchNext"}) {
        const Handle<Node> node = *part ? Node::FindInWorld(SCREEN)->Find(part) : Node::FindInWorld(SCREEN);
        const Rect place = RectUtility::ScreenRect(node);
        EXPECT_TRUE(place.x >= shown.x - 0.5f && place.Max().x <= shown.Max().x + 0.5f) << "the screen's " << part;
    }
    game.Screenshot("battle/result-rewards_2x1");

    game.Tap("Battle_BattleResultUI/Item/Reorder/Next");
    game.WaitUntil(
        "the screen to play out", [&] { return !Node::FindInWorld(SCREEN); }, BATTLE_FRAMES);
    game.WaitForScene("Quest");
}

} // namespace
