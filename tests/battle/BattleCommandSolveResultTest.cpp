/*
 * Checks the record a command keeps of what it did: hits per battler, totals over all of them, and
 * who felled whom. Results are added through calls that create a battler's entry on first use,
 * then read hit by hit, and Clear empties the record for the next use.
 */
#include "battle/command/BattleCommandSolveResult.h"
#include "battle/BattleFixture.h"
#include "support/TestTables.h"

namespace {

using HitData = BattleCommandSolveResult::HitData;
using eFluctuation = BattleDefine::eFluctuation;

TEST(BattleCommandSolveResult, HitsAreReadOnceAndTotalledOverBattlers) {
    TestTables tables{{MakeBattleDefine()}};
    const Handle<CharacterHandler> a = MakeBattler({.name = "E0"});
    const Handle<CharacterHandler> b = MakeBattler({.name = "E1"});
    BattleCommandSolveResult result;
    result.AddCharaResult_Safe(a).AddDamageHitData({-120, false, 0, eFluctuation::None});
    result.AddCharaResult_Safe(a).AddDamageHitData({-80, true, 1, eFluctuation::Up});
    result.AddCharaResult_Safe(b).AddRecoverHitData({50, false, 0, eFluctuation::None});
    EXPECT_EQ(result.GetTotalDamageHitValue(), -200);
    EXPECT_EQ(result.GetTotalDamageHitNum(), 2);
    EXPECT_EQ(result.GetTotalRecoverHitValue(), 50);

    BattleCommandSolveResult::CharaResult& first = *result.m_CharaResults.Find(a);
    // Each call hands out the next unread hit, so the order of these checks matters: -120, then
    // the critical -80, then null.
    EXPECT_EQ(first.GetDamageHitDataNew()->m_Value, -120);
    EXPECT_TRUE(first.GetDamageHitDataNew()->m_IsCritical);
    EXPECT_EQ(first.GetDamageHitDataNew(), nullptr);
    first.Clear();
    EXPECT_EQ(first.GetDamageHitDataNum(), 0);
    EXPECT_EQ(first.GetAutoFacialID(), -1);

    result.AddCharaDiedWithThisCommand_Safe(b, a);
    // The first entry stays: b remains felled by a.
    result.AddCharaDiedWithThisCommand_Safe(b, b);
    EXPECT_EQ(*result.m_CharaDiedWithThisCommand.Find(b), a);
    // A battler stays its own key once it is gone.
    b->GetNode()->Destroy();
    // Lets the destruction take effect before the lookup.
    RunFrames();
    EXPECT_TRUE(result.m_CharaDiedWithThisCommand.Contains(b));
    EXPECT_FALSE(result.m_CharaDiedWithThisCommand.Contains(nullptr));

    result.m_IsCreatedCard = true;
    result.Clear();
    EXPECT_FALSE(result.m_IsCreatedCard);
    EXPECT_EQ(result.GetTotalDamageHitNum(), 0);
}

} // namespace
