/*
 * Declares the table that ties each sound effect id to a cue and its sheet.
 */
#pragma once

#include "assets/sound/SoundIds.h"
#include "data/master/Table.h"

struct SoundSeListDB_Param {
    RECORD(SoundSeListDB_Param);

    eSoundSeListDB m_ID{};
    std::string m_CueName;
    // Leads to the sheet's row in SoundCueSheetDB.
    eSoundCueSheetDB m_CueSheetID{};
};

class SoundSeListDB : public IndexedTable<SoundSeListDB_Param, &SoundSeListDB_Param::m_ID> {
    RECORD(SoundSeListDB, Asset);
};

namespace SoundSeListDB_Ext {

const SoundSeListDB_Param& GetParam(const SoundSeListDB& db, eSoundSeListDB id);

} // namespace SoundSeListDB_Ext
