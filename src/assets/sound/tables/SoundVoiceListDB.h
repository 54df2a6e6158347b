/*
 * Declares the voice list, which gives each line id its cue name.
 */
#pragma once

#include "assets/sound/SoundIds.h"
#include "data/master/Table.h"

struct SoundVoiceListDB_Param {
    RECORD(SoundVoiceListDB_Param);

    eSoundVoiceListDB m_ID{};
    // Names no sheet, since that depends on the person who speaks.
    std::string m_CueName;
};

class SoundVoiceListDB : public IndexedTable<SoundVoiceListDB_Param, &SoundVoiceListDB_Param::m_ID> {
    RECORD(SoundVoiceListDB, Asset);
};

namespace SoundVoiceListDB_Ext {

const SoundVoiceListDB_Param& GetParam(const SoundVoiceListDB& db, eSoundVoiceListDB id);

} // namespace SoundVoiceListDB_Ext
