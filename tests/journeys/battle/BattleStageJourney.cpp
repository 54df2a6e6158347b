#include "battle/BattleDefine.h"
#include "battle/BattleSystem.h"
#include "battle/party/BattlePartyData.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "journeys/battle/BattleJourney.h"
#include "support/BattleTaps.h"

namespace {

using namespace BattleWorld;

TEST(BattleStageJourney, ThePartyAndTheEnemiesStandOnTheStage) {
    GameJourney game;
    BattleSystem& system = EnterBattle(game, false);
    // The bat is quicker than the party: the party's first input comes after its bite.
    game.WaitUntil(
        "the party's first command input", [&] { return BattleTaps::IsPartysInput(system); }, 30 * 60);
    // Every battler has its model, the party's weapons having none of their own, and the party stands at the
    // battle's scale of its cards.
    for (int slot = 0; slot < 3; ++slot) {
        const Handle<CharacterHandler> member = system.PlayerParty()->GetMemberAt(slot);
        ASSERT_TRUE(member);
        ASSERT_TRUE(member->CharaAnim());
        EXPECT_EQ(member->CharaAnim()->ModelSetsNum(), 2) << "member " << slot;
        EXPECT_FLOAT_EQ(member->GetNode()->LocalScale().x, BattleDefine::PLAYER_MODEL_SCALE) << "member " << slot;
    }
    for (int slot = 0; slot < 2; ++slot) {
        const Handle<CharacterHandler> enemy = system.EnemyParty()->GetMemberAt(slot);
        ASSERT_TRUE(enemy);
        ASSERT_TRUE(enemy->CharaAnim());
        EXPECT_EQ(enemy->CharaAnim()->ModelSetsNum(), 1) << "enemy " << slot;
    }
    game.RunSeconds(1.5f);
    game.Screenshot("battle/stage");
}

} // namespace
