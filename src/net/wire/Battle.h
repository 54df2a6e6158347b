#pragma once

#include "net/wire/Array.h"

namespace WWWTypes {

struct OneEnemy {
    RECORD(OneEnemy);
    int m_EnemyID = 0;
    int m_EnemyLv = 0;
    int m_DropID = 0;
    float m_Scale = 0;
    int64_t point = 0;
};

struct OneWave {
    RECORD(OneWave);
    Records<OneEnemy> m_Enemies;
};

/// The enemies of an ordered quest, wave by wave.
struct BattleOccurEnemy {
    RECORD(BattleOccurEnemy);
    Records<OneWave> m_Waves;
};

struct DropData {
    RECORD(DropData);
    int ID = 0;
    int Num = 0;
    int ExtNum = 0;
};

struct BattleDropItem {
    RECORD(BattleDropItem);
    Records<DropData> Datas;
};

/// The drops of one wave, enemy by enemy.
struct BattleDropItems {
    RECORD(BattleDropItems);
    Records<BattleDropItem> Items;
};

} // namespace WWWTypes
