#pragma once

#include "assets/sound/SoundIds.h"
#include "data/master/Table.h"

class SoundFrameController;

struct EffectListDB_Param {
    RECORD(EffectListDB_Param);

    /// Empty when the effect has a bundle of its own.
    std::string m_PackName;
    std::string m_EffectID;
    int m_InstanceMax = 0;
    std::vector<int> m_PlayFrames;
    /// One for each play frame.
    std::vector<eSoundSeListDB> m_CueIDs;
};

class EffectListDB : public IndexedTable<EffectListDB_Param, &EffectListDB_Param::m_EffectID> {
    RECORD(EffectListDB, Asset);
};

namespace EffectListDB_Ext {

bool IsExistSoundSetting(const EffectListDB& db, int index);
/// Registers the sounds of the effect at `index`. A frame without a cue stays silent.
void SetupSoundFrameController(const EffectListDB& db, int index, SoundFrameController& sfc);

} // namespace EffectListDB_Ext
