/*
 * Answers questions about skill levels from curves of uses. A row's m_NextExp is the cost of
 * leaving its level, so totals are sums over levels, and a total turns back into a level by
 * subtracting row by row.
 */
#include "battle/tables/SkillExpDB.h"

FIELDS(SkillExpDB_Param, m_ID, m_Lv, m_NextExp);
FIELDS(SkillExpDB, m_Params);

namespace SkillExpDB_Ext {

int GetNextExp(const SkillExpDB& db, int currentLv, int8_t expTableID) {
    const auto curve = db.RunOf(expTableID);
    // Below level 1 there is no row of this curve: the row before it is another curve's.
    if (curve.empty() || currentLv < 1) {
        return 0;
    }
    const int first = db.PositionOf(expTableID);
    const int length = Count(curve);
    int last = static_cast<int>(std::ranges::find(curve, 0u, &SkillExpDB_Param::m_NextExp) - curve.begin());
    if (last == length) {
        // A curve without a final row ends where the next begins; with no next, it has one level.
        last = first + length < Count(db.m_Params) ? length - 1 : 0;
    }
    // Level n is at offset n - 1. With costs 10, 20, 0, level 2 gives 20, level 3 gives 0, and
    // level 4 lies past the final row and gives 0.
    return currentLv - 1 <= last ? static_cast<int>(db.GetAfter(expTableID, currentLv - 1).m_NextExp) : 0;
}

std::vector<int64_t> GetNextMaxExps(const SkillExpDB& db, int lv_a, int lv_b, int8_t expTableID) {
    return ValuesOfLevels<int64_t>(lv_a, lv_b, [&](int lv) { return GetNextExp(db, lv, expTableID); });
}

int64_t GetNeedExp(const SkillExpDB& db, int lv_a, int lv_b, int8_t expTableID) {
    // The cost of lv_b itself leads beyond it and is left out: from 1 to 3 is 10 + 20 = 30.
    return SumOf(GetNextMaxExps(db, lv_a, lv_b - 1, expTableID));
}

int64_t GetNeedRemainExp(const SkillExpDB& db, int currentLv, int maxLv, int64_t totalUseNum, int8_t expTableID) {
    if (maxLv != -1 && currentLv >= maxLv) {
        return 0;
    }
    // totalUseNum counts from level 1, so at level 2 with 12 uses, 30 - 12 = 18 remain.
    return GetTotalNeedRemainExp(db, currentLv + 1, totalUseNum, expTableID);
}

int64_t GetTotalNeedRemainExp(const SkillExpDB& db, int limitLv, int64_t totalUseNum, int8_t expTableID) {
    return std::max<int64_t>(GetNeedExp(db, 1, limitLv, expTableID) - totalUseNum, 0);
}

int GetMaxLv(const SkillExpDB& db, int8_t expTableID) {
    const SkillExpDB_Param* last =
        db.FindIf([&](const SkillExpDB_Param& row) { return row.m_ID == expTableID && row.m_NextExp == 0; });
    return last ? last->m_Lv : 1;
}

int GetSimulateLv(const SkillExpDB& db, int8_t expTableID, int64_t totalExp) {
    for (const SkillExpDB_Param& row : db.m_Params) {
        if (row.m_ID != expTableID) {
            continue;
        }
        if (row.m_NextExp == 0 || totalExp < row.m_NextExp) {
            return row.m_Lv;
        }
        // What is left counts from the next level: 25 uses become 15 after level 1, which is less
        // than 20, so the answer is level 2.
        totalExp -= row.m_NextExp;
    }
    return 1;
}

} // namespace SkillExpDB_Ext
