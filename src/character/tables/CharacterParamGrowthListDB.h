#pragma once

#include "data/master/Table.h"

struct CharacterParamGrowthListDB_Param {
    RECORD(CharacterParamGrowthListDB_Param);

    int m_Lv = 0;
    std::vector<float> m_GrowthHp;
    std::vector<float> m_GrowthAtk;
    std::vector<float> m_GrowthMgc;
    std::vector<float> m_GrowthDef;
    std::vector<float> m_GrowthMDef;
    std::vector<float> m_GrowthSpd;
    std::vector<float> m_GrowthLuck;
};

/// Stat factors by position (the first row is level 1), with one entry for each growth table id.
/// A level or id outside the table leaves the stat at its initial value.
class CharacterParamGrowthListDB : public Table<CharacterParamGrowthListDB_Param> {
    RECORD(CharacterParamGrowthListDB, Asset);
};

namespace CharacterParamGrowthListDB_Ext {

int CalcHp(const CharacterParamGrowthListDB& db, int initValue, int lv, int8_t tableID);
int CalcAtk(const CharacterParamGrowthListDB& db, int initValue, int lv, int8_t tableID);
int CalcMgc(const CharacterParamGrowthListDB& db, int initValue, int lv, int8_t tableID);
int CalcDef(const CharacterParamGrowthListDB& db, int initValue, int lv, int8_t tableID);
int CalcMDef(const CharacterParamGrowthListDB& db, int initValue, int lv, int8_t tableID);
int CalcSpd(const CharacterParamGrowthListDB& db, int initValue, int lv, int8_t tableID);
int CalcLuck(const CharacterParamGrowthListDB& db, int initValue, int lv, int8_t tableID);

} // namespace CharacterParamGrowthListDB_Ext
