/*
 * Looks up the lines of the voice list by id, handing back a reference.
 */
#include "assets/sound/tables/SoundVoiceListDB.h"

FIELDS(SoundVoiceListDB_Param, m_ID, m_CueName);
FIELDS(SoundVoiceListDB, m_Params);

namespace SoundVoiceListDB_Ext {

const SoundVoiceListDB_Param& GetParam(const SoundVoiceListDB& db, eSoundVoiceListDB id) {
    return db.Get(id);
}

} // namespace SoundVoiceListDB_Ext
