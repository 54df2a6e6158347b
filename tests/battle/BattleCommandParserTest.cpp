/*
 * Pins down the arithmetic of battle: turn order, stun, damage, elements, criticals, recovery and
 * weighted choice. Much of it is called with plain numbers, while the order, stun and chain tests
 * build battlers, parties and an order whose state the functions read for themselves. Tests put a
 * battle define table in force first, because the formulas take their tuning from it at the time
 * of the call. Expected values are worked out by hand, so rounding and the order of clamps count
 * as part of the contract.
 */
#include "battle/parser/BattleCommandParser.h"
#include "battle/BattleFixture.h"
#include "battle/BattleSystemData.h"
#include "battle/BattleTogetherGauge.h"
#include "battle/order/BattleOrder.h"
#include "battle/party/BattlePartyData.h"
#include "support/TestTables.h"

namespace {

using namespace BattleDefine;
using namespace BattleCommandParser;

TEST(BattleCommandParser, OrderValuesFollowSpeedLoadAndReductions) {
    TestTables tables{{MakeBattleDefine()}};
    // Speed up to 99 gives 100 here, and from 100 on one is taken off per started step of two
    // points: 100 and 101 give 99, 102 gives 98. Speed 300 would fall below zero and is held at
    // 40.
    const struct {
        int spd;
        float base;
    } bases[] = {{99, 100}, {100, 99}, {101, 99}, {102, 98}, {300, 40}};
    for (const auto& [spd, base] : bases) {
        EXPECT_EQ(CalcOrderBaseCount(spd), base) << spd;
    }
    // The base for speed 100 is 99. It is multiplied by the load and held between 20 and 400, and
    // the reduction comes after that: a load of 0.1 gives 9.9 and is lifted to 20, while a
    // reduction of 0.9 may go down to 9. The reduced value has its own floor of 5. Fractions are
    // dropped, so 148.5 becomes 148.
    const struct {
        float loadFactor;
        float reduce;
        float coef;
        float expected;
    } values[] = {{1, 0, 1, 99},   {1.5f, 0, 1, 148}, {0.1f, 0, 1, 20},
                  {1, 0.9f, 1, 9}, {1, 0.99f, 1, 5},  {5, 0, 1, 400}};
    for (const auto& c : values) {
        EXPECT_EQ(CalcOrderValue(100, c.loadFactor, c.reduce, c.coef), c.expected) << c.loadFactor << " " << c.reduce;
    }
}

TEST(BattleCommandParser, TuningIsReadFromTheHubInForceAndAZeroIntervalCountsAsOne) {
    {
        TestTables tables{{MakeBattleDefine()}};
        EXPECT_EQ(CalcOrderBaseCount(102), 98);
    }
    // With the interval read as 1, speed 102 is three steps past 99 and gives 97, where the table
    // before gave 98. A plain division by the 0 would fail.
    TestTables reloaded{{MakeBattleDefine({{eBattleDefineDB::OrderValueDecreaseInterval, 0}})}};
    EXPECT_EQ(CalcOrderBaseCount(102), 97);
}

TEST(BattleCommandParser, ABattlersOrderReadsItsStateAndCommand) {
    TestTables tables{{MakeBattleDefine()}};
    const Handle<CharacterHandler> chara = MakeBattler({.spd = 100});
    // No speed effect: a coefficient of 0 reads as 1.
    EXPECT_EQ(CalcWaveStartOrderValue(chara), 99);
    ParamOf(chara).SetStateAbnormal(eStateAbnormal::Sleep, 2);
    // Without a command, the 2 given with Sleep acts as the load: 99 * 2 = 198.
    EXPECT_EQ(CalcOrderValue(chara, nullptr), 198);
    BattleCommandData heavy;
    ParamOf(chara).SetLoadFactorReduceRate(eSkillTurnConsume::Self, 0.5f, 1);
    // With a command, its own load counts in place of Sleep's. A fresh command weighs 1, so 99 *
    // 0.5 = 49.5 is cut to 49.
    EXPECT_EQ(CalcOrderValue(chara, &heavy), 49);
    // The value for the start of a wave takes in neither Sleep nor the reduction, though both are
    // still set.
    EXPECT_EQ(CalcWaveStartOrderValue(chara), 99);
    ParamOf(chara).SetStatusBuff(eStatus::Spd, eSkillTurnConsume::Always, 1, 0.5f);
    // The speed buff scales the order value, not the speed: 99 * 0.5 is cut to 49. Halving the
    // speed itself would have made the value larger.
    EXPECT_EQ(CalcWaveStartOrderValue(chara), 49);
    EXPECT_EQ(CalcStunDecreaseValueOnTurnStart(), -0.2f);
}

TEST(BattleCommandParser, StunPushesTheNewlyStunnedBackOnce) {
    TestTables tables{{MakeBattleDefine()}};
    const Handle<CharacterHandler> actor = MakeBattler({.spd = 100});
    const Handle<CharacterHandler> foe = MakeBattler({.name = "E0", .isUserControll = false});
    const Handle<CharacterHandler> guarded = MakeBattler({.name = "E1", .isUserControll = false});
    const auto foes = MakeRef<BattlePartyData>(ePartyType::Enemy, std::vector<int>{});
    foes->SetMemberAt(0, foe);
    foes->SetMemberAt(1, guarded);
    actor->CharaBattle()->SetParties(nullptr, foes);
    // Both foes reach a full stun value, so what sets them apart below is the passive given to the
    // second.
    StandIn(foe).m_StunValue = 1;
    StandIn(guarded).m_StunValue = 1;
    const auto disable = MakeRef<BattlePassiveSkillParam_StunDisable>();
    disable->IsAvailable = true;
    ParamOf(guarded).GivePassiveSkillParam(disable);

    BattleOrder order{MakeRef<BattleTogetherGauge>()};
    order.AddFrameData(BattleOrder::eFrameType::Chara, actor, 0, nullptr);
    order.AddFrameData(BattleOrder::eFrameType::Chara, foe, 10, nullptr);
    order.AddFrameData(BattleOrder::eFrameType::Chara, guarded, 20, nullptr);
    // The stunned foe moves from 10 to 10 + 0.5 * 99 = 59.5 and drops behind the guarded one,
    // which stays at 20. That is why the foe is looked up at index 2 afterwards.
    EXPECT_EQ(UpdateOrderOnStun(order), std::vector{foe});
    EXPECT_EQ(order.GetFrameOwnerAt(1), guarded);
    EXPECT_FLOAT_EQ(order.GetFrameDataAt(2)->m_OrderValue, 10 + 0.5f * 99);
    // The stun value is still full, but a battler already stunned is not reported or pushed a
    // second time.
    EXPECT_TRUE(UpdateOrderOnStun(order).empty());

    // This push works on a foe that is already stunned and adds 5 to its 59.5.
    UpdateOrderOnStunWeakAttacked(order, foe, 100, 0.5f);
    EXPECT_FLOAT_EQ(order.GetFrameDataAt(2)->m_OrderValue, 64.5f);
}

TEST(BattleCommandParser, DamageSaturatesAndSpecialDamageIsExact) {
    TestTables tables{{MakeBattleDefine()}};
    // The plain case is 100 * 50 / 100 = 50, halved by a guard or by a barrier of 0.5. A special
    // value replaces that product and passes through a guard whole, but a barrier still halves it:
    // 37 gives 18. 100000 * 100000 exceeds an int before the division, so the product needs a
    // wider type, and a result past the int range stops at its maximum.
    const struct {
        int power;
        int atk;
        float barrier;
        bool isGuard;
        float ratio;
        int special;
        int expected;
    } cases[] = {
        {100, 50, 0, false, 1, 0, 50},
        {100, 50, 0, true, 1, 0, 25},
        {100, 50, 0.5f, false, 1, 0, 25},
        {999, 999, 0, true, 1, 37, 37},
        {999, 999, 0.5f, false, 1, 37, 18},
        {100, 50, 0, false, 0, 0, 0},
        {100000, 100000, 0, false, 1, 0, 100'000'000},
        {1'000'000, 1'000'000, 0, false, 1, 0, std::numeric_limits<int>::max()},
        {1, 1, 0, false, 1, 30'000'000, 30'000'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.power << " x " << c.atk << " special " << c.special);
        EXPECT_EQ(CalcDamage(c.power, c.atk, 1, 100, c.barrier, 1, c.isGuard, 1, c.ratio, c.special), c.expected);
    }
    EXPECT_EQ(CalcSelfDamage(37, 1), 37);
    // A negative amount gives 0, so self damage cannot turn into healing.
    EXPECT_EQ(CalcSelfDamage(-5, 1), 0);
}

TEST(BattleCommandParser, ElementsMeetByTheirTables) {
    TestTables tables{{MakeBattleDefine()}};
    std::array<float, 6> moon{};
    SetupDefaultElementCoef(eElementType::Moon, moon);
    EXPECT_EQ(moon, (std::array<float, 6>{1, 1, 1, 1, 1, 2}));
    std::array<float, 6> fire{};
    SetupDefaultElementCoef(eElementType::Fire, fire);
    EXPECT_EQ(fire, (std::array<float, 6>{1, 2, 1, 0.5f, 1, 1}));

    const struct {
        std::array<bool, 6> flags;
        eElementType receiver;
        int hit;
        float coef;
    } cases[] = {
        {{false, true, false, true}, eElementType::Fire, HIT_WEAK, 2},
        {{false, false, false, true}, eElementType::Fire, HIT_REGIST, 0.5f},
        {{}, eElementType::Fire, HIT_DEFAULT, 0.5f},
        {{false, false, false, false, false, true}, eElementType::Moon, HIT_WEAK, 2},
    };
    for (const auto& c : cases) {
        std::array<float, 6> coefs{};
        SetupDefaultElementCoef(c.receiver, coefs);
        // Starts at a value unlike the expected ones, so the check fails if the function leaves
        // hit unwritten.
        int hit = 7;
        // Where several flags are set, the highest coefficient wins: Fire meets 2 and 0.5 in the
        // first case and takes 2 as a weakness. With no flag the coefficient is 0.5 but the hit
        // stays HIT_DEFAULT.
        EXPECT_EQ(CalcElementCoef(c.flags, c.receiver, coefs, hit), c.coef);
        EXPECT_EQ(hit, c.hit);
    }
    const std::vector elements{eElementType::Earth, eElementType::Water};
    EXPECT_EQ(JudgeElementCompatibility(&elements, eElementType::Fire), HIT_WEAK);
    EXPECT_EQ(JudgeElementCompatibility(nullptr, eElementType::Fire), HIT_DEFAULT);
}

TEST(BattleCommandParser, CriticalsAreForcedOrDrawnFromLuck) {
    TestTables tables{{MakeBattleDefine()}};
    // Either of the last two flags forces a critical, even with 0 luck against 999 on a resisted
    // hit.
    EXPECT_TRUE(CalcCritical(0, 999, HIT_REGIST, false, false, true));
    EXPECT_TRUE(CalcCritical(0, 999, HIT_REGIST, false, true, false));
    // Resistance rules out a drawn critical, however large the lead in luck.
    EXPECT_FALSE(CalcCritical(999, 0, HIT_REGIST, false, false, false));
    EXPECT_FALSE(CalcCritical(50, 50, HIT_DEFAULT, false, false, false));
    // 50 luck against 50 on a weakness: (50 * 2) - 50 = 50 %.
    int critical = 0;
    for (int i = 0; i < 400; ++i) {
        critical += CalcCritical(50, 50, HIT_WEAK, false, false, false);
    }
    // 400 draws at 50 % have a standard deviation of 10, so the margin of 40 is four of them and a
    // chance failure is rare.
    EXPECT_NEAR(critical, 200, 40);
}

TEST(BattleCommandParser, RecoveryGrowsWithMagicAndUnhappinessEmptiesIt) {
    TestTables tables{{MakeBattleDefine()}};
    // Single precision, left to right: 10 * 0.01 * 1000 falls just short of 100 before it is truncated.
    EXPECT_EQ(CalcRecover(10, 0, 1, 1000, 1, false), 99);
    // Magic of 1000 multiplies by 1.5 before the cut, so 99.99... becomes 149. The coefficient in
    // the next check is applied after the cut: 99 * 1.5 = 148.5 gives 148.
    EXPECT_EQ(CalcRecover(10, 1000, 1, 1000, 1, false), 149);
    EXPECT_EQ(CalcRecover(10, 0, 1, 1000, 1.5f, false), 148);
    EXPECT_EQ(CalcRecover(1000, 1000, 1, 1000, 1, true), 0);
}

TEST(BattleCommandParser, WeightsChooseInProportion) {
    TestTables tables{{MakeBattleDefine()}};
    // Index 0 is the answer when there is nothing to draw from, so a caller with an empty list
    // must not use it as a position.
    EXPECT_EQ(GetProbabilityIndexByWeighting({0, 0, 0}), 0);
    EXPECT_EQ(GetProbabilityIndexByWeighting({}), 0);
    int second = 0;
    for (int i = 0; i < 400; ++i) {
        second += GetProbabilityIndexByWeighting({1, 3}) == 1;
    }
    // Weight 3 out of 4 makes 300 of 400 draws the expected count.
    EXPECT_NEAR(second, 300, 40);
    EXPECT_FALSE(IsProbabilityPercent(0));
    EXPECT_TRUE(IsProbabilityPercent(100));
    EXPECT_TRUE(IsBuffParam(eStatus::Spd, 1));
    EXPECT_FALSE(IsBuffParam(eStatus::Atk, 0));
}

TEST(BattleCommandParser, ChainsCountOnlyInUniqueSkills) {
    TestTables tables{{MakeBattleDefine()}};
    const Handle<CharacterHandler> chara = MakeBattler();
    const Handle<StandInSystem> system = Node::Create("Battle")->AddComponent<StandInSystem>();
    const auto party = MakeRef<BattlePartyData>(ePartyType::Player, std::vector<int>{});
    party->SetBattleEnemyPartyParam();
    party->SetTogetherAttackChainCoefChange(0.25f);
    chara->CharaBattle()->SetSystem(system);
    chara->CharaBattle()->SetParties(party, nullptr);
    StandIn(chara).m_ChainCount = 1;
    EXPECT_EQ(CalcTogetherAttackChainCoef(chara), 1);
    system->m_IsUniqueSkill = true;
    EXPECT_FLOAT_EQ(CalcTogetherAttackChainCoef(chara), 1.45f);
    StandIn(chara).m_ChainCount = 3;
    // A chain of 3 falls back to 1 even inside a unique skill.
    EXPECT_EQ(CalcTogetherAttackChainCoef(chara), 1);
    EXPECT_EQ(SkillContentTypeToString(eSkillContentType::Regene), "リジェネ");
    EXPECT_EQ(SkillContentTypeToString(eSkillContentType::Num), "文字列未定義");
}

} // namespace
