#pragma once

#include "data/master/Table.h"

struct SoundCueListDB_Param {
    RECORD(SoundCueListDB_Param);

    std::string m_CueName;
    std::string m_CueSheetName;
};

/// The sheet of each cue that scripts name.
class SoundCueListDB : public IndexedTable<SoundCueListDB_Param, &SoundCueListDB_Param::m_CueName> {
    RECORD(SoundCueListDB, Asset);
};

namespace SoundCueListDB_Ext {

const SoundCueListDB_Param* GetParam(const SoundCueListDB& db, const std::string& cueName);

} // namespace SoundCueListDB_Ext
