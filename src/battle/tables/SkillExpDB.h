#pragma once

#include "data/master/Table.h"

struct SkillExpDB_Param {
    RECORD(SkillExpDB_Param);

    int m_ID = 0;
    int m_Lv = 0;
    /// 0 at the last level.
    uint32_t m_NextExp = 0;
};

/// Skill curves, counted in uses. The rows of one curve stand together, level 1 first.
class SkillExpDB : public IndexedTable<SkillExpDB_Param, &SkillExpDB_Param::m_ID> {
    RECORD(SkillExpDB, Asset);
};

namespace SkillExpDB_Ext {

int GetNextExp(const SkillExpDB& db, int currentLv, int8_t expTableID);
/// Both levels included.
std::vector<int64_t> GetNextMaxExps(const SkillExpDB& db, int lv_a, int lv_b, int8_t expTableID);
/// The uses that lead from one level to the other.
int64_t GetNeedExp(const SkillExpDB& db, int lv_a, int lv_b, int8_t expTableID);
/// The uses still needed for the next level; `maxLv` -1 is no cap.
int64_t GetNeedRemainExp(const SkillExpDB& db, int currentLv, int maxLv, int64_t totalUseNum, int8_t expTableID);
/// The uses still needed for `limitLv`.
int64_t GetTotalNeedRemainExp(const SkillExpDB& db, int limitLv, int64_t totalUseNum, int8_t expTableID);
/// 1 for an unknown or endless curve.
int GetMaxLv(const SkillExpDB& db, int8_t expTableID);
/// The level that `totalExp` uses reach.
int GetSimulateLv(const SkillExpDB& db, int8_t expTableID, int64_t totalExp);

} // namespace SkillExpDB_Ext
