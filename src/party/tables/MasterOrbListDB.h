#pragma once

#include "character/CharacterEnums.h"
#include "data/master/Table.h"

enum class eMasterOrbType { ClassOrb, ContentOrb };

enum class eMasterOrbSkillUseType { OnceInTotal, OnceForEach };

struct MasterOrbListDB_Param {
    RECORD(MasterOrbListDB_Param);

    int m_ID = 0;
    std::string m_Name;
    eClassType m_Class{};
    /// `None` for a class orb.
    eTitleType m_TitleType{};
    int m_LimitLv = 0;
    std::vector<int> m_SkillIDs;
    /// One for each skill.
    std::vector<int> m_SkillAvailableLvs;
    std::vector<std::string> m_CueNames;
    /// -1 for none.
    int m_OrbBuffID = 0;
};

class MasterOrbListDB : public IndexedTable<MasterOrbListDB_Param, &MasterOrbListDB_Param::m_ID> {
    RECORD(MasterOrbListDB, Asset);
};

namespace MasterOrbListDB_Ext {

const MasterOrbListDB_Param& GetParam(const MasterOrbListDB& db, int orbID);
const MasterOrbListDB_Param* GetParamNullable(const MasterOrbListDB& db, int orbID);
eMasterOrbType GetMasterOrbType(const MasterOrbListDB_Param& orb);
eMasterOrbSkillUseType GetMasterOrbSkillUseType(const MasterOrbListDB_Param& orb);
/// The skill that exactly this level unlocks; -1 when it unlocks none.
int GetAvailableSkillIndex(const MasterOrbListDB& db, int orbID, int orbLv);

} // namespace MasterOrbListDB_Ext
