/*
 * Swaps a skill action id for the one that fits a given value, by way of a format string in the
 * row.
 */
#include "battle/tables/SkillActionConvertsDB.h"

FIELDS(SkillActionConvertsDB_Param, m_SrcSkillActionID, m_DstSkillActionID);
FIELDS(SkillActionConvertsDB, m_Params);

namespace SkillActionConvertsDB_Ext {

std::string Convert(const SkillActionConvertsDB& db, const std::string& srcSkillActionID, int dstConvertValue) {
    const SkillActionConvertsDB_Param* row = srcSkillActionID.empty() ? nullptr : db.Find(srcSkillActionID);
    // A destination of "x_{0}" with the value 3 gives "x_3".
    return row ? Format(row->m_DstSkillActionID, dstConvertValue) : srcSkillActionID;
}

} // namespace SkillActionConvertsDB_Ext
