#include "battle/BattleResult.h"
#include "battle/BattleSystem.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/party/BattlePartyData.h"
#include "character/runtime/CharacterHandler.h"
#include "data/save/LocalSaveData.h"
#include "journeys/battle/BattleJourney.h"
#include "quest/model/QuestManager.h"

namespace {

using namespace BattleWorld;
using eMainStep = BattleSystem::eMainStep;

constexpr int BATTLE_FRAMES = 30 * 60 * 4;

bool IsPartysTurn(const BattleSystem& system) {
    const Handle<CharacterHandler> top = system.Order() ? system.Order()->GetTurnOwner() : nullptr;
    return system.MainStep() == eMainStep::CommandInput_Wait && top && top->CharaBattle()->MyParty() &&
           top->CharaBattle()->MyParty()->IsPlayerParty();
}

TEST(BattleScreenJourney, TheTopButtonsSwitchAutoAndSpeedAndTheMenuGivesUpTheBattle) {
    GameJourney game;
    const UnbuiltScreenPartsPass unbuilt;
    BattleSystem& system = EnterBattle(game, false);
    game.WaitUntil("a turn of the party", [&] { return IsPartysTurn(system); }, BATTLE_FRAMES);
    // The turn waits for the player, and the party's targets are marked.
    game.RunFrames(30);
    EXPECT_EQ(system.MainStep(), eMainStep::CommandInput_Wait);
    EXPECT_TRUE(game.Shows("Battle_BattleUI/Markers/Owner"));
    EXPECT_TRUE(game.Shows("Battle_BattleUI/Markers/Target0"));

    const bool wasFast = LocalSaveData::Inst()->GetBattleSpeedLvMasterFlg();
    game.Tap("SpeedButton");
    EXPECT_NE(LocalSaveData::Inst()->GetBattleSpeedLvMasterFlg(), wasFast);
    game.Tap("SpeedButton");
    EXPECT_EQ(LocalSaveData::Inst()->GetBattleSpeedLvMasterFlg(), wasFast);

    game.Tap("MenuButton");
    game.WaitUntilTouchable(ByText("あきらめる", "BattleMenu"));
    // Behind the menu no touch aims.
    EXPECT_FALSE(system.IsEnableTouchChangeTarget());
    game.Tap(ByText("あきらめる", "BattleMenu"));
    // A No goes back to the menu.
    EXPECT_THAT(game.AnswerMessage("No"), testing::HasSubstr("あきらめますか"));
    game.WaitUntilTouchable(ByText("あきらめる", "BattleMenu"));
    game.Tap(ByText("あきらめる", "BattleMenu"));
    EXPECT_THAT(game.AnswerMessage("Yes"), testing::HasSubstr("あきらめますか"));
    game.WaitUntil("the completion", [&] { return game.Server().CountOf(COMPLETE) == 1; });
    EXPECT_EQ(game.Root().QuestMng()->GetResult()->m_Status, BattleResult::eStatus::Retire);
}

TEST(BattleScreenJourney, AutoTakesOverATurnAndATapAnywhereEndsItWhenTheOptionSaysSo) {
    GameJourney game;
    const UnbuiltScreenPartsPass unbuilt;
    BattleSystem& system = EnterBattle(game, false);
    LocalSaveData::Inst()->SetBattleAutoCancel(LocalSaveData::eBattleAutoCancelType::AllScreen);
    system.Option().SetAutoCancel(LocalSaveData::eBattleAutoCancelType::AllScreen);
    game.WaitUntil("a turn of the party", [&] { return IsPartysTurn(system); }, BATTLE_FRAMES);

    game.Tap("AutoButton");
    EXPECT_TRUE(system.Option().GetIsAuto());
    game.WaitUntil("the auto command", [&] { return system.MainStep() != eMainStep::CommandInput_Wait; });
    // A tap on the speed button leaves auto on; one on the field ends it.
    game.Tap("SpeedButton");
    EXPECT_TRUE(system.Option().GetIsAuto());
    game.TapScreen();
    EXPECT_FALSE(system.Option().GetIsAuto());
    game.WaitUntil("the party's next turn", [&] { return IsPartysTurn(system); }, BATTLE_FRAMES);
    game.RunFrames(30);
    EXPECT_EQ(system.MainStep(), eMainStep::CommandInput_Wait);
}

} // namespace
