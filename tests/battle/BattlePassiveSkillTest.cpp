/*
 * Exercises passive skills from table row to battler: rows of a small test table are built into a
 * passive skill, its solves are fired by trigger, and the effect is read back from the battler's
 * parameters. Suppression state, which a pool can carry from one build to the next, decides
 * whether a solve may fire again. The later tests leave the table aside and create single solves
 * straight from a kind and its arguments, to pin down how those numbers are scaled and cut.
 */
#include "battle/BattleFixture.h"
#include "battle/passive/BattlePassiveSkillUtility.h"
#include "battle/tables/PassiveSkillListDB.h"
#include "support/TestTables.h"

namespace {

using namespace BattleDefine;
using eSourceType = BattlePassiveSkill::eSourceType;
using T = ePassiveSkillTrigger;
using K = ePassiveSkillContentType;

class BattlePassiveSkillTest : public testing::Test {
protected:
    // The source and value lists are sized from the ids because the three run in parallel. Each id
    // counts as a weapon with the source value 77.
    Ref<BattlePassiveSkill> Build(const std::vector<int>& ids,
                                  BattlePassiveSkillUtility::SuppressPool* pool = nullptr) {
        return BattlePassiveSkillUtility::CreateBattlePassiveSkill(
            pool, chara, std::vector<eSourceType>(ids.size(), eSourceType::Weapon), std::vector<int>(ids.size(), 77),
            ids);
    }

    // Offers the trigger to every solve, not just to those waiting for it, since a solve itself
    // ignores a trigger that is not its own. The answers are dropped; a test that needs one calls
    // Solve directly.
    void Fire(BattlePassiveSkill& passive, T trigger) {
        for (const auto& solve : passive.GetPassiveSkillSolves()) {
            solve->Solve(trigger);
        }
    }

    // The limit of 25 is a percent and comes out as 0.25. Row 2 holds two effects for one trigger,
    // and row 3 two effects for different triggers, so firing one of them must leave the other
    // alone.
    TestTables tables{
        {MakeBattleDefine({{eBattleDefineDB::PassiveStatusChangeAtkMax, 25}}),
         MakeTable<PassiveSkillListDB>(
             "PassiveSkillList_WPN",
             {{.m_ID = 1, .m_SkillDetail = "攻撃が上がる", .m_Datas = {{T::OnDamage, K::StatusChange, {10}}}},
              {.m_ID = 2,
               .m_Datas = {{T::OnStart, K::CounterStatusChange, {3, 1, 2, 10}},
                           {T::OnStart, K::TurnIncrease, {0, 1, -2}}}},
              {.m_ID = 3, .m_Datas = {{T::OnKilledEnemy, K::Revive, {0, 50}}, {T::OnStart, K::SkillChange, {5}}}}})}};
    Handle<CharacterHandler> chara = MakeBattler();
    // Bound from the battler during construction, so it has to stay declared below it.
    CharacterBattleParam& param = ParamOf(chara);
};

TEST_F(BattlePassiveSkillTest, MissingPassivesGiveNoPassiveSkill) {
    // No ids at all give a null reference, not an empty passive.
    EXPECT_FALSE(Build({}));
    // 404 has no row and is left out together with its source entry, so the only source left is
    // the one of id 1.
    const Ref<BattlePassiveSkill> passive = Build({404, 1});
    ASSERT_TRUE(passive);
    ASSERT_EQ(Count(passive->m_Sources), 1);
    EXPECT_EQ(passive->m_Sources[0].m_SourceValue, 77);
    EXPECT_EQ(passive->m_Sources[0].m_SkillDetail, "攻撃が上がる");
    EXPECT_TRUE(passive->GetSources(eSourceType::Ability)->empty());
}

TEST_F(BattlePassiveSkillTest, ADamagePassiveFiresOnceBetweenTurnEnds) {
    const Ref<BattlePassiveSkill> passive = Build({1});
    // Each round fires twice but only the first counts until ResetSuppress. Six attempts therefore
    // leave three entries, which would add up to 0.3 without the limit.
    for (int turn = 0; turn < 3; ++turn) {
        Fire(*passive, T::OnDamage);
        Fire(*passive, T::OnDamage);
        passive->ResetSuppress();
    }
    EXPECT_EQ(Count(param.Passive_StatusChanges), 3);
    // Three times 10 % stops at the passive maximum.
    EXPECT_FLOAT_EQ(param.GetPassiveStatusChange_Atk(), 0.25f);
}

TEST_F(BattlePassiveSkillTest, AStartPassiveWorksOnceAndAKillPassiveEveryTime) {
    const Ref<BattlePassiveSkill> passive = Build({2, 3});
    Fire(*passive, T::OnStart);
    // The reset frees a damage passive but not a start passive: the second firing must leave the
    // values below as the first one set them.
    passive->ResetSuppress();
    Fire(*passive, T::OnStart);
    ASSERT_TRUE(param.IsStateCounterStatusChange());
    // A counter on one ally reaches the whole side.
    EXPECT_EQ(param.GetCounterStatusChangeTarget(), eSkillTargetType::MyAll);
    // Of the row's {3, 1, 2, 10} the leading 3 goes to the target, and the rest is kept in order
    // as the parameter.
    EXPECT_EQ(*param.GetCounterStatusChangeParam(), (std::vector<float>{1, 2, 10}));
    using eTarget = BattlePassiveSkillParam_TurnIncrease::eTarget;
    // The row's {0, 1, -2} reads back as 2 turns, for one value of the flag only and for no other
    // target.
    EXPECT_EQ(param.GetPassiveTurnIncrease(eTarget::StatusChange, true), 2);
    EXPECT_EQ(param.GetPassiveTurnIncrease(eTarget::StatusChange, false), 0);
    EXPECT_EQ(param.GetPassiveTurnIncrease(eTarget::Regene, false), 0);

    // No reset stands between the two kills, so each has to count by itself.
    Fire(*passive, T::OnKilledEnemy);
    Fire(*passive, T::OnKilledEnemy);
    EXPECT_EQ(Count(param.GetRevives()), 2);
    // The row gives one argument, {5}. A skill whose argument is absent reads as -1, and so does a
    // null argument list.
    const auto change = passive->FindPassiveSkillSolveFirst(K::SkillChange).As<BattlePassiveSkillSolve_SkillChange>();
    EXPECT_EQ(change->NormalAttack(), 5);
    EXPECT_EQ(change->ClassSkill_1(), -1);
    EXPECT_EQ(BattlePassiveSkillSolve_SkillChange::GetClassSkill2SkillIDFromArgs(nullptr), -1);
}

TEST_F(BattlePassiveSkillTest, ASavedBattleLendsItsSuppressionsWhenTheyMatch) {
    BattlePassiveSkillUtility::SuppressPool pool;
    const Ref<BattlePassiveSkill> first = Build({2}, &pool);
    // One entry for each of the two solves of passive 2.
    ASSERT_EQ(Count(pool), 2);
    Fire(*first, T::OnStart);
    // A resumed battle does not fire its start passives again.
    const Ref<BattlePassiveSkill> resumed = Build({2}, &pool);
    EXPECT_FALSE(resumed->GetPassiveSkillSolves()[0]->Solve(T::OnStart));

    // Passives 1 and 2 together have three solves, which do not match the two entries of the pool.
    // Nothing is taken over, so solve 1, the first of passive 2, is still free to fire.
    const Ref<BattlePassiveSkill> other = Build({1, 2}, &pool);
    EXPECT_EQ(Count(pool), 2);
    EXPECT_TRUE(other->GetPassiveSkillSolves()[1]->Solve(T::OnStart));
}

// A percent is taken as a fraction; a speed, which is a factor on the turn order, and an abnormal state's extra chance
// are taken as written.
TEST_F(BattlePassiveSkillTest, EachKindTakesItsArgumentAtItsOwnScale) {
    struct Case {
        K kind;
        std::vector<double> args;
        std::function<float(const CharacterBattleParam&)> read;
        float expected;
    };
    // StatusChange picks the stat by position: attack is the first number, speed the fifth.
    const std::vector<Case> cases = {
        {K::HateChange, {50}, [](const auto& p) { return p.GetPassiveHateCoef(); }, 0.5f},
        {K::OverRecover, {30}, [](const auto& p) { return p.Passive_OverRecover->limitRatio; }, 0.3f},
        {K::ElementResist, {0, 20}, [](const auto& p) { return p.GetPassiveElementResist(eElementType::Water); }, 0.2f},
        {K::StatusChange, {0, 0, 0, 0, 7}, [](const auto& p) { return p.GetPassiveStatusChange_Spd(); }, 7},
        {K::AbnormalAdditionalProbability,
         {0, 0, 5},
         [](const auto& p) { return p.GetPassiveAbnormalAdditionalProbability(eStateAbnormal::Poison); },
         5},
    };
    for (const Case& c : cases) {
        // A new battler for each case keeps the effect of one kind out of the reading of the next.
        const Handle<CharacterHandler> owner = MakeBattler();
        const Ref<BattlePassiveSkillSolve> solve =
            BattlePassiveSkillUtility::CreateBattlePassiveSkillSolve(owner, T::OnStart, c.kind, c.args);
        ASSERT_TRUE(solve->Solve(T::OnStart));
        EXPECT_FLOAT_EQ(c.read(ParamOf(owner)), c.expected)
            << BattlePassiveSkillUtility::PassiveSkillContentTypeToString(c.kind);
    }
}

// A whole argument is cut from the number as the table holds it: through a float, a large skill id would come out as
// its neighbour and a count just under a whole one would round up. Only the card turns go through a float first.
TEST_F(BattlePassiveSkillTest, WholeArgumentsAreCutFromTheStoredNumber) {
    // The nearest float to 123456789 is 123456792, and 16777217.5 would become 16777218. Cut from
    // the double, both keep their whole part.
    const std::vector<double> ids = {123456789, 16777217.5};
    EXPECT_EQ(BattlePassiveSkillSolve_SkillChange::GetNormalAttackSkillIDFromArgs(&ids), 123456789);
    EXPECT_EQ(BattlePassiveSkillSolve_SkillChange::GetClassSkill1SkillIDFromArgs(&ids), 16777217);

    using eTarget = BattlePassiveSkillParam_TurnIncrease::eTarget;
    // Floats just below 3 lie about 0.0000002 apart, so this number becomes exactly 3 as a float,
    // while cutting the double gives 2.
    const double underThree = 2.9999999999;
    BattlePassiveSkillUtility::CreateBattlePassiveSkillSolve(chara, T::OnStart, K::TurnIncrease,
                                                             {static_cast<double>(eTarget::Regene), 0, underThree})
        ->Solve(T::OnStart);
    EXPECT_EQ(param.GetPassiveTurnIncrease(eTarget::Regene, true), 2);
    BattlePassiveSkillUtility::CreateBattlePassiveSkillSolve(chara, T::OnStart, K::CardTurnChange, {underThree})
        ->Solve(T::OnStart);
    ASSERT_TRUE(param.Passive_CardTurnChange);
    EXPECT_EQ(param.Passive_CardTurnChange->addTurnCount, 3);
}

TEST(BattlePassiveSkillUtility, KindsHaveNamesAndSolvers) {
    EXPECT_EQ(BattlePassiveSkillUtility::PassiveSkillContentTypeToString(K::Revive), "リヴァイブ");
    EXPECT_EQ(BattlePassiveSkillUtility::PassiveSkillContentTypeToString(K::Num), "文字列未定義");
    // Runs over the whole enum with empty arguments, so a kind added before Num without a solver
    // fails here. Num itself is only the end mark and gets neither a name nor a solver.
    for (int kind = 0; kind < ToInt(K::Num); ++kind) {
        const auto solve =
            BattlePassiveSkillUtility::CreateBattlePassiveSkillSolve(nullptr, T::OnStart, static_cast<K>(kind), {});
        ASSERT_TRUE(solve);
        EXPECT_EQ(solve->PassiveSkillContentType(), static_cast<K>(kind));
        // Without a battler a solver fires and changes nothing.
        EXPECT_TRUE(solve->Solve(T::OnStart));
    }
    EXPECT_FALSE(BattlePassiveSkillUtility::CreateBattlePassiveSkillSolve(nullptr, T::OnStart, K::Num, {}));
}

} // namespace
