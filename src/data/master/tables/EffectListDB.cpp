#include "data/master/tables/EffectListDB.h"

FIELDS(EffectListDB_Param, m_PackName, m_EffectID, m_InstanceMax, m_PlayFrames, m_CueIDs);
FIELDS(EffectListDB, m_Params);

namespace EffectListDB_Ext {

bool IsExistSoundSetting(const EffectListDB& db, int index) {
    const EffectListDB_Param& effect = db.AtOrZero(index);
    return !effect.m_PlayFrames.empty() && !effect.m_CueIDs.empty();
}

} // namespace EffectListDB_Ext
