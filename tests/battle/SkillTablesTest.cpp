#include "battle/tables/SkillContentListDB.h"
#include "battle/tables/SkillListDB.h"
#include "battle/tables/SkillLvCoefDB.h"
#include "support/TestTables.h"

namespace {

TEST(SkillTables, ALevelSelectsItsBandOfRecastAndOfStrength) {
    const SkillListDB_Param skill{.m_Recasts = {30, 25, 20}};
    // Where bands overlap the later one counts.
    const auto strength = MakeTable<SkillLvCoefDB>("SkillLvCoef", {{1, 10, {9, 2}}, {5, 10, {9, 3}}});
    const struct {
        int lv;
        int recast;
        float value;
    } cases[] = {{0, 30, 100}, {1, 30, 100}, {4, 30, 200}, {5, 25, 300}, {12, 20, 100}};
    for (const auto& [lv, recast, value] : cases) {
        SCOPED_TRACE(lv);
        EXPECT_EQ(SkillContentListDB_Ext::GetRecastFromSkillLv(skill, lv, {1, 5, 10}), recast);
        EXPECT_EQ(SkillLvCoefDB_Ext::CalcValueFromSkillLv(*strength, lv, 1, 100), value);
        EXPECT_EQ(SkillLvCoefDB_Ext::CalcValueFromSkillLv(*strength, lv, -1, 100), 100);
    }
}

} // namespace
