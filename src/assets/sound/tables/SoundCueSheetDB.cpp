/*
 * Finds cue sheet rows by position or by name.
 */
#include "assets/sound/tables/SoundCueSheetDB.h"

FIELDS(SoundCueSheetDB_Param, m_CueSheet, m_CBK, m_WBK);
FIELDS(SoundCueSheetDB, m_Params);

namespace SoundCueSheetDB_Ext {

const SoundCueSheetDB_Param& GetParam(const SoundCueSheetDB& db, eSoundCueSheetDB id) {
    // The enum value is the row index, not a key, so reordering the first rows would change which
    // sheet an id means.
    return db.AtOrZero(ToInt(id));
}

const SoundCueSheetDB_Param& GetParam(const SoundCueSheetDB& db, const std::string& cueSheet) {
    return db.Get(cueSheet);
}

const std::string& GetQueSheet(const SoundCueSheetDB& db, eSoundCueSheetDB id) {
    return GetParam(db, id).m_CueSheet;
}

} // namespace SoundCueSheetDB_Ext
