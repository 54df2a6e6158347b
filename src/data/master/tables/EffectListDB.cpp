/*
 * Registers the effect table and passes an effect's sound cues to a SoundFrameController. Effects
 * are addressed by row position here, not by id.
 */
#include "data/master/tables/EffectListDB.h"

#include "assets/sound/SoundFrameController.h"

FIELDS(EffectListDB_Param, m_PackName, m_EffectID, m_InstanceMax, m_PlayFrames, m_CueIDs);
FIELDS(EffectListDB, m_Params);

namespace EffectListDB_Ext {

bool IsExistSoundSetting(const EffectListDB& db, int index) {
    // A position outside the table gives the zero row, whose empty lists mean no sound.
    const EffectListDB_Param& effect = db.AtOrZero(index);
    return !effect.m_PlayFrames.empty() && !effect.m_CueIDs.empty();
}

void SetupSoundFrameController(const EffectListDB& db, int index, SoundFrameController& sfc) {
    const EffectListDB_Param& effect = db.AtOrZero(index);
    // Pairs stop at the shorter list: three frames and two cues make two requests.
    const size_t count = std::min(effect.m_PlayFrames.size(), effect.m_CueIDs.size());
    for (size_t i = 0; i < count; ++i) {
        sfc.AddRequestParam(effect.m_PlayFrames[i], effect.m_CueIDs[i], /*isLoopReset=*/true);
    }
}

} // namespace EffectListDB_Ext
