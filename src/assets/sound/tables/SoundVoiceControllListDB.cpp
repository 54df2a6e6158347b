/*
 * Finds the time-of-day entries of a voice-control id; VoiceController checks the pointer for null
 * and then picks the entry by hour.
 */
#include "assets/sound/tables/SoundVoiceControllListDB.h"

FIELDS(SoundVoiceControllListDB_Data, m_HourMin, m_HourMax, m_CueSheetNames, m_CueNames, m_NamedCueName);
FIELDS(SoundVoiceControllListDB_Param, m_ID, m_Datas);
FIELDS(SoundVoiceControllListDB, m_Params);

namespace SoundVoiceControllListDB_Ext {

const SoundVoiceControllListDB_Param* GetParam(const SoundVoiceControllListDB& db, eSoundVoiceControllListDB id) {
    return db.Find(id);
}

} // namespace SoundVoiceControllListDB_Ext
