/*
 * Looks up small in-memory tables by skill level and by row, and checks the answers. One test
 * walks levels through recast bands and strength rows; the other reads short rows and negative
 * columns.
 */
#include "battle/tables/SkillContentListDB.h"
#include "battle/tables/SkillListDB.h"
#include "battle/tables/SkillLvCoefDB.h"
#include "support/TestTables.h"

namespace {

TEST(SkillTables, ALevelSelectsItsBandOfRecastAndOfStrength) {
    const SkillListDB_Param skill{.m_Recasts = {30, 25, 20}};
    // Where bands overlap the later one counts.
    const auto strength = MakeTable<SkillLvCoefDB>("SkillLvCoef", {{1, 10, {9, 2}}, {5, 10, {9, 3}}});
    // Strength reads column 1: level 4 lies only in the first row, so 100 * 2 = 200, and level 5
    // lies in both and takes the later, 300. Level 1 stays at 100 although a row begins there, and
    // level 12 is past both rows. Reading column 0 would give 900.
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

/// A row shorter than its reader expects answers zero rather than stopping the battle, and only a column of 0 or more
/// scales a value.
TEST(SkillTables, AFaultyRowAnswersZeroAndANegativeColumnDoesNotScale) {
    const auto contents = MakeTable<SkillContentListDB>(
        "SkillContentList",
        {{.m_ID = 7, .m_Datas = {{.m_SkillLvCoef = 0, .m_Type = eSkillContentType::Card, .m_Args = {1}}}}});
    const SkillContentListDB_Data past = SkillContentListDB_Ext::GetData(*contents, 7, 1);
    EXPECT_EQ(past.m_Type, eSkillContentType{});
    EXPECT_TRUE(past.m_Args.empty());
    EXPECT_EQ(SkillContentListDB_Ext::GetRefIdsOnCardType(*contents, 7), std::vector{0})
        << "a card without its skill argument";

    // Level 12 reaches the third band of {1, 5, 10}, but both lists hold a single entry.
    const SkillListDB_Param oneBand{.m_Recasts = {30}, .m_LoadFactors = {1.5f}};
    EXPECT_EQ(SkillContentListDB_Ext::GetRecastFromSkillLv(oneBand, 12, {1, 5, 10}), 0);
    EXPECT_EQ(SkillContentListDB_Ext::GetLoadFactorFromSkillLv(oneBand, 12, {1, 5, 10}), 0);

    const auto strength = MakeTable<SkillLvCoefDB>("SkillLvCoef", {{1, 10, {2, 3}}});
    // Level 5 is inside the row, so the unchanged 100 comes from the negative column and not from
    // a missing row.
    for (const int column : {-1, -2, -128}) {
        EXPECT_EQ(SkillLvCoefDB_Ext::CalcValueFromSkillLv(*strength, 5, column, 100), 100) << column;
    }
}

} // namespace
