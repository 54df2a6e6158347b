/*
 * Checks the battle tables against one another, then pins a few rows by id. For each skill in four
 * skill tables, the plan and the graphics it names must be found, the plan must solve each of the
 * skill's contents, and the solves of an attack content must add up to 100 percent. Both helpers
 * search the plan's own timeline and the solves kept in its callbacks, since a content may be
 * solved from either.
 */
#include "battle/action/SkillActionGraphics.h"
#include "battle/action/SkillActionPlan.h"
#include "battle/tables/SkillContentListDB.h"
#include "battle/tables/SkillListDB.h"
#include "data/master/DatabaseManager.h"
#include "support/GameRoot.h"
#include "system/GameSystem.h"

namespace {

/// The share of an attack content's damage that each of its solves deals, in percent.
float AttackShare(const SkillActionPlan& plan, int index) {
    float sum = 0;
    const auto add = [&](const std::vector<SkillActionEvent_Solve>& solves) {
        for (const auto& ev : solves) {
            sum += ev.m_Index == index ? ev.m_Option_0 : 0;
        }
    };
    // Stored events are added, not runs: a callback's solve counts once here, however many targets
    // it may later be run for.
    add(plan.m_evSolve);
    for (const auto& callback : plan.m_CallbackDatas) {
        add(callback.m_evSolve);
    }
    return sum;
}

bool Solves(const SkillActionPlan& plan, int index) {
    const auto names = [&](const std::vector<SkillActionEvent_Solve>& solves) {
        return std::ranges::any_of(solves, [&](const auto& ev) { return ev.m_Index == index; });
    };
    return names(plan.m_evSolve) ||
           std::ranges::any_of(plan.m_CallbackDatas, [&](const auto& callback) { return names(callback.m_evSolve); });
}

} // namespace

TEST(SkillActionContent, EverySkillPlaysEachOfItsContentsAndAnAttackDealsItsWhole) {
    const DatabaseManager& db = *StartGameRoot().DbMng();
    for (int slot : {DatabaseManager::IDX_SKILL_PL, DatabaseManager::IDX_SKILL_EN, DatabaseManager::IDX_SKILL_MST,
                     DatabaseManager::IDX_SKILL_CARD}) {
        for (const SkillListDB_Param& skill : db.GetSkillListDB(slot).m_Params) {
            SCOPED_TRACE(testing::Message() << skill.m_SAP);
            const SkillActionPlan* plan = db.FindSAP(skill.m_SAP);
            // The plan is dereferenced below, so a skill without one ends the whole test, and the
            // skills after it go unchecked.
            ASSERT_TRUE(plan);
            EXPECT_TRUE(db.FindSAG(skill.m_SAG));
            const auto& datas = SkillContentListDB_Ext::GetParam(db.GetSkillContentListDB(slot), skill.m_ID).m_Datas;
            // A content's place in this list is the number that a solve's m_Index refers to.
            for (int i = 0; i < Count(datas); ++i) {
                EXPECT_TRUE(Solves(*plan, i)) << "content " << i;
                if (datas[i].m_Type == eSkillContentType::Attack) {
                    EXPECT_FLOAT_EQ(AttackShare(*plan, i), 100) << "content " << i;
                }
            }
        }
    }
}

TEST(SkillActionContent, TheShotsFlyEachWay) {
    const DatabaseManager& db = *StartGameRoot().DbMng();
    EXPECT_FALSE(db.FindSAG("SAG_pl_111")->m_evEffectProjectile_Straight.empty());
    EXPECT_FALSE(db.FindSAG("SAG_pl_141")->m_evEffectProjectile_Parabola.empty());
    EXPECT_FALSE(db.FindSAG("SAG_pl_112")->m_evEffectProjectile_Penetrate.empty());
    // A class skill of two hits deals 40 and then 60.
    const SkillActionPlan* twoHits = db.FindSAP("SAP_pl_101");
    // The sum checked above would also accept 60 and then 40, so the order is pinned here.
    ASSERT_EQ(twoHits->m_evSolve.size(), 2u);
    EXPECT_EQ(twoHits->m_evSolve[0].m_Option_0, 40);
    EXPECT_EQ(twoHits->m_evSolve[1].m_Option_0, 60);
    EXPECT_EQ(db.FindSAG("SAG_pl_101")->CreateSkillActKey(), "class_skill_1");
}
