#include "support/Journey.h"

#include "battle/BattleFixture.h"
#include "battle/param/CharacterBattleParam.h"
#include "character/CharacterParam.h"

#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/BattleTogetherGauge.h"
#include "battle/command/BattleCommandData.h"
#include "battle/order/BattleOrder.h"
#include "battle/party/BattlePartyData.h"
#include "battle/ui/BattleFade.h"
#include "battle/ui/BattleFriend.h"
#include "battle/ui/BattleMenuWindow.h"
#include "battle/ui/BattleMessage.h"
#include "battle/ui/BattleOrderIndicator.h"
#include "battle/ui/BattleUI.h"
#include "battle/ui/MemberChange.h"
#include "character/runtime/CharacterHandler.h"
#include "data/master/DatabaseManager.h"
#include "platform/scene/Scene.h"
#include "support/GameRoot.h"
#include "support/WorldTest.h"
#include "ui/framework/CustomButton.h"

namespace {

using BattleDefine::eJoinMember;
using BattleDefine::ePartyType;

/// The view ids of the cast whose order icons the stage shows, and the enemies' resource ids.
constexpr std::array<int, 3> CAST = {10000, 10100, 10001};
constexpr std::array<int, 3> ENEMIES = {100, 101, 102};

/// The heads-up display over a plain field, with a scripted battle: three of the cast against three enemies.
class BattleHUDJourney : public testing::Test {
protected:
    void SetUp() override {
        StartGameRoot();
        Scenes::Load("BattleHUDStage");
        game.WaitForScene("BattleHUDStage");
    }

    void TearDown() override {
        // The only errors are those of the parts of the screen that are not there yet.
        for (const std::string_view line : Strings::Split(log.Text(), '\n')) {
            if (!line.empty()) {
                EXPECT_TRUE(line.starts_with("the game has no ")) << line;
            }
        }
    }

    Handle<CharacterHandler> Battler(ePartyType side, int slot, int resource) {
        const bool isPlayer = side == ePartyType::Player;
        const Ref<CharacterParam> param = MakeRef<CharacterParam>();
        param->SetHp(1000);
        param->SetIsRegistAbnormals(std::vector<bool>(ToInt(eStateAbnormal::Num)));
        const Handle<CharacterHandler> chara =
            Node::Create(Format("B{0}{1}", ToInt(side), slot))->AddComponent<CharacterHandler>();
        chara->SetupInInstantiate({.charaParam = param,
                                   .resourceType = isPlayer ? eCharaResourceType::Player : eCharaResourceType::Enemy,
                                   .resourceID = resource,
                                   .dispScale = 1});
        const Handle<StandInBattler> battler = chara->GetNode()->AddComponent<StandInBattler>();
        battler->SetOwner(chara);
        battler->SetParam(MakeRef<CharacterBattleParam>());
        chara->SetCharaBattle(battler);
        battler->Param()->SetupParams(chara, std::nullopt, -1, -1);
        battler->SetParties(isPlayer ? players : enemies, isPlayer ? enemies : players);
        battler->SetJoin(static_cast<eJoinMember>(slot));
        return chara;
    }

    /// Builds the display as the battle does at its start, and lays the order out at once.
    void BuildHUD() {
        system = Node::Create("Battle")->AddComponent<StandInSystem>();
        order = MakeRef<BattleOrder>(MakeRef<BattleTogetherGauge>());
        system->m_Order = order;
        ui = game.WaitFor("Battle_BattleUI")->GetComponent<BattleUI>();
        ui->Setup(system, -1, -1);
        ui->SetWave(0, 3);
        float value = 0;
        for (int slot = 0; slot < 3; ++slot) {
            order->AddFrameData(BattleOrder::eFrameType::Chara, Battler(ePartyType::Player, slot, CAST[slot]), value,
                                {});
            order->AddFrameData(BattleOrder::eFrameType::Chara, Battler(ePartyType::Enemy, slot, ENEMIES[slot]),
                                value + 6, {});
            value += 14;
        }
        ui->GetOrder()->SetFrames(*order, 0, BattleOrderIndicator::eMoveType::Immediate);
        ui->ShowMainUIGroup(false);
        ui->PlayInTopUI();
        game.RunSeconds(1);
    }

    Journey game;
    CapturedLog log;
    Handle<StandInSystem> system;
    Ref<BattleOrder> order;
    Ref<BattlePartyData> players = MakeRef<BattlePartyData>(ePartyType::Player, std::vector<int>{0, 1, 2});
    Ref<BattlePartyData> enemies = MakeRef<BattlePartyData>(ePartyType::Enemy, std::vector<int>{0, 1, 2});
    Handle<BattleUI> ui;
};

TEST_F(BattleHUDJourney, ShowsTheTopBarTheOrderAndTheWaveCoverAtEverySize) {
    BuildHUD();
    EXPECT_EQ(game.TextOf("Wave/Count"), "1 / 3");
    ui->GetBattleMessage()->SetMessage("こはるのこうげき！", false);
    ui->GetUniqueSkillNameWindow()->SetText("とびきり速達便！", "とびきりそくたつびん", 3);
    for (const auto [width, height] : {std::pair{1334, 750}, {1500, 750}, {1000, 750}}) {
        game.Resize(width, height);
        game.RunFrames(2);
        game.Screenshot("battle/hud");
    }
    game.Resize(1334, 750);
    ui->GetTransitFade()->PlayIn(1, 3);
    game.WaitUntil("the cover", [&] { return ui->GetTransitFade()->IsShowComplete(); });
    game.RunSeconds(0.5f);
    game.Screenshot("battle/wave_cover");

    ui->GetTransitFade()->PlayOut();
    game.WaitUntil("the cover to go", [&] { return !ui->GetTransitFade()->IsEnableRender(); });
}

TEST_F(BattleHUDJourney, TheMenuHelpsAndGivesUpOnlyOnceItHasClosed) {
    BuildHUD();
    int retires = 0;
    ui->OnClickRetireButton += Unowned([&] { ++retires; });
    // As the battle answers the menu button.
    ui->OnClickMenuButton += Unowned([&] { ui->OpenBattleMenuWindow(); });
    ui->StartCommandInput();
    game.Tap("MenuButton");
    game.WaitUntilTouchable(ByText("ヘルプ"));
    game.Screenshot("battle/menu");

    game.Tap(ByText("ヘルプ"));
    game.WaitFor(ByText("【混乱】"));
    game.WaitUntil("the help page",
                   [&] { return !game.Shows(ByText("バトルメニュー")) && game.CanTouch("Help/Close"); });
    game.Screenshot("battle/help");
    game.Tap("Help/Close");
    game.Tap(ByText("あきらめる", "BattleMenu"));
    EXPECT_EQ(retires, 0);
    game.WaitUntil("the retire", [&] { return retires == 1; });
    EXPECT_FALSE(ui->GetBattleMenuWindow()->GetNode()->IsActiveSelf());
    EXPECT_FALSE(ui->IsExectuteRetireFromDirect());
}

TEST_F(BattleHUDJourney, ASlotRefusedForTheSupportKeepsTheQuestionOpen) {
    BuildHUD();
    bool allowed = false;
    int decided = 0;
    ui->OnJudgeInterruptFriendJoinSelect = [&] { return allowed; };
    ui->OnDecideInterruptFriendJoinSelect += Unowned([&] { ++decided; });
    ui->OpenInterruptFriendJoinSelect();
    EXPECT_EQ(ui->InteractionState(), ToInt(BattleUI::eInteraction::FriendJoin));
    game.Tap(ByText("決定", "FriendJoin"));
    game.RunSeconds(0.5f);
    EXPECT_EQ(decided, 0);
    game.Screenshot("battle/friend_join");

    allowed = true;
    game.Tap(ByText("決定", "FriendJoin"));
    game.WaitUntil("the decision", [&] { return decided == 1; });
    EXPECT_EQ(ui->InteractionState(), ToInt(BattleUI::eInteraction::CommandInput));
}

TEST_F(BattleHUDJourney, AnEnemysStatusAndTheBenchWithTheOrbsSkills) {
    BuildHUD();
    const Handle<CharacterHandler> enemy = order->GetFrameDataAt(1)->m_Owner;
    ParamOf(enemy).SetStateAbnormal(eStateAbnormal::Poison, 3);
    ParamOf(enemy).SetStateAbnormal(eStateAbnormal::Sleep, 2);
    ui->OpenStatusWindow(enemy);
    game.WaitUntilTouchable("StatusWindow/Body/Close");
    game.Screenshot("battle/status_enemy");
    game.Tap("StatusWindow/Body/Close");
    game.WaitUntilGone("StatusWindow/Body");

    const int classOrb = DatabaseManager::Current().GetMasterOrbListDB().m_Params.front().m_ID;
    std::vector<Ref<BattleCommandData>> skills;
    for (const int skill : DatabaseManager::Current().GetMasterOrbListDB().m_Params.front().m_SkillIDs) {
        skills.push_back(MakeRef<BattleCommandData>());
        skills.back()->Setup(BattleCommandData::eCommandType::MasterSkill, 0, {}, skill, 1, 1, 0, 0, false, false);
    }
    ui->GetMemberChange()->SetMasterOrb(classOrb, 3, skills, BattleSystemData{});
    ui->GetBenchStatus(eJoinMember::Bench_1)
        ->SetupForOpenMemberChange(10110, 42, 60, 830, 1000, eElementType::Water, 0, 2, "すず", "こはる", false, false,
                                   false);
    ui->GetBenchStatus(eJoinMember::Bench_2)
        ->SetupForOpenMemberChange(10200, 38, 60, 1000, 1000, eElementType::Earth, 2, 2, "", "こはる", false, false,
                                   false);
    ui->OpenMemberChange();
    game.WaitUntilTouchable("MemberChange/Main/Back");
    game.Screenshot("battle/member_change");
    int cancels = 0;
    ui->OnCancelMemberChange += Unowned([&] { ++cancels; });
    ui->StartCommandInput();
    ui->StartMemberChange();
    EXPECT_EQ(ui->InteractionState(), ToInt(BattleUI::eInteraction::MemberChange));
    EXPECT_EQ(ui->GetMemberChange()->State(), MemberChange::eState::Wait);
    game.Tap("MemberChange/Main/Back");
    game.WaitUntil("the cancel", [&] { return cancels == 1; });
    EXPECT_EQ(ui->InteractionState(), ToInt(BattleUI::eInteraction::CommandInput));
}

} // namespace
