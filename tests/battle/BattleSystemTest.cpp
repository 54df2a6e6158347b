/*
 * Drives a BattleSystem without a running battle and checks what its callbacks leave behind.
 * Screen callbacks write the player's choice into InputData, where the next battle step finds it,
 * and gauge changes collect in two pending fields until CalcTogetherAttackGaugeBuffer applies
 * them. The fixture fills in just the state, the gauge and the order, so tests write the fields
 * they need directly. The remaining tests cover the hold timer, time scaling, the common set-up
 * and the clear rank, each with objects of its own.
 */
#include "battle/BattleSystem.h"
#include "battle/BattleFixture.h"
#include "battle/BattleSystemData.h"
#include "battle/BattleTogetherGauge.h"
#include "battle/command/BattleCommandSolveResult.h"
#include "battle/system/BattleTimeScaler.h"
#include "quest/tables/QuestListDB.h"
#include "support/GameRoot.h"
#include "support/TestTables.h"

namespace {

using eJoinMember = BattleDefine::eJoinMember;

// Gives each test a fresh BattleSystem on its own node, with an empty state and no characters.
class BattleSystemTest : public testing::Test {
protected:
    // The gauge has to exist before the order is made, since the order is handed the state's own
    // gauge. A gauge made later would leave the two working on different objects.
    BattleSystemTest() {
        system->m_BSD = MakeRef<BattleSystemData>();
        system->m_BSD->Gauge = MakeRef<BattleTogetherGauge>();
        system->m_Order = MakeRef<BattleOrder>(system->m_BSD->Gauge);
    }

    float Gauge() const { return system->m_BSD->Gauge->GetValue(); }

    // This initializer runs before the constructor's body, which already uses the system.
    Handle<BattleSystem> system = Node::Create("BattleSystem")->AddComponent<BattleSystem>();
};

TEST_F(BattleSystemTest, TheTurnEndTakesThePendingGainAndLossIntoTheGaugeOnce) {
    struct Case {
        float gauge;
        float loss;
        float gain;
        float expected;
    };
    // Gauge, pending loss, pending gain and expected result. Loss and gain are summed before the
    // limits of 0 and 3 apply: in the last row 0.25 - 1 + 1.5 is 0.75, while stopping at 0 after
    // the loss would give 1.5.
    const Case cases[] = {
        // The gain crosses the top and stops there.
        {2.95f, 0, 0.1f, 3.0f},
        // The loss below zero is taken from the gain.
        {0.5f, -1, 0.7f, 0.2f},
        // Applied as one change, the gain as it was: the part of the loss below zero is not taken twice.
        {0.25f, -1, 1.5f, 0.75f},
    };
    for (const Case& c : cases) {
        system->m_BSD->Gauge->Val = c.gauge;
        system->m_TogetherGaugeWillSub = c.loss;
        system->m_TogetherGaugeWillAdd = c.gain;
        system->CalcTogetherAttackGaugeBuffer();
        EXPECT_NEAR(Gauge(), c.expected, 0.0001f) << c.gauge << ", " << c.loss << ", +" << c.gain;
        // Both fields go back to 0, so another turn end without new changes adds nothing.
        EXPECT_EQ(system->m_TogetherGaugeWillAdd, 0);
        EXPECT_EQ(system->m_TogetherGaugeWillSub, 0);
    }
}

TEST_F(BattleSystemTest, AGaugeChangeOfASkillWaitsForTheTurnEndInThePendingFieldOfItsSign) {
    system->m_BSD->Gauge->Val = 1;
    system->AddTogetherAttackGauge(0.5f);
    system->AddTogetherAttackGauge(-0.25f);
    system->AddTogetherAttackGauge(0.25f);
    // The gauge itself has not moved yet. The two gains add up to 0.75 and the loss stays apart as
    // -0.25, so the turn end brings 1 to 1.5.
    EXPECT_FLOAT_EQ(Gauge(), 1);
    EXPECT_FLOAT_EQ(system->m_TogetherGaugeWillAdd, 0.75f);
    EXPECT_FLOAT_EQ(system->m_TogetherGaugeWillSub, -0.25f);
    system->CalcTogetherAttackGaugeBuffer();
    EXPECT_NEAR(Gauge(), 1.5f, 0.0001f);
}

TEST_F(BattleSystemTest, TheTogetherSelectionDecidesOrCancelsThroughTheInput) {
    BattleOrder::TogetherData& together = system->m_Order->GetTogetherData();
    // Join_2 stands before Join_1 so that a sorted order would be noticed; the members have to act
    // in the order they were chosen.
    const std::vector<eJoinMember> chosen{eJoinMember::Join_2, eJoinMember::Join_1};
    system->OnDecideTogether(chosen);
    EXPECT_EQ(system->InputData().Result, BattleInputData::eResult::TogetherAttack);
    EXPECT_TRUE(system->InputData().SelectIsUniqueSkill);
    EXPECT_FALSE(system->InputData().IsCancel);
    EXPECT_TRUE(together.IsAvailable());
    EXPECT_EQ(*together.GetJoinOrder(), chosen);
    // Two members to go, and no enemy party that could have fallen.
    EXPECT_TRUE(system->CanBeContinueTogetherAttack());
    // Each increase stands for one member who has acted. After two the count reaches the size of
    // the chosen order and the attack cannot go on.
    together.IncreaseCount();
    together.IncreaseCount();
    EXPECT_FALSE(system->CanBeContinueTogetherAttack());

    system->InputData().Reset();
    system->OnCancelTogether();
    // Cancelling leaves the same Result as deciding, so a reader of the input has to look at
    // IsCancel to tell them apart.
    EXPECT_EQ(system->InputData().Result, BattleInputData::eResult::TogetherAttack);
    EXPECT_TRUE(system->InputData().IsCancel);
}

TEST_F(BattleSystemTest, TheScreensChoicesAreRecordedForTheNextStep) {
    using eResult = BattleInputData::eResult;
    BattleInputData& input = system->InputData();
    // The button clicked next is the one already selected, and the click counts as the decision.
    input.SelectCommandIndex = 1;
    system->OnClickCommandButton(1);
    EXPECT_EQ(input.Result, eResult::Command);
    EXPECT_EQ(input.SelectCommandIndex, 1);
    EXPECT_FALSE(input.SelectIsUniqueSkill);

    // While the tutorial's element tips are open a decision would skip them: it is not taken.
    input.Reset();
    system->SetTutorialSequence(BattleSystem::TUTORIAL_TIPS_ELEMENT);
    system->OnClickCommandButton(0);
    EXPECT_EQ(input.Result, eResult::None);
    // The sequence goes back to none so that the tutorial does not hold back the choices that
    // follow.
    system->SetTutorialSequence(BattleSystem::TUTORIAL_NONE);

    system->OnMemberChange();
    EXPECT_EQ(input.Result, eResult::Master);
    // -1 means that nothing is picked yet. Opening the change clears both indices, and the later
    // calls fill in the one that was chosen.
    EXPECT_EQ(input.SelectBenchIndex, -1);
    EXPECT_EQ(input.SelectMasterSkillIndex, -1);
    system->OnSelectMasterSkill(2, eJoinMember::Join_3);
    EXPECT_EQ(input.SelectMasterSkillIndex, 2);
    EXPECT_EQ(input.SelectSingleTargetIndex, eJoinMember::Join_3);
    system->OnSelectMemberChange(1);
    EXPECT_EQ(input.SelectBenchIndex, 1);
    system->OnCancelMemberChange();
    EXPECT_TRUE(input.IsCancel);

    input.Reset();
    system->OnDecideInterruptFriendJoinSelect();
    EXPECT_EQ(input.Result, eResult::InterruptFriend);
    EXPECT_TRUE(input.IsDecideInterruptJoin);
    input.Reset();
    system->OnCancelInterruptFriendJoinSelect();
    EXPECT_TRUE(input.IsCancel);
}

TEST_F(BattleSystemTest, TouchTargetingIsOffThroughTheTutorialButForItsTargetingLesson) {
    struct Case {
        int seq;
        int waveIndex;
        bool enabled;
    };
    const Case cases[] = {
        {BattleSystem::TUTORIAL_NONE, 0, true},        {BattleSystem::TUTORIAL_ATTACK_1, 0, false},
        {BattleSystem::TUTORIAL_TARGET, 0, true},      {BattleSystem::TUTORIAL_TIPS_START, 0, true},
        {BattleSystem::TUTORIAL_TIPS_START, 1, false}, {BattleSystem::TUTORIAL_TOGETHER, 1, false},
        {BattleSystem::TUTORIAL_MAX, 1, true},
    };
    // The switch stays on through the whole table, so the differences come from the sequence and
    // the wave alone. TUTORIAL_TIPS_START shows that both count: it allows targeting in wave 0 but
    // not in wave 1.
    system->SetIsEnableTouchChangeTarget(true);
    for (const Case& c : cases) {
        system->SetTutorialSequence(c.seq);
        system->m_BSD->WaveIdx = c.waveIndex;
        EXPECT_EQ(system->IsEnableTouchChangeTarget(), c.enabled) << c.seq << " in wave " << c.waveIndex;
    }
    // Outside the tutorial the switch alone decides.
    system->SetTutorialSequence(BattleSystem::TUTORIAL_NONE);
    system->SetIsEnableTouchChangeTarget(false);
    EXPECT_FALSE(system->IsEnableTouchChangeTarget());
}

TEST_F(BattleSystemTest, TouchTargetingIsOffBehindTheMenuAndBackOnceItCloses) {
    system->SetIsEnableTouchChangeTarget(true);
    system->OnClickMenuButton();
    EXPECT_FALSE(system->IsEnableTouchChangeTarget());
    // Closing the menu brings targeting back without another call to SetIsEnableTouchChangeTarget.
    system->OnCancelBattleMenuWindow();
    EXPECT_TRUE(system->IsEnableTouchChangeTarget());
}

TEST(BattleTouchChara, AHoldOfHalfASecondCounts) {
    BattleTouchChara touch;
    EXPECT_FALSE(touch.UpdateHold(0.3f));
    // The hold adds up over calls: 0.3 + 0.2 reaches the limit of 0.5. After Reset it starts from
    // 0, so 0.49 alone falls short, where 0.99 would have counted.
    EXPECT_TRUE(touch.UpdateHold(0.2f));
    touch.Reset();
    EXPECT_FALSE(touch.UpdateHold(0.49f));
}

TEST_F(BattleSystemTest, AnEnemyDropsOnlyWhatTheScheduleHasForItsWaveAndPlace) {
    CommonLogic::BattleDropItem box;
    box.Datas.push_back({.ID = 1040, .Num = 1, .ExtNum = 0});
    CommonLogic::BattleDropItems wave;
    // The index in Items is the enemy's place: the box belongs to Join_1, and Join_2 has an entry
    // without any data, which counts as no drop.
    wave.Items = {box, CommonLogic::BattleDropItem()};
    system->m_BSD->ScheduleItems = {wave};
    const std::optional<CommonLogic::BattleDropItem> drop = system->JudgeDropItem(0, eJoinMember::Join_1);
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->GetDropDataAt(0).ID, 1040);
    EXPECT_FALSE(system->JudgeDropItem(0, eJoinMember::Join_2));
    // A schedule shorter than the wave's enemies or its waves drops nothing there, rather than reading past it.
    EXPECT_FALSE(system->JudgeDropItem(0, eJoinMember::Join_3));
    EXPECT_FALSE(system->JudgeDropItem(1, eJoinMember::Join_1));
}

// A kill's passives answer the killer's own blows: a death whose first damage came from a skill card is no kill of
// the killer's, whatever hits followed it.
TEST_F(BattleSystemTest, AKillRunsTheKillersKillPassivesUnlessItsFirstHitWasACards) {
    struct Case {
        std::vector<bool> hitsByCard;
        bool fires;
    };
    const TestTables tables{{MakeBattleDefine()}};
    const Case cases[] = {
        {{false}, true},
        {{true}, false},
        {{true, false}, false},
        {{false, true}, true},
        // A death with no damage hit on record is no card's.
        {{}, true},
    };
    for (const Case& c : cases) {
        const Handle<CharacterHandler> killer = MakeBattler({.name = "Killer"});
        const Handle<CharacterHandler> enemy = MakeBattler({.name = "Enemy"});
        BattleCommandSolveResult result;
        // The reference points into the result, so the hits added through it are what
        // PostAfterExecCommand later reads. They are added in order, as the first one decides.
        BattleCommandSolveResult::CharaResult& hits = result.AddCharaResult_Safe(enemy);
        for (const bool isCard : c.hitsByCard) {
            hits.AddDamageHitData({-500, false, BattleDefine::HIT_DEFAULT, BattleDefine::eFluctuation::None, isCard});
        }
        result.AddCharaDiedWithThisCommand_Safe(enemy, killer);
        system->PostAfterExecCommand(result);
        const std::vector<ePassiveSkillTrigger> expected =
            c.fires ? std::vector{ePassiveSkillTrigger::OnKilledEnemy} : std::vector<ePassiveSkillTrigger>{};
        EXPECT_EQ(StandIn(killer).m_PassiveTriggers, expected) << testing::PrintToString(c.hitsByCard);
        EXPECT_TRUE(StandIn(enemy).m_PassiveTriggers.empty());
        EXPECT_TRUE(StandIn(enemy).IsPlayingDeadAnim()) << "it falls either way";
    }
}

TEST(BattleTimeScaler, TheBattleSpeedScalesTimeAndAStunFreezeReturnsOverItsSecondHalf) {
    BattleTimeScaler scaler;
    scaler.SetBaseTimeScale(2.5f);
    scaler.Update();
    EXPECT_FLOAT_EQ(Time::Scale(), 2.5f);

    scaler.SetBaseTimeScale(1);
    // Scale 0 for 0.1 seconds, with the return starting at half of that time. At 0.04 the scale is
    // still 0, at 0.075 it is halfway back with 0.5, and at 0.125 the change is over and the base
    // of 1 holds. The scaler has to move on while the scale is 0, or the freeze would not end.
    scaler.SetChangeTimeScale(0, 0.1f, 0.5f);
    const auto after = [&](float seconds) {
        Time::Advance(seconds);
        scaler.Update();
        return Time::Scale();
    };
    EXPECT_FLOAT_EQ(after(0.04f), 0);
    EXPECT_NEAR(after(0.035f), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(after(0.05f), 1);
    EXPECT_FALSE(scaler.IsChangeTimeScale());
}

} // namespace

namespace {

// An unknown quest does not stop the set-up: the system makes a row that carries the ID and puts
// the same ID into the state. A second call answers false, even with the same arguments.
TEST(BattleSystemStart, AQuestThatTheQuestsDoNotKnowStartsWithAnEmptyRowOfItsOwnId) {
    StartGameRoot();
    const Handle<BattleSystem> system = Node::Create("BattleSystem")->AddComponent<BattleSystem>();
    constexpr int UNKNOWN_QUEST = 9876543;
    ASSERT_TRUE(system->SystemAwakeCommonConstruct(41, UNKNOWN_QUEST));
    const Ref<QuestListDB_Param>& row = system->QuestParam();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->m_ID, UNKNOWN_QUEST) << "a retry orders the quest by its row";
    EXPECT_EQ(system->BSD()->QuestID, UNKNOWN_QUEST);
    EXPECT_EQ(system->BSD()->WaveNum, 0) << "no waves of its own";
    EXPECT_TRUE(system->IsPrepareing());
    EXPECT_FALSE(system->SystemAwakeCommonConstruct(41, UNKNOWN_QUEST)) << "set up once";
}

TEST(BattleClearRank, FallenMembersAndContinuesCostStars) {
    using eRank = QuestDefine::eClearRank;
    struct Case {
        bool isLoserBattle;
        int continues;
        int dead;
        eRank expected;
    };
    // One fallen member costs one star and two cost two, while a single continue drops straight to
    // Star1 with nobody fallen. A loser battle gives the full rank whatever the other two counts
    // are.
    const Case cases[] = {
        {false, 0, 0, eRank::StarMax}, {false, 0, 1, eRank::Star2},  {false, 0, 2, eRank::Star1},
        {false, 1, 0, eRank::Star1},   {true, 1, 3, eRank::StarMax},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BattleSystem::ClearRankOf(c.isLoserBattle, c.continues, c.dead), c.expected)
            << c.isLoserBattle << " " << c.continues << " " << c.dead;
    }
}

} // namespace
