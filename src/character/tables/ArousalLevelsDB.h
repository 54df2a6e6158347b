#pragma once

#include "battle/BattleEnums.h"
#include "character/CharacterEnums.h"
#include "data/master/Table.h"

struct ArousalLevelsDB_Param {
    RECORD(ArousalLevelsDB_Param);

    int m_ID = 0;
    eRare m_Rare{};
    int m_Lv = 0;
    /// 0 at the final level.
    int m_DuplicatedCountForNextLv = 0;
    int m_Hp = 0;
    int m_Atk = 0;
    int m_Mgc = 0;
    int m_Def = 0;
    int m_MDef = 0;
    int m_SkillLvLimit = 0;
    int m_SkillExp = 0;
    uint32_t m_MinusCost = 0;
};

/// One row for each rarity and arousal level; levels start at 0.
class ArousalLevelsDB : public Table<ArousalLevelsDB_Param> {
    RECORD(ArousalLevelsDB, Asset);
};

namespace ArousalLevelsDB_Ext {

const ArousalLevelsDB_Param* GetParam(const ArousalLevelsDB& db, eRare rare, int lv);
bool IsFinalLv(const ArousalLevelsDB_Param& row);
int GetStatusParam(const ArousalLevelsDB_Param& row, BattleDefine::eStatus status);
int GetDuplicatedCountForNextLv(const ArousalLevelsDB& db, eRare rare, int lv);
/// Both levels included.
std::vector<int> GetDuplicatedCountsForNextLv(const ArousalLevelsDB& db, eRare rare, int lvA, int lvB);
/// False for a level without a row.
bool IsMax(const ArousalLevelsDB& db, eRare rare, int lv);
/// The duplicates from level 0 up to the final level, or to the first level without a row.
int GetDuplicatedCountForMaxLv(const ArousalLevelsDB& db, eRare rare);
/// What the levels below `currentLv` have left of `total`.
int GetCurrentDuplicatedCount(const ArousalLevelsDB& db, eRare rare, int currentLv, int total);

} // namespace ArousalLevelsDB_Ext
