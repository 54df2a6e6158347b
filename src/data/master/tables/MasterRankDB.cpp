/*
 * Registers the rank table and works out experience from it, taking rank 1 as position 0.
 */
#include "data/master/tables/MasterRankDB.h"

FIELDS(MasterRankDB_Param, m_Rank, m_NextExp, m_Stamina, m_FriendLimit, m_SupportLimit, m_BattlePartyCost,
       m_WeaponLimit, m_TrainingSlotNum, m_StoreReview);
FIELDS(MasterRankDB, m_Params);

namespace MasterRankDB_Ext {

const MasterRankDB_Param& GetParam(const MasterRankDB& db, int currentRank) {
    return db.AtOrZero(currentRank - 1);
}

int GetNextExp(const MasterRankDB& db, int currentRank) {
    return GetParam(db, currentRank).m_NextExp;
}

std::vector<int64_t> GetNextMaxExps(const MasterRankDB& db, int rank_a, int rank_b) {
    return ValuesOfLevels<int64_t>(rank_a, rank_b, [&](int rank) { return GetNextExp(db, rank); });
}

int64_t GetCurrentExp(const MasterRankDB& db, int currentLv, int64_t exp) {
    // With steps of 100 and 200, a total of 350 at rank 3 leaves 50. At rank 1 the range is empty
    // and nothing is taken off; a total below the sum gives 0.
    return std::max<int64_t>(exp - SumOf(GetNextMaxExps(db, 1, currentLv - 1)), 0);
}

} // namespace MasterRankDB_Ext
