/*
 * Declares the table that ties each background music id to a cue and the sheet holding it.
 */
#pragma once

#include "assets/sound/SoundIds.h"
#include "data/master/Table.h"

struct SoundBgmListDB_Param {
    RECORD(SoundBgmListDB_Param);

    eSoundBgmListDB m_ID{};
    std::string m_CueName;
    // Refers to a row of SoundCueSheetDB, which gives the sheet's name and files.
    eSoundCueSheetDB m_CueSheetID{};
};

class SoundBgmListDB : public IndexedTable<SoundBgmListDB_Param, &SoundBgmListDB_Param::m_ID> {
    RECORD(SoundBgmListDB, Asset);
};

namespace SoundBgmListDB_Ext {

const SoundBgmListDB_Param& GetParam(const SoundBgmListDB& db, eSoundBgmListDB id);
const SoundBgmListDB_Param* FindCueSheet(const SoundBgmListDB& db, const std::string& cueName);

} // namespace SoundBgmListDB_Ext
