/*
 * Checks the small records that a battle keeps: stacks of buffs, one-time buffs, revivals, turn
 * counters and the shared gauge, and then the effect names and counts that skill actions ask to
 * preload. The records are plain values, so each test builds one, changes it and reads it back
 * without a battler or tables.
 */
#include "battle/BattleRecords.h"
#include "battle/BattleTogetherGauge.h"

#include "battle/action/SkillActionGraphics.h"
#include "battle/action/SkillActionPlan.h"

#include <gtest/gtest.h>

namespace {

using namespace BattleDefine;

TEST(BattleRecords, BuffsRunDownByTheirOwnRule) {
    BuffStack speed;
    speed.Add({eSkillTurnConsume::Always, 1, 0.75f});
    speed.Add({eSkillTurnConsume::Self, 1, 1.5f});
    // Speed factors add their distance from 1: 1 - 0.25 + 0.5 = 1.25.
    EXPECT_EQ(speed.GetValue(true), 1.25f);
    EXPECT_TRUE(speed.IsExistUp(true));

    // False runs down the Always entry only. The 0.75 goes, and with it the rise, because for
    // speed a factor below 1 is the better one.
    speed.DecreaseTurn(false);
    EXPECT_EQ(speed.GetValue(true), 1.5f);
    EXPECT_FALSE(speed.IsExistUp(true));

    speed.DecreaseTurn(true);
    // An emptied stack gives 0, not the neutral factor 1.
    EXPECT_EQ(speed.GetValue(true), 0);
}

TEST(BattleRecords, StacksAddUpAndSpeedFactorsCombineBySum) {
    const struct {
        bool isSpd;
        std::vector<BuffData> entries;
        float value;
    } cases[] = {
        {false, {}, 0},
        {true, {}, 0},
        {true, {{eSkillTurnConsume::Always, 0, 0.5f}}, 1},
        {true, {{eSkillTurnConsume::Always, 1, 0.8f}, {eSkillTurnConsume::Always, 1, 0.8f}}, 0.6f},
        {false, {{eSkillTurnConsume::Always, 1, 0.2f}, {eSkillTurnConsume::Self, 0, 0.5f}}, 0.2f},
    };
    for (const auto& c : cases) {
        BuffStack stack;
        for (const BuffData& entry : c.entries) {
            stack.Add(entry);
        }
        EXPECT_FLOAT_EQ(stack.GetValue(c.isSpd), c.value) << c.entries.size();
    }
}

TEST(BattleRecords, NextBuffsLastUntilTheTurnAfterUseAndRevivalsTruncate) {
    NextBuff next;
    next.Val = 0.5f;
    next.SetUsedIfAvailable();
    EXPECT_EQ(next.GetCoef(), 0.5f);
    next.ResetIfUsed();
    EXPECT_EQ(next.GetCoef(), 0);
    // Half of 999 is 499.5, cut to 499.
    EXPECT_EQ(ReviveData(eReviveRecoverType::Ratio, 50).CalcRecoverValue(999), 499);
    EXPECT_EQ(ReviveData(eReviveRecoverType::Direct, 12.9f).CalcRecoverValue(999), 12);

    TurnChecker checker(eSkillTurnConsume::Self, 1);
    checker.DecreaseTurn(false);
    EXPECT_TRUE(checker.IsEnable());
    checker.DecreaseTurn(true);
    // The second call finds 0 turns and must not go below.
    checker.DecreaseTurn(true);
    EXPECT_EQ(checker.Turn, 0);
}

TEST(BattleRecords, TheTogetherGaugeNudgesTenthsUpToWholeBars) {
    BattleTogetherGauge gauge;
    gauge.CalcGauge(2.95f);
    EXPECT_GE(gauge.CalcGauge(0.05f), 3.0f);
    // The gauge stops at 3 bars and, below, at 0.
    EXPECT_EQ(gauge.CalcGauge(1), 3);
    EXPECT_EQ(gauge.CalcGauge(-5), 0);
}

TEST(BattleRecords, SkillActionsNameTheEffectsToPreload) {
    SkillActionGraphics graphics;
    graphics.m_SettingClassType = eClassType::Knight;
    graphics.m_SettingMotionID = 3;
    graphics.m_SettingGrade = 1;
    for (const char* id :
         {"ef_btl_x_skill_00_fire_00_02", "ef_btl_x_attack_fire_03", "ef_btl_12_attack_fire_03", "ef_other"}) {
        graphics.m_evEffectPlay.emplace_back().m_EffectID = id;
    }
    // Only ids with the x placeholder are rewritten: the class and 2 replace x, the motion 3 and
    // grade 1 fill the 00 fields, and the element becomes sun. An id naming 12 keeps its fire.
    EXPECT_EQ(graphics.GetEffectIDs(1, 1, eElementType::Sun, 2).Keys(),
              (std::vector<std::string>{"ef_btl_knight_2_skill_03_sun_01_02", "ef_btl_knight_2_attack_sun_03",
                                        "ef_btl_12_attack_fire_03", "ef_other"}));

    SkillActionEvent_Solve hit;
    hit.m_DamageEffect = {.m_Grade = 2, .m_EffectType = eDmgEffectType::PL_All};
    SkillActionPlan plan;
    // On the timeline a hit counts only when its effect is switched on; in a callback always.
    plan.m_evSolve = {hit};
    // The two callback hits count and the timeline hit does not, which gives 2.
    plan.m_CallbackDatas = {{"arrive", {hit, hit}}};
    EXPECT_EQ(plan.GetEffectIDs(eElementType::Water).ValueOr("ef_btl_dmg_all_water_02"), 2);
}

} // namespace
