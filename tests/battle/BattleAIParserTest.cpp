/*
 * Checks how an enemy picks its command and target, from the bare draw and the hate ranking up to
 * a whole decision on a small battlefield. Decide hands rules straight to the solver under a
 * chosen pattern number, while SolveBattleAI starts from the AI data set on the battler, and first
 * settles between charge and ordinary rules and any change of pattern. The battler carries state
 * from one decision to the next: execution counts, written flags, the last target and the pattern
 * index. The order of calls within a test is therefore part of what it checks.
 */
#include "battle/ai/BattleAIParser.h"
#include "battle/BattleFixture.h"
#include "battle/SkillLearnData.h"
#include "battle/command/BattleCommandData.h"
#include "battle/party/BattlePartyData.h"
#include "battle/tables/SkillListDB.h"
#include "data/master/DatabaseManager.h"
#include "platform/assets/Resources.h"
#include "quest/tables/QuestEnemyListDB.h"
#include "support/TestTables.h"

namespace {

using namespace BattleDefine;
using namespace BattleAIParser;

// The ratio is a weight relative to the other choices of the same rule, not a percentage.
BattleAIExecData Choice(int commandIndex, int ratio = 1, bool inOrder = false) {
    return {.m_CommandIndex = commandIndex, .m_IsCommandTargetSelectionInOrder = inOrder, .m_Ratio = ratio};
}

// Weights 1 and 3 make a total of 4. A draw of 0.25 lands on 1, exactly the border, and stays with
// the first choice, while 0.2501 lands on 1.0004 and takes the second. A draw of 1 must still find
// the last choice, and weights that add up to 0 give the first.
TEST(BattleAIChoice, AWeightedDrawTakesTheEarlierChoiceOnABorder) {
    const std::vector<BattleAIExecData> oneAndThree = {Choice(0, 1), Choice(1, 3)};
    const std::vector<BattleAIExecData> noWeights = {Choice(0, 0), Choice(1, 0)};
    const struct {
        const std::vector<BattleAIExecData>* choices;
        float r;
        int expected;
    } cases[] = {
        {&oneAndThree, 0, 0}, {&oneAndThree, 0.25f, 0}, {&oneAndThree, 0.2501f, 1},
        {&oneAndThree, 1, 1}, {&noWeights, 0, 0},       {&noWeights, 0.5f, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseExecIndex(*c.choices, c.r), c.expected) << "r = " << c.r;
    }
}

// Each record holds a member, its hate and the number of conditions it met. Hate decides first,
// then that number, and the ABC or CBA order comes last.
TEST(BattleAIChoice, TiesInHateGoByPositionOnlyWhereTheyAreTies) {
    using R = BattleAIHateResult;
    const auto ABC = eSingleTargetPriorityWhenHateSame::ABC;
    const auto CBA = eSingleTargetPriorityWhenHateSame::CBA;
    // The third and fourth cases differ subtly. In the third, two members tie above another and
    // CBA picks the later one. In the fourth, all three share the same hate, and the earlier of
    // the two best is taken although CBA was asked for.
    const struct {
        std::vector<R> records;
        eSingleTargetPriorityWhenHateSame priority;
        eJoinMember expected;
    } cases[] = {
        // Everything equal: the first, whatever the order asked for.
        {{{eJoinMember::Join_1, 5, 0}, {eJoinMember::Join_2, 5, 0}, {eJoinMember::Join_3, 5, 0}},
         CBA,
         eJoinMember::Join_1},
        // Join_2 and Join_3 tied above Join_1.
        {{{eJoinMember::Join_1, 3, 0}, {eJoinMember::Join_2, 7, 0}, {eJoinMember::Join_3, 7, 0}},
         ABC,
         eJoinMember::Join_2},
        {{{eJoinMember::Join_1, 3, 0}, {eJoinMember::Join_2, 7, 0}, {eJoinMember::Join_3, 7, 0}},
         CBA,
         eJoinMember::Join_3},
        // Equal hate, more conditions met wins.
        {{{eJoinMember::Join_1, 5, 0}, {eJoinMember::Join_2, 5, 2}, {eJoinMember::Join_3, 5, 2}},
         CBA,
         eJoinMember::Join_2},
        // Tied hate, but hits break it before the position does.
        {{{eJoinMember::Join_1, 7, 2}, {eJoinMember::Join_2, 3, 0}, {eJoinMember::Join_3, 7, 1}},
         CBA,
         eJoinMember::Join_1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SolveTargetJoinFromHateResults(c.records, c.priority), c.expected);
    }
}

// Three players face one enemy, whose decisions are under test.
class BattleAIParserTest : public testing::Test {
protected:
    // Each side is given its own party first and the opposing one second, so the enemy sees the
    // players as its targets. The enemy must exist before Battler is called, since that
    // dereferences it.
    BattleAIParserTest() {
        for (int slot = 0; slot < 3; ++slot) {
            const Handle<CharacterHandler> player = MakeBattler({.name = Format("P{0}", slot)});
            players->SetMemberAt(slot, player);
            players->SetJoinMemberIndex(static_cast<eJoinMember>(slot), slot);
            player->CharaBattle()->SetParties(players, enemies);
        }
        enemy = MakeBattler({.name = "E0", .isUserControll = false});
        enemies->SetMemberAt(0, enemy);
        enemies->SetJoinMemberIndex(eJoinMember::Join_1, 0);
        Battler().SetParties(enemies, players);
        const auto learned = [](int id) { return MakeRef<SkillLearnData>(id, 1, 1, 0, -1, false); };
        // The order of these ids fixes the command indices used by the rules: 0 is 1001, 1 is 1002
        // and 2 is 1011. Skill 1039 goes to the separate list of charge commands.
        enemy->CharaParam()->SetClassSkillLearnDatas({learned(1001), learned(1002), learned(1011)});
        enemy->CharaParam()->SetUniqueSkillLearnDatas({learned(1039)});
        // The commands are built from the learned skills, so this has to follow both setters.
        Battler().SetupCommandDatas(nullptr);
        // This is a copy. A test that sets up the commands again must read them from the battler
        // instead.
        commands = Battler().GetCommandDatas();
    }

    CharacterBattle& Battler() { return *enemy->CharaBattle(); }
    // Sets both the HP and the finished death state, so that the member counts as fallen and not
    // as one still going down.
    void Kill(int slot) {
        ParamOf(players->GetMemberAt(slot)).SetHp(0);
        ParamOf(players->GetMemberAt(slot)).SetDeadDetail(eDeadDetail::Dead_Complete);
    }
    // Solves with the given rules instead of the battler's own AI data, so no charge check or
    // pattern change gets in between. Counts, flags and targets are still recorded on the battler.
    BattleAISolveResult Decide(int pattern, const std::vector<BattleAICommandData>& rules) {
        BattleAISolveResult result;
        SolveBattleAI_CommandDatas(enemy, commands, pattern, &rules, eSingleTargetPriorityWhenHateSame::ABC, result);
        return result;
    }

    // Members are initialised in this order and before the constructor body, so the tables are in
    // place when the battlers are made.
    TestTables tables{Resources::LoadAll("tables")};
    Ref<BattlePartyData> players = MakeRef<BattlePartyData>(ePartyType::Player, std::vector<int>{});
    Ref<BattlePartyData> enemies = MakeRef<BattlePartyData>(ePartyType::Enemy, std::vector<int>{});
    Handle<CharacterHandler> enemy;
    std::vector<Ref<BattleCommandData>> commands;
};

// The first rule may fire twice, so the third decision in pattern 0 falls through to the second
// rule. Counts are kept per pattern and rule, so pattern 1 starts from zero and leaves the 2 and 1
// of pattern 0 untouched.
TEST_F(BattleAIParserTest, ARuleFiresAsOftenAsItMayInEachPattern) {
    const std::vector<BattleAICommandData> rules = {{.m_ExecDatas = {Choice(2)}, .m_ExecNum = 2},
                                                    {.m_ExecDatas = {Choice(1)}}};
    EXPECT_EQ(Decide(0, rules).m_CommandIndex, 2);
    EXPECT_EQ(Decide(0, rules).m_CommandIndex, 2);
    EXPECT_EQ(Decide(0, rules).m_CommandIndex, 1);
    EXPECT_EQ(Decide(1, rules).m_CommandIndex, 2) << "a count of its own in pattern 1";
    EXPECT_EQ(Battler().GetAIExecedNum(0, 0), 2);
    EXPECT_EQ(Battler().GetAIExecedNum(0, 1), 1);
}

TEST_F(BattleAIParserTest, ACommandPastTheListIsTheFirstAndNoRuleMeansTheFallback) {
    // The enemy has three commands, so index 7 is out of range and becomes 0.
    EXPECT_EQ(Decide(0, {{.m_ExecDatas = {Choice(7)}}}).m_CommandIndex, 0);
    const std::vector<BattleAIFlag> flags = {{4, true}};
    BattleAICommandData flagged{.m_ExecDatas = {Choice(1)}};
    flagged.m_ExecDatas[0].m_AIFlags = flags;
    const std::vector<BattleAICommandData> rules = {flagged};
    Decide(0, rules);
    // The flags are compared by address below, so the rules that hold them stay in a named
    // variable until the end of the test.
    const std::vector<BattleAIFlag>* written = Battler().GetAIWriteFlags();
    // A rule that never holds: the first command, and the last choice's flags are kept.
    const std::vector<BattleAICommandData> never = {
        {.m_Conditions = {{eBattleAICommandConditionType::Self_Reserve_4, {}}}, .m_ExecDatas = {Choice(2)}}};
    BattleAISolveResult result;
    // The return value says whether a rule held. The result is usable either way, because the
    // fallback fills in the first command.
    EXPECT_FALSE(
        SolveBattleAI_CommandDatas(enemy, commands, 0, &never, eSingleTargetPriorityWhenHateSame::ABC, result));
    EXPECT_EQ(result.m_CommandIndex, 0);
    EXPECT_EQ(Battler().GetAIWriteFlags(), written);
}

TEST_F(BattleAIParserTest, InOrderTargetsWalkThePositionsSkippingTheFallen) {
    // With Join_1 fallen the walk starts at Join_2, goes on to Join_3, and on wrapping round
    // passes over Join_1 to Join_2 again.
    Kill(0);
    const std::vector<BattleAICommandData> rules = {{.m_ExecDatas = {Choice(0, 1, true)}}};
    std::vector<eJoinMember> aimed;
    for (int turn = 0; turn < 3; ++turn) {
        aimed.push_back(Decide(0, rules).m_TargetJoin);
        // Solving also writes the target into the enemy's party, not just into the result.
        EXPECT_EQ(enemies->SingleAtkTargetIndex(), aimed.back());
        // The walk goes on from the target remembered at the last turn end. Without ending the
        // turn, each decision would start from the same place.
        Battler().RequestCommandMode(nullptr, 0, false, 0);
        // The battler itself remembers the target at its turn end, not the stand-in.
        Battler().CharacterBattle::TurnEndProcess(enemy);
    }
    EXPECT_EQ(aimed, (std::vector{eJoinMember::Join_2, eJoinMember::Join_3, eJoinMember::Join_2}));
}

TEST_F(BattleAIParserTest, SwitchesWithoutConditionsActAsAScriptAndOthersNeverFire) {
    BattleAIData ai;
    // The switches lead to patterns 1 and 2, so three patterns must exist, even if they are empty.
    ai.m_PatternDatas.resize(3);
    ai.m_PatternChangeDatas = {{.m_ChangeToPatternIndex = 1}, {.m_ChangeToPatternIndex = 2}};
    Battler().SetBattleAIData(&ai);
    std::vector<int> patterns;
    // Switches without conditions are used up one by one: the first call goes to 1, the second to
    // 2, and the third finds none left and stays at 2.
    for (int k = 0; k < 3; ++k) {
        SolveBattleAI_ChangePattern(enemy);
        patterns.push_back(Battler().GetAIPatternIndex());
    }
    EXPECT_EQ(patterns, (std::vector{1, 2, 2}));

    // A switch that carries a condition is not taken here, and the pattern stays at 2 with nobody
    // dead and an argument of 0.
    ai.m_PatternChangeDatas = {
        {.m_Conditions = {{eBattleAIPatternChangeConditionType::DeadCount, {0}}}, .m_ChangeToPatternIndex = 0}};
    SolveBattleAI_ChangePattern(enemy);
    EXPECT_EQ(Battler().GetAIPatternIndex(), 2);
}

// Pattern 0 would choose command 1 and an unconditional switch to pattern 1 is waiting, so either
// one getting ahead of the full charge would show.
TEST_F(BattleAIParserTest, AFullChargeTakesTheChargeRulesAndSwitchesNoPattern) {
    BattleAIData ai;
    ai.m_PatternDatas = {{.m_CommandDatas = {{.m_ExecDatas = {Choice(1)}}}}, {}};
    ai.m_PatternChangeDatas = {{.m_ChangeToPatternIndex = 1}};
    ai.m_ChargeCommandDatas = {{.m_ExecDatas = {Choice(0)}}};
    Battler().SetBattleAIData(&ai);
    ParamOf(enemy).SetChargeCount(ParamOf(enemy).GetChargeCountMax());
    const BattleAISolveResult charged = SolveBattleAI(enemy);
    EXPECT_TRUE(charged.m_IsChargeSkill);
    // A charge choice indexes the unique skill commands, not the ordinary ones. Callers must look
    // at m_IsChargeSkill before they use the index.
    EXPECT_EQ(Battler().GetUniqueSkillCommandDatas().at(charged.m_CommandIndex)->SkillID(), 1039);
    // Charge rules are counted under pattern -1, which keeps them apart from the counts of real
    // patterns.
    EXPECT_EQ(Battler().GetAIExecedNum(-1, 0), 1);
    EXPECT_EQ(Battler().GetAIPatternIndex(), 0);

    // With the charge gone, the switch held back before is taken first and the rules are read
    // afterwards. Pattern 1 is empty, so the result is the fallback 0 and not the 1 of pattern 0.
    ParamOf(enemy).SetChargeCount(0);
    const BattleAISolveResult plain = SolveBattleAI(enemy);
    EXPECT_FALSE(plain.m_IsChargeSkill);
    EXPECT_EQ(Battler().GetAIPatternIndex(), 1);
    EXPECT_EQ(plain.m_CommandIndex, 0) << "pattern 1 has no rule";
}

TEST_F(BattleAIParserTest, AnEnemyWithNothingToChargeTakesItsOrdinaryRules) {
    BattleAIData ai;
    ai.m_PatternDatas = {{.m_CommandDatas = {{.m_ExecDatas = {Choice(1)}}}}};
    Battler().SetBattleAIData(&ai);
    // As an enemy of the tables without a charge skill: a maximum of 0 and no charge command.
    enemy->CharaParam()->SetChargeCountMax(0);
    enemy->CharaParam()->SetUniqueSkillLearnDatas({});
    // Builds the commands again, now without any charge command.
    Battler().SetupCommandDatas(nullptr);
    ParamOf(enemy).SetChargeCount(0);
    // A count of 0 out of 0 must not pass for a full charge, or the enemy would turn to charge
    // rules it does not have.
    EXPECT_FALSE(ParamOf(enemy).IsChargeCountMax());
    const BattleAISolveResult choice = SolveBattleAI(enemy);
    EXPECT_FALSE(choice.m_IsChargeSkill);
    EXPECT_EQ(Battler().GetCommandDatas().at(choice.m_CommandIndex)->SkillID(), 1002);
    EXPECT_EQ(ParamOf(enemy).CalcChargeCount(1), 0) << "nothing fills";
}

// The facts to read are set first: player 1 is poisoned, flag 3 is on, and the enemy is unhurt, so
// its HP falls in 50 to 100 and not in 0 to 50. Flag arguments come in pairs of number and wanted
// value: {3, 1, 5, 0} asks for 3 on and 5 off, and both must hold.
TEST_F(BattleAIParserTest, ConditionsReadTheirArgumentsByPosition) {
    ParamOf(players->GetMemberAt(1)).SetStateAbnormal(eStateAbnormal::Poison, 2);
    Battler().SetAIWriteFlags(nullptr);
    const std::vector<BattleAIFlag> on3 = {{3, true}};
    Battler().SetAIWriteFlags(&on3);
    // Written flags are only pending until they are applied. Without this call flag 3 would still
    // read as off.
    Battler().ApplyAIWriteFlag();
    using T = eBattleAICommandConditionType;
    const struct {
        BattleAICommandCondition condition;
        bool expected;
    } cases[] = {
        {{T::Self_HpRange, {50, 100}}, true},
        {{T::Self_HpRange, {0, 50}}, false},
        {{T::TgtParty_AliveNum, {3, 2}}, true},
        {{T::TgtParty_StateAbnormalCount, {1, 1, 2}}, true},
        {{T::TgtParty_StateAbnormalCount, {2 + ToInt(eStateAbnormal::Sleep), 1, 0}}, false},
        {{T::Flag, {3, 1, 5, 0}}, true},
        {{T::Flag, {5, 1}}, false},
        {{T::Flag, {3}}, true},
        {{T::Self_StateAbnormal, {0, 0}}, true},
        {{T::Self_ChargeCount, {0, 2}}, true},
        {{T::MyParty_Reserve_1, {}}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JudgeBattleAICommandCondition(enemy, c.condition), c.expected) << EnumName(c.condition.m_Type);
    }
}

TEST_F(BattleAIParserTest, TheShippedEnemiesHaveAnAIThatAlwaysChooses) {
    const DatabaseManager& db = DatabaseManager::Current();
    // Stops here on a table that is too short, since the loop below would pass without checking
    // anything if it were empty.
    ASSERT_GE(Count(db.GetQuestEnemyListDB().m_Params), 4);
    // Every enemy of the table, a new one among them: a choice past its commands would quietly take the first.
    for (const QuestEnemyListDB_Param& enemy : db.GetQuestEnemyListDB().m_Params) {
        // Inside this loop enemy is a table row and hides the fixture's battler of the same name.
        // The trace puts the row's id into each failure message.
        SCOPED_TRACE(enemy.m_ID);
        const BattleAIData* ai = db.FindBattleAIData(enemy.m_AIID);
        // Asserted rather than expected, because the lines below dereference it.
        ASSERT_TRUE(ai);
        EXPECT_FALSE(ai->m_PatternDatas.empty());
        const auto& skills = db.GetSkillListDB(DatabaseManager::IDX_SKILL_EN);
        for (int k = 0; k < QuestEnemyListDB_Ext::GetSkillIDNum(enemy); ++k) {
            EXPECT_FALSE(SkillListDB_Ext::GetParam(skills, enemy.m_SkillIDs[k]).m_SkillName.empty());
        }
        // Every choice names a command that the enemy has.
        for (const BattleAIPatternData& pattern : ai->m_PatternDatas) {
            for (const BattleAICommandData& rule : pattern.m_CommandDatas) {
                for (const BattleAIExecData& choice : rule.m_ExecDatas) {
                    EXPECT_LT(choice.m_CommandIndex, QuestEnemyListDB_Ext::GetSkillIDNum(enemy));
                }
            }
        }
        // Charge choices are held against the number of charge skills, as their indices refer to
        // that list.
        for (const BattleAICommandData& rule : ai->m_ChargeCommandDatas) {
            for (const BattleAIExecData& choice : rule.m_ExecDatas) {
                EXPECT_LT(choice.m_CommandIndex, QuestEnemyListDB_Ext::GetChargeSkillIDNum(enemy));
            }
        }
        // A charge to fill and a charge skill come together: a full charge without one leaves the enemy idle.
        EXPECT_EQ(enemy.m_CharageMax > 0, QuestEnemyListDB_Ext::GetChargeSkillIDNum(enemy) > 0);
    }
    EXPECT_EQ(QuestEnemyListDB_Ext::GetParam(db.GetQuestEnemyListDB(), 103).m_CharageMax, 2);
}

} // namespace
