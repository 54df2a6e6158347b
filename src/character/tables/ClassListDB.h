#pragma once

#include "character/CharacterEnums.h"
#include "data/master/Table.h"

struct ClassListDB_Param {
    RECORD(ClassListDB_Param);

    std::string m_ResouceBaseName;
    int m_NormalAttackSkillID = 0;
    int m_DefaultWeaponID = 0;
};

/// One row for each class, in the order of eClassType.
class ClassListDB : public Table<ClassListDB_Param> {
    RECORD(ClassListDB, Asset);
};

namespace ClassListDB_Ext {

const ClassListDB_Param& GetParam(const ClassListDB& db, eClassType classType);

} // namespace ClassListDB_Ext
