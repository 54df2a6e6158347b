/*
 * Reads friendship curves, which share one table and are told apart by their id. GetParam starts
 * at a curve's first row and steps on by level, and the experience and bonus lookups go through
 * it. GetFriendShipMax gives the last level that still belongs to the curve.
 */
#include "character/tables/NamedFriendshipExpDB.h"

FIELDS(NamedFriendshipExpDB_Param, m_ID, m_Lv, m_NextExp, m_CorrectHp, m_CorrectAtk, m_CorrectMgc, m_CorrectDef,
       m_CorrectMDef, m_CorrectSpd, m_CorrectLuck);
FIELDS(NamedFriendshipExpDB, m_Params);

namespace NamedFriendshipExpDB_Ext {

const NamedFriendshipExpDB_Param& GetParam(const NamedFriendshipExpDB& db, int friendship, int8_t tableID) {
    // Level 3 is two rows after the curve's first.
    return db.GetAfter(tableID, friendship - 1);
}

float GetStatusParam(const NamedFriendshipExpDB& db, BattleDefine::eStatus status, int friendship, int8_t tableID) {
    const NamedFriendshipExpDB_Param& row = GetParam(db, friendship, tableID);
    // The order must follow eStatus, which serves as the index. HP is not among these.
    const std::array bonuses{row.m_CorrectAtk,  row.m_CorrectMgc, row.m_CorrectDef,
                             row.m_CorrectMDef, row.m_CorrectSpd, row.m_CorrectLuck};
    return ElementOrZero(bonuses, ToInt(status));
}

int GetNextExp(const NamedFriendshipExpDB& db, int friendship, int8_t tableID) {
    return GetParam(db, friendship, tableID).m_NextExp;
}

std::vector<int64_t> GetNextMaxExps(const NamedFriendshipExpDB& db, int lvA, int lvB, int8_t tableID) {
    return ValuesOfLevels<int64_t>(lvA, lvB, [&](int lv) { return GetNextExp(db, lv, tableID); });
}

int64_t GetCurrentExp(const NamedFriendshipExpDB& db, int currentLv, int64_t exp, int8_t tableID) {
    // If levels 1 and 2 need 10 and 20, a total of 35 at level 3 leaves 5.
    return std::max<int64_t>(exp - SumOf(GetNextMaxExps(db, 1, currentLv - 1, tableID)), 0);
}

int GetFriendShipMax(const NamedFriendshipExpDB& db, int8_t tableID) {
    const auto curve = db.RunOf(tableID);
    return curve.empty() ? 0 : curve.back().m_Lv;
}

} // namespace NamedFriendshipExpDB_Ext
