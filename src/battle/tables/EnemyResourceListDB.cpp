/*
 * Finds an enemy's display data by resource id, and tells whether a row for it exists.
 */
#include "battle/tables/EnemyResourceListDB.h"

FIELDS(EnemyResourceListDB_Param, m_ResourceID, m_AnimID, m_IsBoss, m_VoiceCueSheetName, m_ShadowScale, m_ShadowOffsetX,
       m_AttachEffectIDs, m_AttachEffectParents, m_AttachEffectOffsetXs, m_AttachEffectOffsetYs);
FIELDS(EnemyResourceListDB, m_Params);

namespace EnemyResourceListDB_Ext {

const EnemyResourceListDB_Param& GetParam(const EnemyResourceListDB& db, int resourceID) {
    return db.Get(resourceID);
}

bool IsExistParam(const EnemyResourceListDB& db, int resourceID) {
    // Get answers an unknown id with the zero row, so absence shows only in Find's null.
    return db.Find(resourceID) != nullptr;
}

} // namespace EnemyResourceListDB_Ext
