/*
 * Tests how LogicBattle turns quest records into the enemies of each wave and into their drops,
 * and what BattleUtility answers for an unreadable save.
 */
#include "battle/logic/LogicBattle.h"

#include "battle/BattleResult.h"
#include "battle/BattleUtility.h"

namespace {

using namespace CommonLogic;

TEST(LogicBattle, WavesEndAtTheFirstUnknownIdAndDrawByWeight) {
    const std::vector<QuestWaveListData> waves = {{1, {5, -1}, {-1, -1, 7}, {3, 3}, {9, 9}, {0, 2}},
                                                  {2, {5, 5, 6}, {404, 8}}};
    // The count of 2 keeps the third entry out of the draw. Weights 1 and 3 give 71 three times in
    // four, 300 of 400 plays. With zero weights, the first entry, 80, is taken.
    const std::vector<QuestWaveRandomListData> draws = {{7, 2, {1, 3, 100}, {70, 71, 72}}, {8, 2, {0, 0}, {80, 81}}};
    int heavier = 0;
    for (int play = 0; play < 400; ++play) {
        const BattleOccurEnemy enemies = LogicBattle::CreateOccurEnemy({1, 2, -1, 1}, waves, draws);
        ASSERT_EQ(enemies.GetWaveNum(), 2);
        const auto& first = enemies.m_Waves[0].m_Enemies;
        ASSERT_EQ(first.at(0).m_Scale, 1);
        ASSERT_EQ(first.at(1).m_DropID, -1);
        heavier += first.at(2).m_EnemyID == 71;
        // The slot whose draw has no record is left out.
        ASSERT_EQ(enemies.m_Waves[1].m_Enemies.at(0).m_EnemyID, 80);
        ASSERT_EQ(enemies.m_Waves[1].m_Enemies.at(1).m_EnemyID, 6);
    }
    EXPECT_NEAR(heavier, 300, 40);
}

TEST(LogicBattle, DropsStayWithTheirEnemyAndGatherEveryBonus) {
    const BattleOccurEnemy::OneWave wave{{{1, 1, -1, 1, 0}, {1, 1, 9, 1, 0}}};
    // Item 40 gains 14: the bonus of 2 counts twice because 1 is listed twice, and 10 comes from
    // the other matching row. Item 42 has no value in its position and gains 0.
    const auto drops = LogicBattle::CreateDropItemsList(
        {{wave, wave}}, {{9, 40, 0, 100}, {9, 41, 1, 0}, {9, -1, 1, 100}, {9, 42, 2, 100}, {8, 43, 1, 100}},
        {{6, 1, {40}, {100}}, {5, 1, {40, 42}, {2}}, {5, 2, {40}, {10}}}, 5, {1, 1, 3}, 2);
    EXPECT_FALSE(drops.at(0).Items.at(0).IsDrop());
    std::vector<std::array<int, 3>> dropped;
    for (const auto& drop : drops.at(0).Items.at(1).Datas) {
        dropped.push_back({drop.ID, drop.Num, drop.ExtNum});
    }
    EXPECT_EQ(dropped, (std::vector<std::array<int, 3>>{{40, 1, 14}, {42, 2, 0}}));

    BattleResult resumed;
    // Only one of the two waves is taken over.
    resumed.SetupDropItems(drops, 1);
    EXPECT_EQ(resumed.m_DropItems.size(), 1u);
}

TEST(LogicBattle, ADamagedSaveNamesNoQuest) {
    const CapturedLog log;
    // Each unreadable save gives -1.
    for (const char* save : {"", "not base64!", "AAAA"}) {
        EXPECT_EQ(BattleUtility::GetQuestIDFromSaveResponse(save), -1) << save;
    }
}

} // namespace
