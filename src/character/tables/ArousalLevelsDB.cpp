/*
 * Looks up what a card gains at each arousal level of its rarity and counts the duplicates needed
 * to climb. Each lookup by level goes through GetParam, which matches rarity and level together,
 * so the rows needn't stand in any order. The counting functions build on
 * GetDuplicatedCountForNextLv, where a missing row counts as 0.
 */
#include "character/tables/ArousalLevelsDB.h"

FIELDS(ArousalLevelsDB_Param, m_ID, m_Rare, m_Lv, m_DuplicatedCountForNextLv, m_Hp, m_Atk, m_Mgc, m_Def, m_MDef,
       m_SkillLvLimit, m_SkillExp, m_MinusCost);
FIELDS(ArousalLevelsDB, m_Params);

namespace ArousalLevelsDB_Ext {

const ArousalLevelsDB_Param* GetParam(const ArousalLevelsDB& db, eRare rare, int lv) {
    return db.FindIf([&](const ArousalLevelsDB_Param& row) { return row.m_Rare == rare && row.m_Lv == lv; });
}

bool IsFinalLv(const ArousalLevelsDB_Param& row) {
    return row.m_DuplicatedCountForNextLv == 0;
}

int GetStatusParam(const ArousalLevelsDB_Param& row, BattleDefine::eStatus status) {
    // The order must follow the values of eStatus, since the status serves as the index.
    const std::array bonuses{row.m_Atk, row.m_Mgc, row.m_Def, row.m_MDef};
    return ElementOrZero(bonuses, ToInt(status));
}

int GetDuplicatedCountForNextLv(const ArousalLevelsDB& db, eRare rare, int lv) {
    const ArousalLevelsDB_Param* row = GetParam(db, rare, lv);
    return row ? row->m_DuplicatedCountForNextLv : 0;
}

std::vector<int> GetDuplicatedCountsForNextLv(const ArousalLevelsDB& db, eRare rare, int lvA, int lvB) {
    return ValuesOfLevels<int>(lvA, lvB, [&](int lv) { return GetDuplicatedCountForNextLv(db, rare, lv); });
}

bool IsMax(const ArousalLevelsDB& db, eRare rare, int lv) {
    const ArousalLevelsDB_Param* row = GetParam(db, rare, lv);
    return row && row->m_DuplicatedCountForNextLv < 1;
}

int GetDuplicatedCountForMaxLv(const ArousalLevelsDB& db, eRare rare) {
    int total = 0;
    // The row check ends the loop at a missing level, where IsMax is false and would let it run
    // on. Counts of 1, 2 and 0 at levels 0 to 2 give 1 + 2 = 3.
    for (int lv = 0; GetParam(db, rare, lv) && !IsMax(db, rare, lv); ++lv) {
        total += GetDuplicatedCountForNextLv(db, rare, lv);
    }
    return total;
}

int GetCurrentDuplicatedCount(const ArousalLevelsDB& db, eRare rare, int currentLv, int total) {
    // With counts 1 and 2 at levels 0 and 1, a total of 4 at level 2 leaves 1. The floor of 0
    // covers a total smaller than the level implies.
    return std::max(total - SumOf(GetDuplicatedCountsForNextLv(db, rare, 0, currentLv - 1)), 0);
}

} // namespace ArousalLevelsDB_Ext
