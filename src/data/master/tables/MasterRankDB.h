#pragma once

#include "data/master/Table.h"

struct MasterRankDB_Param {
    RECORD(MasterRankDB_Param);

    int m_Rank = 0;
    /// Experience from this rank to the next.
    int m_NextExp = 0;
    int m_Stamina = 0;
    int m_FriendLimit = 0;
    int m_SupportLimit = 0;
    int m_BattlePartyCost = 0;
    int m_WeaponLimit = 0;
    int m_TrainingSlotNum = 0;
    int m_StoreReview = 0;
};

/// The player's ranks, by position: the first row is rank 1.
class MasterRankDB : public Table<MasterRankDB_Param> {
    RECORD(MasterRankDB, Asset);
};

namespace MasterRankDB_Ext {

/// The zero row outside the table.
const MasterRankDB_Param& GetParam(const MasterRankDB& db, int currentRank);
int GetNextExp(const MasterRankDB& db, int currentRank);
/// Both ranks included; empty when they are the wrong way round.
std::vector<int64_t> GetNextMaxExps(const MasterRankDB& db, int rank_a, int rank_b);
/// The part of the total `exp` that was gained within the current rank.
int64_t GetCurrentExp(const MasterRankDB& db, int currentLv, int64_t exp);

} // namespace MasterRankDB_Ext
