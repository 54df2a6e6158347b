#include "battle/tables/SkillLvCoefDB.h"

FIELDS(SkillLvCoefDB_Param, m_LvRangeMin, m_LvRangeMax, m_Coefs);
FIELDS(SkillLvCoefDB, m_Params);

namespace SkillLvCoefDB_Ext {

float CalcValueFromSkillLv(const SkillLvCoefDB& db, int currentLv, int tableID, float srcValue) {
    // The tables write -1 for a content that no column scales. Any other negative column, which the tables never
    // write, is taken the same way, rather than as a column that no row has.
    if (currentLv < 2 || tableID < 0) {
        return srcValue;
    }
    for (auto band = db.m_Params.rbegin(); band != db.m_Params.rend(); ++band) {
        if (band->m_LvRangeMin <= currentLv && currentLv <= band->m_LvRangeMax) {
            return band->m_Coefs.at(tableID) * srcValue;
        }
    }
    return srcValue;
}

} // namespace SkillLvCoefDB_Ext
