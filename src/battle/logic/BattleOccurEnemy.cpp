/*
 * Adds up the event points of a quest's enemies over its waves and tells whether any enemy is
 * worth points, beside the field lists of the saved records.
 */
#include "battle/logic/BattleOccurEnemy.h"

namespace CommonLogic {

FIELDS(BattleOccurEnemy::OneEnemy, m_EnemyID, m_EnemyLv, m_DropID, m_Scale, m_Point);
FIELDS(BattleOccurEnemy::OneWave, m_Enemies);
FIELDS(BattleOccurEnemy, m_Waves);
FIELDS(BattleDropItem::DropData, ID, Num, ExtNum);
FIELDS(BattleDropItem, Datas);
FIELDS(BattleDropItems, Items);

int64_t BattleOccurEnemy::CalcPoint(int waveIdx) const {
    int64_t points = 0;
    // An index past the last wave is cut to the wave count, so with 3 waves 5 gives the total of
    // all three.
    for (int wave = 0; wave < std::min(waveIdx, GetWaveNum()); ++wave) {
        for (const OneEnemy& enemy : m_Waves[wave].m_Enemies) {
            points += enemy.m_Point;
        }
    }
    return points;
}

bool BattleOccurEnemy::IsExistPointEnemy() const {
    return std::ranges::any_of(m_Waves, [](const OneWave& wave) {
        return std::ranges::any_of(wave.m_Enemies, [](const OneEnemy& enemy) { return enemy.m_Point > 0; });
    });
}

} // namespace CommonLogic
