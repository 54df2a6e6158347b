/*
 * Looks up sound effect rows by their id, handing back a reference.
 */
#include "assets/sound/tables/SoundSeListDB.h"

FIELDS(SoundSeListDB_Param, m_ID, m_CueName, m_CueSheetID);
FIELDS(SoundSeListDB, m_Params);

namespace SoundSeListDB_Ext {

const SoundSeListDB_Param& GetParam(const SoundSeListDB& db, eSoundSeListDB id) {
    return db.Get(id);
}

} // namespace SoundSeListDB_Ext
