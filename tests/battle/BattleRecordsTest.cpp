#include "battle/BattleRecords.h"

#include "battle/action/SkillActionGraphics.h"
#include "battle/action/SkillActionPlan.h"

#include <gtest/gtest.h>

namespace {

using namespace BattleDefine;

TEST(BattleRecords, BuffsRunDownByTheirOwnRule) {
    BuffStack speed;
    speed.Add({eSkillTurnConsume::Always, 1, 0.75f});
    speed.Add({eSkillTurnConsume::Self, 1, 1.5f});
    EXPECT_EQ(speed.GetValue(true), 1.25f);
    EXPECT_TRUE(speed.IsExistUp(true));

    speed.DecreaseTurn(false);
    EXPECT_EQ(speed.GetValue(true), 1.5f);
    EXPECT_FALSE(speed.IsExistUp(true));

    speed.DecreaseTurn(true);
    EXPECT_EQ(speed.GetValue(true), 0);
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
    EXPECT_EQ(graphics.GetEffectIDs(1, 1, eElementType::Sun, 2).Keys(),
              (std::vector<std::string>{"ef_btl_knight_2_skill_03_sun_01_02", "ef_btl_knight_2_attack_sun_03",
                                        "ef_btl_12_attack_fire_03", "ef_other"}));

    SkillActionEvent_Solve hit;
    hit.m_DamageEffect = {.m_Grade = 2, .m_EffectType = eDmgEffectType::PL_All};
    SkillActionPlan plan;
    // On the timeline a hit counts only when its effect is switched on; in a callback always.
    plan.m_evSolve = {hit};
    plan.m_CallbackDatas = {{"arrive", {hit, hit}}};
    EXPECT_EQ(plan.GetEffectIDs(eElementType::Water).ValueOr("ef_btl_dmg_all_water_02"), 2);
}

} // namespace
