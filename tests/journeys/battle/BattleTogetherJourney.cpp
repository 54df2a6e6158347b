#include "battle/BattleResult.h"
#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/BattleTogetherGauge.h"
#include "battle/BattleUtility.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/party/BattlePartyData.h"
#include "battle/tables/BattleDefineDB.h"
#include "battle/uniqueskill/BattleUniqueSkillScene.h"
#include "character/runtime/CharacterHandler.h"
#include "journeys/battle/BattleJourney.h"
#include "quest/model/QuestManager.h"

namespace {

using namespace BattleWorld;
using eMainStep = BattleSystem::eMainStep;

constexpr int BATTLE_FRAMES = 30 * 60 * 4;

TEST(BattleTogetherJourney, ATogetherAttackJumpsThenPlaysEachMembersSkillAndTheDropFliesToTheCounter) {
    GameJourney game;
    const UnbuiltScreenPartsPass unbuilt;
    BattleSystem& system = EnterBattle(game, true);

    // The first turn of the party's leader, which opens the battle with こはる.
    game.WaitUntil(
        "a turn of the party",
        [&] {
            const Handle<CharacterHandler> top = system.Order() ? system.Order()->GetTurnOwner() : nullptr;
            return system.MainStep() == eMainStep::CommandInput_Wait && top && top->CharaBattle()->MyParty() &&
                   top->CharaBattle()->MyParty()->IsPlayerParty();
        },
        BATTLE_FRAMES);
    // The together button of the battle's screen is not there yet: the journey fills the gauge and presses
    // the button through the call that the button makes, with the selection skipped as the option allows.
    system.BSD()->Gauge->Val = 3;
    system.Option().SetIsSkipTogetherAttackInput(true);
    system.OnClickTogetherButton();

    game.WaitUntil("the jump scene", [&] { return system.MireloJumpScene() != nullptr; });
    game.WaitUntil(
        "a member's cinematic on screen",
        [&] {
            return system.UniqueSkillScene() &&
                   system.UniqueSkillScene()->Mode() == BattleUniqueSkillScene::eMode::UpdateMain;
        },
        BATTLE_FRAMES);
    const int members = Count(*system.Order()->GetTogetherData().GetJoinOrder());
    EXPECT_GE(members, 1);

    game.WaitUntil(
        "the end of the together turn", [&] { return system.MainStep() == eMainStep::TurnEnd; }, BATTLE_FRAMES);
    // The attack stops early once the wave has fallen.
    const int acted = system.Order()->GetTogetherData().GetCount();
    EXPECT_GE(acted, 1);
    EXPECT_LE(acted, members);
    game.WaitUntil(
        "the next turn", [&] { return system.MainStep() == eMainStep::CommandInput_Wait || system.IsBattleFinished(); },
        BATTLE_FRAMES);
    // Each member that acted took one point of the gauge; only a stun of the first wave's two enemies that the attack
    // caused gives some of it back.
    const float spent = 3.0f - static_cast<float>(acted);
    EXPECT_GE(system.BSD()->Gauge->GetValue(), spent - 0.01f);
    EXPECT_LE(system.BSD()->Gauge->GetValue(),
              spent + 2 * BattleUtility::DefVal(eBattleDefineDB::TogetherCharge_OnStun) + 0.01f);

    game.WaitUntil(
        "the end of the battle", [&] { return system.IsBattleFinished(); }, BATTLE_FRAMES);
    EXPECT_EQ(system.QuestResult()->m_Status, BattleResult::eStatus::Clear);
    // The first wave's drop reached the result by its treasure box.
    EXPECT_EQ(game.Root().QuestMng()->GetResult()->m_DropItems.size(), 1u);
}

} // namespace
