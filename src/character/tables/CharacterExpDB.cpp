/*
 * Reads the experience and gold figures of card levels, turning a level into a row position by
 * subtracting 1.
 */
#include "character/tables/CharacterExpDB.h"

FIELDS(CharacterExpDB_Param, m_NextExp, m_UpgradeAmount);
FIELDS(CharacterExpDB, m_Params);

namespace CharacterExpDB_Ext {

int GetNextExp(const CharacterExpDB& db, int lv) {
    return db.AtOrZero(lv - 1).m_NextExp;
}

std::vector<int64_t> GetNextMaxExps(const CharacterExpDB& db, int lvA, int lvB) {
    return ValuesOfLevels<int64_t>(lvA, lvB, [&](int lv) { return GetNextExp(db, lv); });
}

int64_t GetTotalMaxExp(const CharacterExpDB& db, int lvA, int lvB) {
    // Levels 1 to 3 add up the rows at positions 0 to 2, each widened to 64 bits first.
    return SumOf(GetNextMaxExps(db, lvA, lvB));
}

int GetUpgradeAmount(const CharacterExpDB& db, int lv) {
    return db.AtOrZero(lv - 1).m_UpgradeAmount;
}

} // namespace CharacterExpDB_Ext
