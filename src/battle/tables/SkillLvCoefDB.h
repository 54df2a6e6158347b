#pragma once

#include "data/master/Table.h"

struct SkillLvCoefDB_Param {
    RECORD(SkillLvCoefDB_Param);

    int m_LvRangeMin = 0;
    /// Included.
    int m_LvRangeMax = 0;
    std::vector<float> m_Coefs;
};

class SkillLvCoefDB : public Table<SkillLvCoefDB_Param> {
    RECORD(SkillLvCoefDB, Asset);
};

namespace SkillLvCoefDB_Ext {

/// Scales by column `tableID` of the last band that holds the level. Level 1 and a negative column do not scale.
float CalcValueFromSkillLv(const SkillLvCoefDB& db, int currentLv, int tableID, float srcValue);

} // namespace SkillLvCoefDB_Ext
