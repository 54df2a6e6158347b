/*
 * Checks the numbers a battler carries through a battle: HP, stats after buffs and passives,
 * element coefficients, timed effects, revivals and the saved record. Effects are given through
 * the setters and then run down by TurnEndProcess, whose argument tells whether the turn belonged
 * to the holder. How an effect counts depends on its kind: at each turn end, at the holder's own,
 * or after a hit. Test tables supply the limits and rates and have to be in place before a battler
 * is made.
 */
#include "battle/BattleFixture.h"
#include "battle/passive/BattlePassiveSkillParam.h"
#include "battle/tables/BattleStatusRatioByHpDB.h"
#include "character/tables/NamedFriendshipExpDB.h"
#include "character/tables/NamedListDB.h"
#include "support/TestTables.h"

namespace {

using namespace BattleDefine;
using eCommandType = BattleCommandData::eCommandType;

// The members are built in the order they stand: tables first, then the battler, then the
// reference to its parameters. They go in reverse, so the tables outlive the battler.
class CharacterBattleParamTest : public testing::Test {
protected:
    // The two coefficients are factors, but the passive maximum is a percentage: 50 limits
    // passives to 0.5.
    TestTables tables{{MakeBattleDefine({{eBattleDefineDB::BuffCoefPlayerAtkMin, 0.3f},
                                         {eBattleDefineDB::BuffCoefPlayerAtkMax, 1.5f},
                                         {eBattleDefineDB::PassiveStatusChangeAtkMax, 50}})}};
    Handle<CharacterHandler> chara = MakeBattler();
    CharacterBattleParam& param = ParamOf(chara);
};

TEST_F(CharacterBattleParamTest, HealsStopAtTheirCapAndDamageNeverRaisesIt) {
    // The maximum is 1000 HP, and isOver raises the cap by the limit, so 0.2 gives 1200. HP
    // already above the cap stays as it is: 1300 + 100 remains 1300 instead of falling to 1200.
    // Damage is taken from the actual HP, so 1100 - 50 is 1050, and it stops at 0.
    const struct {
        int hp;
        int val;
        bool isOver;
        float limit;
        int expected;
    } cases[] = {
        {900, 500, false, 0, 1000},   {1100, 500, false, 0, 1100},   {1100, -50, false, 0, 1050},
        {900, 500, true, 0.2f, 1200}, {1300, 100, true, 0.2f, 1300}, {30, -500, true, 0.2f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << " + " << c.val);
        param.SetHp(c.hp);
        EXPECT_EQ(param.CalcHp(c.val, c.isOver, c.limit), c.expected);
    }
}

TEST_F(CharacterBattleParamTest, SetUpKeepsASavedRecordAndDeathNeedsItsState) {
    EXPECT_EQ(param.GetHp(), 1000);
    EXPECT_EQ(Count(param.Abnmls), 8);
    param.SetHp(1);
    // A second set-up does not fill the HP up to 1000 again. A restored record depends on this, as
    // it goes through the same call.
    param.SetupParams(chara, std::nullopt, -1, -1);
    EXPECT_EQ(param.GetHp(), 1);

    param.SetHp(0);
    // HP of 0 alone is not death. The detail has to be made ready and then completed by
    // UpdateDeadDetailIfReady, and until then IsDead answers false.
    EXPECT_FALSE(param.IsDead());
    param.SetDeadDetail(eDeadDetail::Dead_Ready);
    param.UpdateDeadDetailIfReady();
    EXPECT_TRUE(param.IsDead());
    EXPECT_EQ(param.GetDeadDetail(), eDeadDetail::Dead_Complete);

    param.SetHp(500);
    // 500 of 1000 is exactly 50 %, and the threshold itself counts as reached.
    EXPECT_TRUE(param.IsGreaterEqualHpThreshold(50));
    EXPECT_FALSE(param.IsGreaterEqualHpThreshold(50.1f));

    param.SetChargeCount(3);
    // The result stays between 0 and the battler's maximum of 3: 3 + 1 stays 3, and 2 - 5 gives 0.
    EXPECT_EQ(param.CalcChargeCount(1), 3);
    param.SetChargeCount(2);
    EXPECT_EQ(param.CalcChargeCount(-5), 0);
}

TEST(CharacterBattleParam, FriendshipAndTownBuffRoundUpOneAfterTheOther) {
    NamedListDB_Param named;
    named.m_NamedType = eCharaNamedType{};
    // The rows are linked by numbers: the named row points to friendship table 1, and the level
    // set on the named parameter picks the row of level 1 with its 10 % of attack.
    named.m_FriendshipTableID = 1;
    NamedFriendshipExpDB_Param friendship;
    friendship.m_ID = 1;
    friendship.m_Lv = 1;
    friendship.m_CorrectAtk = 10;
    TestTables tables{{MakeBattleDefine(), MakeTable<NamedListDB>("NamedList", {named}),
                       MakeTable<NamedFriendshipExpDB>("NamedFriendshipExp", {friendship})}};
    const Handle<CharacterHandler> chara = MakeBattler({.atk = 999});
    const Ref<NamedParam> namedParam = MakeRef<NamedParam>();
    namedParam->SetFriendShip(1);
    CharacterSetup setup{.charaParam = chara->CharaParam(), .namedParam = namedParam};
    // The battler is set up again to receive the named parameter, and SetupParams follows to work
    // out the stats with it.
    chara->SetupInInstantiate(setup);
    std::vector<float> town(13);
    town[1] = 10;
    ParamOf(chara).SetupParams(chara, town, -1, -1);
    // 999 with 10 % more is 1098.9, rounded up to 1099; another 10 % gives 1208.9, rounded up to
    // 1209. Adding the two rates to 20 % first would give 1199.
    EXPECT_EQ(ParamOf(chara).m_FixedBaseAtk, 1209);
}

TEST_F(CharacterBattleParamTest, StatsClampTheirBuffsAndPassivesBeforeTheHpFactor) {
    param.SetStatusBuff(eStatus::Atk, eSkillTurnConsume::Always, 2, 0.5f);
    for (int i = 0; i < 2; ++i) {
        const auto passive = MakeRef<BattlePassiveSkillParam_StatusChange>();
        passive->IsAvailable = true;
        passive->Atk = 0.4f;
        param.GivePassiveSkillParam(passive);
    }
    // Two passives of 0.4 stop at the passive maximum of 0.5; with the stack 2.0 stops at 1.5.
    EXPECT_FLOAT_EQ(param.GetPassiveStatusChange_Atk(), 0.5f);
    EXPECT_EQ(param.FixedAtk(true), 150);
    // With false the total of 2.0 is not held at 1.5. The passives still stop at 0.5, as 0.8 would
    // make it 230. Defence and luck stay at their base of 100.
    EXPECT_EQ(param.FixedAtk(false), 200);
    EXPECT_EQ(param.FixedDef(true), 100);
    EXPECT_EQ(param.FixedLuck(true, true), 100);
}

TEST_F(CharacterBattleParamTest, SpeedEffectsCombineIntoOneOrderFactor) {
    // 0 means that no speed effect is present; it is not a factor.
    EXPECT_EQ(param.GetOrderCoef(), 0);
    param.SetStatusBuff(eStatus::Spd, eSkillTurnConsume::Always, 2, 0.8f);
    param.SetStatusBuff(eStatus::Spd, eSkillTurnConsume::Always, 2, 0.9f);
    const auto passive = MakeRef<BattlePassiveSkillParam_StatusChange>();
    passive->IsAvailable = true;
    passive->Spd = 0.9f;
    param.GivePassiveSkillParam(passive);
    // The distances from 1 are added: 1 - 0.2 - 0.1 - 0.1 is 0.6. Multiplying the three would give
    // 0.648.
    EXPECT_NEAR(param.GetOrderCoef(), 0.6f, 1e-6f);
    EXPECT_EQ(param.GetStatusBuffFlags()[ToInt(eStatus::Spd)], 1);

    param.ResetStatusBuff(eStatus::Spd, true);
    param.SetStatusBuff(eStatus::Spd, eSkillTurnConsume::Always, 2, 1.2f);
    param.SetStatusBuff(eStatus::Spd, eSkillTurnConsume::Always, 2, 0.8f);
    // With true the reset takes away the helpful entries only. For speed these are the ones below
    // 1, so 0.8 goes and the slowing 1.2 stays.
    param.ResetStatusBuff(eStatus::Spd, true);
    ASSERT_EQ(param.GetStatusBuff(eStatus::Spd).GetStackNum(), 1);
    EXPECT_EQ(param.GetStatusBuff(eStatus::Spd).GetStackAt(0).Val, 1.2f);
}

TEST(CharacterBattleParam, AttackFollowsTheHpBand) {
    BattleStatusRatioByHpDB_Param byHp{.m_ID = 4, .m_Datas = {{0, 10}, {50, 20}}};
    BattleStatusRatioByHpDB_Param above{.m_ID = 5, .m_Datas = {{30, 10}, {50, 20}}};
    TestTables tables{{MakeBattleDefine(), MakeTable<BattleStatusRatioByHpDB>("BattleStatusRatioByHp", {byHp, above})}};
    const Handle<CharacterHandler> chara = MakeBattler();
    CharacterBattleParam& param = ParamOf(chara);
    const auto low = MakeRef<BattlePassiveSkillParam_StatusRatioByHP>(true, eStatus::Atk, 4);
    const auto high = MakeRef<BattlePassiveSkillParam_StatusRatioByHP>(true, eStatus::Atk, 5);
    // The highest band whose threshold is reached applies, and the threshold itself belongs to its
    // band: 500 of 1000 gives 20, 490 gives 10. At 100 HP the second table has no band that low,
    // and its first one is used.
    const struct {
        int hp;
        const Ref<BattlePassiveSkillParam_StatusRatioByHP>& p;
        float expected;
    } cases[] = {{600, low, 20}, {500, low, 20}, {490, low, 10}, {100, high, 10}};
    for (const auto& c : cases) {
        param.SetHp(c.hp);
        EXPECT_EQ(param.CalcStatusRatioByHp(eStatus::Atk, c.p), c.expected) << c.hp;
    }
    param.GivePassiveSkillParam(low);
    param.SetHp(600);
    // At 600 HP the band gives 20 %, so a base of 100 becomes 120. The passive is for attack, so
    // asking it about Mgc gives 0.
    EXPECT_EQ(param.FixedAtk(true), 120);
    EXPECT_EQ(param.CalcStatusRatioByHp(eStatus::Mgc, low), 0);
}

TEST_F(CharacterBattleParamTest, ElementCoefficientsLoseTheirResistances) {
    // Default 2 for Fire against Water (its weakness): buff 0.2, passive 0.1, town 10 % take 40 % off.
    param.SetElementResist(eElementType::Water, eSkillTurnConsume::Always, 1, 0.2f);
    const auto passive = MakeRef<BattlePassiveSkillParam_ElementResist>();
    passive->IsAvailable = true;
    // The second entry is the one for Water.
    passive->ElemResists = {0, 0.1f};
    param.GivePassiveSkillParam(passive);
    std::vector<float> town(13);
    town[8] = 10;
    param.m_TBuff = town;
    // The three resistances are added before they are applied: 2 * (1 - 0.4) is 1.2. Taking them
    // off one after the other would give 1.296.
    EXPECT_FLOAT_EQ(param.GetFixedElementCoef(eElementType::Water), 1.2f);
    EXPECT_EQ(param.GetElementResistFlags()[ToInt(eElementType::Water)], 1);
    EXPECT_EQ(param.GetMireloJumpGaugeCoef(eCommandType::Card), 1);
}

TEST_F(CharacterBattleParamTest, ElementChangeStaysWithTheBattler) {
    const Ref<CharacterParam> card = MakeRef<CharacterParam>();
    card->SetElementType(eElementType::Fire);
    chara->SetupInInstantiate({.charaParam = card, .resourceType = eCharaResourceType::Enemy});
    param.ElementChange(eElementType::Moon);
    EXPECT_EQ(chara->CharaParam()->ElementType(), eElementType::Moon);
    // The change must not reach the card the battler was set up from, so that object still has its
    // own element. The coefficients follow the new one: 2 against Sun and 1 against Moon.
    EXPECT_EQ(card->ElementType(), eElementType::Fire);
    EXPECT_EQ(param.GetDefaultEmentCoef(eElementType::Sun), 2);
    EXPECT_EQ(param.GetDefaultEmentCoef(eElementType::Moon), 1);
}

TEST_F(CharacterBattleParamTest, OwnTurnEffectsWaitForTheirHolder) {
    // Granted in the holder's own turn: that turn's end counts, then two more of its own.
    param.SetStatusBuff(eStatus::Atk, eSkillTurnConsume::Self, 2, 0.1f);
    param.SetStatusBuff(eStatus::Def, eSkillTurnConsume::Always, 2, 0.1f);
    // Unlike the attack buff, the reduction gets no extra turn: two turns fall to 1 at the first
    // own turn end and run out at the second.
    param.SetLoadFactorReduceRate(eSkillTurnConsume::Self, 0.5f, 2);
    param.TurnEndProcess(true);
    // Turn ends of others leave both Self effects alone, while the Always buff on defence runs
    // out.
    for (int other = 0; other < 2; ++other) {
        param.TurnEndProcess(false);
    }
    EXPECT_FALSE(param.GetStatusBuff(eStatus::Def).IsEnable());
    EXPECT_EQ(param.GetStatusBuff(eStatus::Atk).GetStackAt(0).Turn, 2);
    EXPECT_EQ(param.GetLoadFactorReduceCount(), 1);
    param.TurnEndProcess(true);
    EXPECT_TRUE(param.GetStatusBuff(eStatus::Atk).IsEnable());
    EXPECT_EQ(param.GetLoadFactorReduceRate(), 0);
    param.TurnEndProcess(true);
    EXPECT_FALSE(param.GetStatusBuff(eStatus::Atk).IsEnable());
}

TEST_F(CharacterBattleParamTest, StatesRespectImmunityAndLogTheLastCure) {
    param.SetStateAbnormal(eStateAbnormal::Poison, 3);
    // With IsRegist set, the poison given before no longer counts, and giving it again does not
    // bring it back.
    param.GetStateAbnormal(eStateAbnormal::Poison).IsRegist = true;
    param.SetStateAbnormal(eStateAbnormal::Poison, 3);
    EXPECT_FALSE(param.IsEnableStateAbnormal(eStateAbnormal::Poison));

    // Curing a state that is not there leaves no entry in the log.
    param.ResetStateAbnormal(eStateAbnormal::Confusion);
    EXPECT_EQ(param.recoveried, CharacterBattleParam::eRecoveredLog::None);
    param.SetStateAbnormal(eStateAbnormal::Sleep, 2);
    // Sleep was given for two turns, but being attacked ends it at the next turn end, even when
    // that turn is not the holder's.
    param.SetWasAttackedOnSleeping(true);
    param.TurnEndProcess(false);
    EXPECT_FALSE(param.IsEnableStateAbnormal(eStateAbnormal::Sleep));
    EXPECT_EQ(param.recoveried, CharacterBattleParam::eRecoveredLog::AbnormalRecovery);
}

TEST_F(CharacterBattleParamTest, BarrierLastsForTurnEndsAfterHits) {
    param.SetBarrier(0.5f, 1);
    // Without a hit the barrier keeps its one count through the turn end.
    param.TurnEndProcess(false);
    EXPECT_EQ(param.GetBarrierCutRatio(), 0.5f);
    param.SetWasAttacked(true);
    param.TurnEndProcess(false);
    EXPECT_EQ(param.GetBarrierCutRatio(), 0);
    // The turn end also clears the mark of the hit, so a single hit costs the barrier one count
    // and not one at each later turn end.
    EXPECT_FALSE(param.WasAttacked());
}

// Each at its own count: an Always load-factor reduction at every turn end, a barrier of two at the turn ends after
// its holder was hit, regeneration at its holder's own turn ends only.
TEST_F(CharacterBattleParamTest, TimedEffectsCountAtTheTurnEndsTheirKindNames) {
    param.SetLoadFactorReduceRate(eSkillTurnConsume::Always, 0.5f, 2);
    param.SetBarrier(0.5f, 2);
    param.SetRegene("healer", 2, 100);
    // The rows run on the same battler, so each starts from what the one before left and their
    // order matters. The barrier loses a count in the second and fourth rows, where the holder was
    // hit, and regeneration loses one in the third and fifth, the holder's own turns.
    const struct {
        bool isMyTurn;
        bool wasAttacked;
        int loadFactorTurns;
        int barrierCount;
        int regeneTurns;
    } turnEnds[] = {
        {false, false, 1, 2, 2}, {false, true, 0, 1, 2}, {true, false, 0, 1, 1},
        {false, true, 0, 0, 1},  {true, false, 0, 0, 0},
    };
    for (int at = 0; at < Count(turnEnds); ++at) {
        const auto& end = turnEnds[at];
        param.SetWasAttacked(end.wasAttacked);
        param.TurnEndProcess(end.isMyTurn);
        EXPECT_EQ(param.GetLoadFactorReduceCount(), end.loadFactorTurns) << "turn end " << at;
        // The rate goes back to 0 together with the count, so a used-up reduction has no effect
        // left.
        EXPECT_EQ(param.GetLoadFactorReduceRate(), end.loadFactorTurns > 0 ? 0.5f : 0) << "turn end " << at;
        EXPECT_EQ(param.GetBarrierCount(), end.barrierCount) << "turn end " << at;
        EXPECT_EQ(param.GetBarrierCutRatio(), end.barrierCount > 0 ? 0.5f : 0) << "turn end " << at;
        EXPECT_EQ(param.GetRegene().Turn, end.regeneTurns) << "turn end " << at;
        EXPECT_EQ(param.GetRegene().IsEnable(), end.regeneTurns > 0) << "turn end " << at;
    }
}

TEST_F(CharacterBattleParamTest, RevivalsAreUsedInTurnAndUnhappinessEmptiesThem) {
    param.AddRevive(eReviveRecoverType::Ratio, 50);
    param.AddRevive(eReviveRecoverType::Direct, 30);
    param.SetHp(0);
    param.SetStateAbnormal(eStateAbnormal::Unhappy, 2);
    // Unhappiness uses up the first revival and returns 0 HP for it. The next call therefore gives
    // the direct 30; had the first still been there, 50 % of 1000 would give 500.
    EXPECT_EQ(param.ApplyRevive(), 0);
    param.ResetStateAbnormalAll();
    EXPECT_EQ(param.ApplyRevive(), 30);
    EXPECT_EQ(param.GetHp(), 30);
    EXPECT_EQ(param.ApplyRevive(), 0);
    param.ResetOnDeathOrRetry();
    // The reset makes the used revivals available again; it does not drop them.
    EXPECT_TRUE(param.IsExistRevive());
}

TEST_F(CharacterBattleParamTest, ASavedRecordComesBackWithItsEffectsAndPassives) {
    param.SetHp(321);
    param.SetStatusBuff(eStatus::Spd, eSkillTurnConsume::Self, 2, 0.8f);
    param.SetStateAbnormal(eStateAbnormal::Poison, 2);
    param.AddRevive(eReviveRecoverType::Ratio, 50);
    // One revival added and one counted as used leaves none after loading, so the count has to be
    // saved along with the list.
    param.RevivedCount = 1;
    param.SetCounterStatusChangeParam(eSkillTargetType::MyAll, {1, 2, 10});
    const auto passive = MakeRef<BattlePassiveSkillParam_HateChange>();
    passive->IsAvailable = true;
    passive->Val = 0.2f;
    param.GivePassiveSkillParam(passive);
    param.m_ChargeCount = 2;
    const Value saved = ToValue(param);
    // The charge count is left out of the record, so the restored battler starts at 0 instead of
    // 2.
    EXPECT_FALSE(saved.Find("m_ChargeCount"));

    CharacterBattleParam restored;
    ASSERT_TRUE(FromValue(saved, restored));
    // Set-up comes after the record is read and has to keep what was read, here the 321 HP.
    restored.SetupParams(chara, std::nullopt, -1, -1);
    EXPECT_EQ(restored.GetHp(), 321);
    // A Self effect given for two turns is stored as 3, with the turn it was granted in counted
    // too.
    EXPECT_EQ(restored.GetStatusBuff(eStatus::Spd).GetStackAt(0).Turn, 3);
    EXPECT_TRUE(restored.IsEnableStateAbnormal(eStateAbnormal::Poison));
    EXPECT_FALSE(restored.IsExistRevive());
    EXPECT_EQ(restored.GetCounterStatusChangeTarget(), eSkillTargetType::MyAll);
    // The value is found only if the passive comes back as the kind it was saved as.
    EXPECT_FLOAT_EQ(restored.GetHateChangeValue(), 0.2f);
    EXPECT_EQ(restored.GetChargeCount(), 0);
}

TEST_F(CharacterBattleParamTest, TheGaugeBuffReachesTheBattle) {
    const Handle<StandInSystem> system = Node::Create("Battle")->AddComponent<StandInSystem>();
    // The battler has to know its system, since the gauge belongs to the battle and not to the
    // parameters.
    chara->CharaBattle()->SetSystem(system);
    param.SetGaugeUpOnDamage(eSkillTurnConsume::Always, 1, 0.3f);
    param.AddGaugeUpOnDamage();
    param.TurnEndProcess(false);
    param.TurnEndProcess(false);
    param.AddGaugeUpOnDamage();
    // The first call brings 0.3. After the turn ends the effect is over, and the second call adds
    // nothing.
    EXPECT_FLOAT_EQ(system->m_Gauge, 0.3f);
}

} // namespace
