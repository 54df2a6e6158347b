#pragma once

#include "assets/sound/SoundIds.h"
#include "data/master/Table.h"

struct SoundCueSheetDB_Param {
    RECORD(SoundCueSheetDB_Param);

    std::string m_CueSheet;
    /// The bank file.
    std::string m_CBK;
    /// The wave file; may be empty.
    std::string m_WBK;
};

/// The first rows stand in the order of eSoundCueSheetDB.
class SoundCueSheetDB : public IndexedTable<SoundCueSheetDB_Param, &SoundCueSheetDB_Param::m_CueSheet> {
    RECORD(SoundCueSheetDB, Asset);
};

namespace SoundCueSheetDB_Ext {

const SoundCueSheetDB_Param& GetParam(const SoundCueSheetDB& db, eSoundCueSheetDB id);
const SoundCueSheetDB_Param& GetParam(const SoundCueSheetDB& db, const std::string& cueSheet);
const std::string& GetQueSheet(const SoundCueSheetDB& db, eSoundCueSheetDB id);

} // namespace SoundCueSheetDB_Ext
