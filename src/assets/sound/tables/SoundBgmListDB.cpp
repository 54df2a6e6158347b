/*
 * Finds music rows by id or by cue name.
 */
#include "assets/sound/tables/SoundBgmListDB.h"

FIELDS(SoundBgmListDB_Param, m_ID, m_CueName, m_CueSheetID);
FIELDS(SoundBgmListDB, m_Params);

namespace SoundBgmListDB_Ext {

const SoundBgmListDB_Param& GetParam(const SoundBgmListDB& db, eSoundBgmListDB id) {
    return db.Get(id);
}

// Returns the whole row, not the sheet: the caller reads m_CueSheetID from it and must allow for
// null.
const SoundBgmListDB_Param* FindCueSheet(const SoundBgmListDB& db, const std::string& cueName) {
    return db.FindBy(&SoundBgmListDB_Param::m_CueName, cueName);
}

} // namespace SoundBgmListDB_Ext
