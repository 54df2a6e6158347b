#pragma once

#include "battle/BattleEnums.h"
#include "data/master/Table.h"

struct NamedFriendshipExpDB_Param {
    RECORD(NamedFriendshipExpDB_Param);

    int m_ID = 0;
    int m_Lv = 0;
    int m_NextExp = 0;
    /// Bonuses in percent.
    float m_CorrectHp = 0;
    float m_CorrectAtk = 0;
    float m_CorrectMgc = 0;
    float m_CorrectDef = 0;
    float m_CorrectMDef = 0;
    float m_CorrectSpd = 0;
    float m_CorrectLuck = 0;
};

/// Friendship curves. The rows of one curve stand together, level 1 first.
class NamedFriendshipExpDB : public IndexedTable<NamedFriendshipExpDB_Param, &NamedFriendshipExpDB_Param::m_ID> {
    RECORD(NamedFriendshipExpDB, Asset);
};

namespace NamedFriendshipExpDB_Ext {

/// A level beyond the curve's last reads on into the next curve.
const NamedFriendshipExpDB_Param& GetParam(const NamedFriendshipExpDB& db, int friendship, int8_t tableID);
float GetStatusParam(const NamedFriendshipExpDB& db, BattleDefine::eStatus status, int friendship, int8_t tableID);
int GetNextExp(const NamedFriendshipExpDB& db, int friendship, int8_t tableID);
/// Both levels included.
std::vector<int64_t> GetNextMaxExps(const NamedFriendshipExpDB& db, int lvA, int lvB, int8_t tableID);
/// The part of the total `exp` that was gained within the current level.
int64_t GetCurrentExp(const NamedFriendshipExpDB& db, int currentLv, int64_t exp, int8_t tableID);
/// 0 for an unknown curve.
int GetFriendShipMax(const NamedFriendshipExpDB& db, int8_t tableID);

} // namespace NamedFriendshipExpDB_Ext
