#pragma once

// What a quest's battle holds, fixed before it starts: by the server, or by LogicBattle. Both are saved with it.
namespace CommonLogic {

struct BattleOccurEnemy {
    RECORD(BattleOccurEnemy);

    struct OneEnemy {
        RECORD(OneEnemy);

        OneEnemy() = default;
        OneEnemy(int enemyID, int enemyLv, int dropID, float scale, int64_t point)
            : m_EnemyID(enemyID), m_EnemyLv(enemyLv), m_DropID(dropID), m_Scale(scale > 0 ? scale : 1), m_Point(point) {
        }

        /// -1 for an empty position.
        int m_EnemyID = -1;
        int m_EnemyLv = -1;
        int m_DropID = -1;
        float m_Scale = 1;
        /// The event points that it is worth.
        int64_t m_Point = 0;
    };

    struct OneWave {
        RECORD(OneWave);

        /// By battle position.
        std::vector<OneEnemy> m_Enemies;
    };

    std::vector<OneWave> m_Waves;

    const std::vector<OneWave>& GetWaves() const { return m_Waves; }
    int GetWaveNum() const { return Count(m_Waves); }
    /// The event points of the waves before this one.
    int64_t CalcPoint(int waveIdx) const;
    bool IsExistPointEnemy() const;
};

/// What one enemy drops.
struct BattleDropItem {
    RECORD(BattleDropItem);

    struct DropData {
        RECORD(DropData);

        int ID = 0;
        int Num = 0;
        /// From event bonuses, on top of `Num`.
        int ExtNum = 0;
    };

    std::vector<DropData> Datas;

    bool IsDrop() const { return !Datas.empty(); }
    int GetDropDataNum() const { return Count(Datas); }
    const DropData& GetDropDataAt(int index) const { return Datas.at(index); }
};

/// The drops of one wave, in the order of its enemies.
struct BattleDropItems {
    RECORD(BattleDropItems);

    std::vector<BattleDropItem> Items;
};

} // namespace CommonLogic
