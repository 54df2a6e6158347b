/*
 * Looks up the row that names a cue's sheet, handing back a pointer.
 */
#include "assets/sound/tables/SoundCueListDB.h"

FIELDS(SoundCueListDB_Param, m_CueName, m_CueSheetName);
FIELDS(SoundCueListDB, m_Params);

namespace SoundCueListDB_Ext {

const SoundCueListDB_Param* GetParam(const SoundCueListDB& db, const std::string& cueName) {
    return db.Find(cueName);
}

} // namespace SoundCueListDB_Ext
