/*
 * Fetches a class's row by using the enum value as the row position, without a search.
 */
#include "character/tables/ClassListDB.h"

FIELDS(ClassListDB_Param, m_ResouceBaseName, m_NormalAttackSkillID, m_DefaultWeaponID);
FIELDS(ClassListDB, m_Params);

namespace ClassListDB_Ext {

const ClassListDB_Param& GetParam(const ClassListDB& db, eClassType classType) {
    return db.AtOrZero(ToInt(classType));
}

} // namespace ClassListDB_Ext
