/*
 * Checks what solving a skill does to its targets: damage, drain, stun, poison, healing and death.
 * The fixture sets a Fire hero against three Wind foes, and the tests build skill contents by hand
 * with Content and Attack. These go to the BattleCommandParser functions, whose effects are then
 * read from the battlers' parameters and from a BattleCommandSolveResult. Critical hits are off
 * and the random factor is fixed at 1, so damage can be compared as exact numbers.
 */
#include "battle/BattleFixture.h"
#include "battle/command/BattleCommandSolveResult.h"
#include "battle/parser/BattleCommandParser.h"
#include "battle/party/BattlePartyData.h"
#include "battle/tables/SkillLvCoefDB.h"
#include "support/TestTables.h"

namespace {

using namespace BattleDefine;
using namespace BattleCommandParser;
using K = eSkillContentType;

// The target type goes in twice, once for the set and once for the data inside it, so the two
// cannot disagree.
SkillContentSet Content(K kind, std::vector<float> args, eSkillTargetType target = eSkillTargetType::TgtSingle) {
    return {target, {-1, target, kind, std::move(args)}};
}

// Power 100, physical, the given element flags, no stun, the given option and its values.
SkillContentSet Attack(std::array<float, 6> elements = {}, float option = 0, std::vector<float> values = {}) {
    // The parser reads arguments by position: 0 is power, 1 the physical kind, 2 to 7 the element
    // flags, 8 the stun, 9 the option, and the option's values start at 10. Attack({}, 102, {300})
    // therefore has eleven entries, with 300 at index 10.
    std::vector<float> args = {100, 0};
    args.insert(args.end(), elements.begin(), elements.end());
    args.push_back(0);
    args.push_back(option);
    args.insert(args.end(), values.begin(), values.end());
    return Content(K::Attack, args);
}

// Members are built in declaration order, so the tables exist before the hero is made and before
// the constructor body makes the foes.
class BattleHitsTest : public testing::Test {
protected:
    BattleHitsTest() {
        for (int slot = 0; slot < 3; ++slot) {
            foes.push_back(
                MakeBattler({.name = Format("E{0}", slot), .element = eElementType::Wind, .isUserControll = false}));
            enemies->SetMemberAt(slot, foes.back());
            enemies->SetJoinMemberIndex(static_cast<eJoinMember>(slot), slot);
            // A battler gets its own side first and the opposing side second. The foes receive the
            // players' party while it is still empty; it is a shared object that the hero joins
            // after the loop.
            foes.back()->CharaBattle()->SetParties(enemies, players);
        }
        players->SetMemberAt(0, hero);
        players->SetJoinMemberIndex(eJoinMember::Join_1, 0);
        hero->CharaBattle()->SetParties(players, enemies);
    }

    // Measures damage as lost HP and then refills the target, so calls in a row start from the
    // same HP. Only HP is put back: abnormal states and gathered stun stay. A blow larger than the
    // target's HP would be reported as just the HP it had.
    int DamageOf(const SkillContentSet& set, const Handle<CharacterHandler>& target) {
        BattleCommandSolveResult result;
        const int before = ParamOf(target).GetHp();
        SolveSkillContent_Attack(hero, false, false, {target}, set, 1, nullptr, 100, result);
        const int dealt = before - ParamOf(target).GetHp();
        ParamOf(target).RecoveryFullHp();
        return dealt;
    }

    TestTables tables{{MakeBattleDefine({{eBattleDefineDB::StateAbnormalPoison_DamageRatio, 5},
                                         {eBattleDefineDB::StunValueMax, 100},
                                         {eBattleDefineDB::CriticalProbablityMax, 0},
                                         {eBattleDefineDB::RecoverBonusSameElement, 1}}),
                       MakeTable<SkillLvCoefDB>("SkillLvCoef", {})}};
    Ref<BattlePartyData> players = MakeRef<BattlePartyData>(ePartyType::Player, std::vector<int>{});
    Ref<BattlePartyData> enemies = MakeRef<BattlePartyData>(ePartyType::Enemy, std::vector<int>{});
    Handle<CharacterHandler> hero = MakeBattler({.name = "Hero", .element = eElementType::Fire});
    std::vector<Handle<CharacterHandler>> foes;
};

TEST_F(BattleHitsTest, AnAttackWithoutElementsTakesTheAttackersOwn) {
    // The hero is Fire and the first flag gives the same damage as no flag at all. The second flag
    // must differ, or the first check would prove nothing.
    EXPECT_EQ(DamageOf(Attack(), foes[0]), DamageOf(Attack({1, 0, 0, 0, 0, 0}), foes[0]));
    EXPECT_NE(DamageOf(Attack(), foes[0]), DamageOf(Attack({0, 1, 0, 0, 0, 0}), foes[0]));
}

TEST_F(BattleHitsTest, AnAbnormalOptionUsesItsPowerOnlyAgainstThatState) {
    const int plain = DamageOf(Attack(), foes[0]);
    const SkillContentSet poisonOption = Attack({}, 102, {300});
    EXPECT_EQ(DamageOf(poisonOption, foes[0]), plain);
    ParamOf(foes[0]).SetStateAbnormal(eStateAbnormal::Poison, 2);
    // Power 300 replaces the normal 100, hence three times the damage. The foe stays poisoned
    // through the loop below, where the other two options still leave the damage plain.
    EXPECT_EQ(DamageOf(poisonOption, foes[0]), plain * 3);
    for (const float option : {108.0f, 6.0f}) {
        EXPECT_EQ(DamageOf(Attack({}, option, {300}), foes[0]), plain) << option;
    }
}

TEST_F(BattleHitsTest, ADrainOverThreeTargetsHealsThriceAndShowsOnce) {
    ParamOf(hero).SetAbsorbCoef(50, 50, 50, 50);
    ParamOf(hero).IsAbsorbAttack = true;
    // Starts the hero low, since at full HP the drain would have no room to show.
    ParamOf(hero).SetHp(10);
    BattleCommandSolveResult result;
    const auto effects = SolveSkillContent_Attack(hero, false, false, foes, Attack(), 1, nullptr, 100, result);
    ASSERT_TRUE(effects);
    EXPECT_EQ(effects->size(), 1u);
    EXPECT_EQ(result.AddCharaResult_Safe(hero).GetRecoverHitDataNum(), 3);
    EXPECT_GT(ParamOf(hero).GetHp(), 10);
}

TEST_F(BattleHitsTest, AStunnedReceiverGathersNoStunAndTheFixedStunIsDecidedOnce) {
    StandInBattler& target = StandIn(foes[0]);
    target.CalcStunValue(100);
    // The qualified call skips StandInBattler's override, which looks at its own m_StunValue and
    // not at the value CalcStunValue has just raised.
    ASSERT_TRUE(target.CharacterBattle::JudgeAndApplyStun());
    DamageOf(Attack(), foes[0]);
    EXPECT_EQ(target.GetStunValue(), 100);

    StandInBattler& other = StandIn(foes[1]);
    foes[1]->CharaParam()->SetStunerMag(1);
    foes[1]->CharaParam()->SetStunerAvoid(0);
    SkillContentSet stuner = Attack();
    // Index 8 is the stun argument in the layout that Attack builds.
    stuner.m_Data.m_Args[8] = 40;
    DamageOf(stuner, foes[1]);
    EXPECT_TRUE(other.IsStunerJudged());
    EXPECT_NEAR(other.GetStunValue(), 0.4f, 1e-6f) << "40 % of the fixed stun, with the battle's scale";
    // Avoidance goes up to 100 after the first decision. The next hit still adds 0.4, making 0.8,
    // because the battler is already marked as judged.
    foes[1]->CharaParam()->SetStunerAvoid(100);
    DamageOf(stuner, foes[1]);
    EXPECT_NEAR(other.GetStunValue(), 0.8f, 1e-6f) << "the first decision stands until its reset";
}

TEST_F(BattleHitsTest, PoisonNeverTakesTheLastPoint) {
    const struct {
        int hp;
        int maxHp;
        // Poison takes 5 % of the maximum HP, 50 of 1000, but leaves at least 1. At 10 HP the 50
        // is cut to 9, and at 1 HP nothing is left to take. The result is a signed HP change.
        int expected;
    } cases[] = {{1, 1000, 0}, {10, 1000, -9}, {1000, 1000, -50}};
    for (const auto& c : cases) {
        ParamOf(foes[2]).SetHp(c.hp);
        EXPECT_EQ(SolvePoison(foes[2]), c.expected) << c.hp;
    }
}

TEST_F(BattleHitsTest, HealsSkipTheFallenAndGiveTheUnhappyNothing) {
    // A fallen battler needs both settings, zero HP and the dead detail; SetHp alone does not
    // stand for a finished death in these tests.
    ParamOf(foes[0]).SetHp(0);
    ParamOf(foes[0]).SetDeadDetail(eDeadDetail::Dead_Complete);
    ParamOf(foes[1]).SetHp(100);
    ParamOf(foes[1]).SetStateAbnormal(eStateAbnormal::Unhappy, 2);
    ParamOf(foes[2]).SetHp(100);
    BattleCommandSolveResult result;
    const auto effects = SolveSkillContent_Recover(foes[2], true, false, foes,
                                                   Content(K::Recover, {30}, eSkillTargetType::MyAll), 1, result);
    // Two effects for three foes: the fallen one is passed over, while the unhappy one still gets
    // an effect and a recorded heal of 0.
    EXPECT_EQ(effects.size(), 2u);
    EXPECT_FALSE(result.m_CharaResults.Contains(foes[0]));
    BattleCommandSolveResult::CharaResult& unhappy = result.AddCharaResult_Safe(foes[1]);
    EXPECT_EQ(unhappy.GetRecoverHitDataAt(0).m_Value, 0);
    EXPECT_TRUE(
        unhappy.GetIsSpecialReasonFlg(BattleCommandSolveResult::eSpecialReason::RecoveryValueIsZeroBecauseUnhappy));
    EXPECT_EQ(unhappy.GetAutoFacialID(), -1);
    EXPECT_EQ(result.AddCharaResult_Safe(foes[2]).GetAutoFacialID(), FACIAL_ID_PLUSEVENT);
    EXPECT_GT(ParamOf(foes[2]).GetHp(), 100);
}

TEST_F(BattleHitsTest, ABlowToZeroIsADeathUnlessARevivalWaits) {
    ParamOf(foes[0]).SetHp(1);
    ParamOf(foes[1]).SetHp(1);
    ParamOf(foes[1]).AddRevive(eReviveRecoverType::Ratio, 0.5f);
    BattleCommandSolveResult result;
    SolveSkillContent_Attack(hero, false, false, {foes[0], foes[1]}, Attack(), 1, nullptr, 100, result);
    // Solving the blow marks the foe as Dead_Ready, not yet Dead_Complete.
    EXPECT_EQ(ParamOf(foes[0]).GetDeadDetail(), eDeadDetail::Dead_Ready);
    // The waiting revival holds the foe at 1 HP. Its ratio of 0.5 is not paid out at this point,
    // as that would give 500 of 1000.
    EXPECT_EQ(ParamOf(foes[1]).GetHp(), 1);
    EXPECT_EQ(ParamOf(foes[1]).GetDeadDetail(), eDeadDetail::Alive);
    // Self-damage never kills a player battler.
    SolveSkillContent_AttackSelf(hero, false, false, {hero}, Content(K::AttackSelf, {200, 0, 0, 0}), 1, nullptr, 0,
                                 result);
    EXPECT_EQ(ParamOf(hero).GetHp(), 1);
}

} // namespace
