/*
 * Lays out what an enemy's appearance needs, one row per resource id, with its attached effects
 * spread over parallel lists.
 */
#pragma once

#include "data/master/Table.h"

struct EnemyResourceListDB_Param {
    RECORD(EnemyResourceListDB_Param);

    int m_ResourceID = 0;
    int m_AnimID = 0;
    uint8_t m_IsBoss = 0;
    std::string m_VoiceCueSheetName;
    float m_ShadowScale = 0;
    float m_ShadowOffsetX = 0;
    /// The next three run parallel to it.
    std::vector<std::string> m_AttachEffectIDs;
    std::vector<std::string> m_AttachEffectParents;
    // Index i means the same effect in each list: effect 1 is offset by Xs[1] and Ys[1].
    std::vector<float> m_AttachEffectOffsetXs;
    std::vector<float> m_AttachEffectOffsetYs;
};

class EnemyResourceListDB : public IndexedTable<EnemyResourceListDB_Param, &EnemyResourceListDB_Param::m_ResourceID> {
    RECORD(EnemyResourceListDB, Asset);
};

namespace EnemyResourceListDB_Ext {

// An unknown id gives the zero row; ask IsExistParam first where that matters.
const EnemyResourceListDB_Param& GetParam(const EnemyResourceListDB& db, int resourceID);
bool IsExistParam(const EnemyResourceListDB& db, int resourceID);

} // namespace EnemyResourceListDB_Ext
