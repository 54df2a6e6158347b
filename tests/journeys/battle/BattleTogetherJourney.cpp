#include "battle/BattleResult.h"
#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/BattleTogetherGauge.h"
#include "battle/BattleUtility.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/party/BattlePartyData.h"
#include "battle/tables/BattleDefineDB.h"
#include "battle/ui/BattleUI.h"
#include "battle/ui/Together.h"
#include "battle/uniqueskill/BattleUniqueSkillScene.h"
#include "character/CharacterParam.h"
#include "character/runtime/CharacterHandler.h"
#include "journeys/battle/BattleJourney.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "quest/model/QuestManager.h"
#include "system/FadeManager.h"
#include "system/GameSystem.h"

namespace {

using namespace BattleWorld;
using eMainStep = BattleSystem::eMainStep;

constexpr int BATTLE_FRAMES = 30 * 60 * 4;

TEST(BattleTogetherJourney, ATogetherAttackJumpsThenPlaysEachMembersSkillAndTheDropFliesToTheCounter) {
    GameJourney game;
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

    // The members come in over the turning rays of the cut-in's model, which go with the cut-in.
    const Handle<TogetherCutIn> cutIn = system.GetBattleUI()->GetTogetherCutIn();
    game.WaitUntil("the cut-in's members", [&] { return cutIn->Step() == TogetherCutIn::eStep::ShowChara; });
    const Handle<Camera> rays = Node::FindInWorld("UniqueSkillCutIn")->Find("Eye")->GetComponent<Camera>();
    EXPECT_TRUE(rays->IsEnabled());
    game.Screenshot("battle/together_cutin_model");
    game.WaitUntil("the jump scene", [&] { return system.MireloJumpScene() != nullptr; });
    game.WaitUntil("the cut-in's end", [&] { return cutIn->Step() == TogetherCutIn::eStep::Hide; });
    EXPECT_FALSE(rays->IsEnabled());
    game.WaitUntil(
        "a member's cinematic on screen",
        [&] {
            return system.UniqueSkillScene() &&
                   system.UniqueSkillScene()->Mode() == BattleUniqueSkillScene::eMode::UpdateMain;
        },
        BATTLE_FRAMES);
    game.RunSeconds(1.2f);
    game.TapScreen();
    const int members = Count(*system.Order()->GetTogetherData().GetJoinOrder());
    EXPECT_GE(members, 1);

    game.WaitUntil(
        "the end of the together turn", [&] { return system.MainStep() == eMainStep::TurnEnd; }, BATTLE_FRAMES);
    game.Screenshot("battle/together_turn_end");
    // The attack stops early once the wave has fallen.
    const int acted = system.Order()->GetTogetherData().GetCount();
    EXPECT_GE(acted, 1);
    EXPECT_LE(acted, members);
    game.WaitUntil(
        "the next turn", [&] { return system.MainStep() == eMainStep::CommandInput_Wait || system.IsBattleFinished(); },
        BATTLE_FRAMES);
    game.RunSeconds(1);
    game.Screenshot("battle/after_together");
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

namespace {

TEST(BattleTogetherJourney, MembersPickedByTapsAttackInTheirOrderAndTheStageComesBackClear) {
    GameJourney game;
    BattleSystem& system = EnterBattle(game, false);
    // A full gauge from the start, so that the turn lets the party attack together, and the option to pick the
    // members.
    game.WaitUntil("the battle's start", [&] { return system.Mode() == BattleSystem::eMode::BattleMain; });
    system.BSD()->Gauge->Val = 3;
    system.Option().SetIsSkipTogetherAttackInput(false);
    game.WaitUntil(
        "a turn of the party",
        [&] {
            const Handle<CharacterHandler> top = system.Order() ? system.Order()->GetTurnOwner() : nullptr;
            return system.MainStep() == eMainStep::CommandInput_Wait && top && top->CharaBattle()->MyParty() &&
                   top->CharaBattle()->MyParty()->IsPlayerParty();
        },
        BATTLE_FRAMES);
    const Handle<BattleUI> ui = system.GetBattleUI();
    game.Tap("Together/Press");
    game.WaitUntilTouchable("TogetherSelect/Members/Member1");
    // Two members, the second first; a second press takes one out again.
    for (const char* member : {"Member1", "Member0", "Member0", "Member0"}) {
        game.Tap(Format("TogetherSelect/Members/{0}/Body/Press", member));
    }
    const std::vector<int> picked = ui->GetTogetherSelect()->GetSelectOrderCharaIDs();
    ASSERT_EQ(picked.size(), 2u);
    game.Tap(ByText("決定", "TogetherSelect"));

    game.WaitUntil(
        "the end of the together turn", [&] { return system.MainStep() == eMainStep::TurnEnd; }, BATTLE_FRAMES);
    const auto& order = system.Order()->GetTogetherData().GetJoinOrder();
    ASSERT_TRUE(order);
    ASSERT_GE(order->size(), 1u);
    EXPECT_EQ(system.PlayerParty()->GetMember((*order)[0])->CharaParam()->ViewCharaID(), picked[0]);
    // Nothing of the cut-in or of the cinematics' fades is left over the stage.
    game.RunSeconds(1);
    EXPECT_TRUE(GameSystem::Inst()->FadeMng()->IsComplete());
    game.Screenshot("battle/together_picked_end");
}

} // namespace
