#pragma once

#include "data/master/Table.h"

struct SkillActionConvertsDB_Param {
    RECORD(SkillActionConvertsDB_Param);

    std::string m_SrcSkillActionID;
    /// {0} takes the animation type.
    std::string m_DstSkillActionID;
};

/// Plans and graphics that depend on the weapon's animation type.
class SkillActionConvertsDB
    : public IndexedTable<SkillActionConvertsDB_Param, &SkillActionConvertsDB_Param::m_SrcSkillActionID> {
    RECORD(SkillActionConvertsDB, Asset);
};

namespace SkillActionConvertsDB_Ext {

/// The given id when no row converts it.
std::string Convert(const SkillActionConvertsDB& db, const std::string& srcSkillActionID, int dstConvertValue);

} // namespace SkillActionConvertsDB_Ext
