/*
 * Scales a card's initial stats to a level. Each Calc function picks the row of the level and the
 * factor list of its stat, then leaves the arithmetic to Grow, where the growth table id is the
 * index into that list. Factors apply to the initial value, not to the level before, so a level
 * can be worked out directly.
 */
#include "character/tables/CharacterParamGrowthListDB.h"

FIELDS(CharacterParamGrowthListDB_Param, m_Lv, m_GrowthHp, m_GrowthAtk, m_GrowthMgc, m_GrowthDef, m_GrowthMDef,
       m_GrowthSpd, m_GrowthLuck);
FIELDS(CharacterParamGrowthListDB, m_Params);

namespace CharacterParamGrowthListDB_Ext {
namespace {

int Grow(const std::vector<float>& factors, int initValue, int8_t tableID) {
    // A level outside the table arrives here as an empty list, so this one check covers a bad
    // level as well as a bad id.
    if (!HasIndex(factors, tableID)) {
        return initValue;
    }
    // Rounds up: a factor of 1.25 on 50 gives 62.5, so 63.
    return CeilToInt(factors[tableID] * static_cast<float>(initValue));
}

} // namespace

int CalcHp(const CharacterParamGrowthListDB& db, int initValue, int lv, int8_t tableID) {
    return Grow(db.AtOrZero(lv - 1).m_GrowthHp, initValue, tableID);
}

int CalcAtk(const CharacterParamGrowthListDB& db, int initValue, int lv, int8_t tableID) {
    return Grow(db.AtOrZero(lv - 1).m_GrowthAtk, initValue, tableID);
}

int CalcMgc(const CharacterParamGrowthListDB& db, int initValue, int lv, int8_t tableID) {
    return Grow(db.AtOrZero(lv - 1).m_GrowthMgc, initValue, tableID);
}

int CalcDef(const CharacterParamGrowthListDB& db, int initValue, int lv, int8_t tableID) {
    return Grow(db.AtOrZero(lv - 1).m_GrowthDef, initValue, tableID);
}

int CalcMDef(const CharacterParamGrowthListDB& db, int initValue, int lv, int8_t tableID) {
    return Grow(db.AtOrZero(lv - 1).m_GrowthMDef, initValue, tableID);
}

int CalcSpd(const CharacterParamGrowthListDB& db, int initValue, int lv, int8_t tableID) {
    return Grow(db.AtOrZero(lv - 1).m_GrowthSpd, initValue, tableID);
}

int CalcLuck(const CharacterParamGrowthListDB& db, int initValue, int lv, int8_t tableID) {
    return Grow(db.AtOrZero(lv - 1).m_GrowthLuck, initValue, tableID);
}

} // namespace CharacterParamGrowthListDB_Ext
