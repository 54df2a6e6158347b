/*
 * Looks up orbs by id and derives their kind from the title alone: without a title an orb is a
 * ClassOrb with OnceInTotal skill use, with one it is a ContentOrb with OnceForEach.
 */
#include "party/tables/MasterOrbListDB.h"

ENUM(eMasterOrbType, ClassOrb, ContentOrb);
ENUM(eMasterOrbSkillUseType, OnceInTotal, OnceForEach);
FIELDS(MasterOrbListDB_Param, m_ID, m_Name, m_Class, m_TitleType, m_LimitLv, m_SkillIDs, m_SkillAvailableLvs,
       m_CueNames, m_OrbBuffID);
FIELDS(MasterOrbListDB, m_Params);

namespace MasterOrbListDB_Ext {

const MasterOrbListDB_Param& GetParam(const MasterOrbListDB& db, int orbID) {
    return db.Get(orbID);
}

const MasterOrbListDB_Param* GetParamNullable(const MasterOrbListDB& db, int orbID) {
    return db.Find(orbID);
}

eMasterOrbType GetMasterOrbType(const MasterOrbListDB_Param& orb) {
    return orb.m_TitleType == eTitleType::None ? eMasterOrbType::ClassOrb : eMasterOrbType::ContentOrb;
}

eMasterOrbSkillUseType GetMasterOrbSkillUseType(const MasterOrbListDB_Param& orb) {
    return orb.m_TitleType == eTitleType::None ? eMasterOrbSkillUseType::OnceInTotal
                                               : eMasterOrbSkillUseType::OnceForEach;
}

// Compares for equality, not for reach: with unlock levels 1, 5 and 10, level 5 gives index 1 but
// level 6 gives -1.
int GetAvailableSkillIndex(const MasterOrbListDB& db, int orbID, int orbLv) {
    return IndexOf(db.Get(orbID).m_SkillAvailableLvs, orbLv);
}

} // namespace MasterOrbListDB_Ext
