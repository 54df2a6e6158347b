#pragma once

#include "assets/sound/SoundIds.h"
#include "data/master/Table.h"

struct SoundVoiceControllListDB_Data {
    RECORD(SoundVoiceControllListDB_Data);

    int m_HourMin = 0;
    /// Not included.
    int m_HourMax = 0;
    std::vector<std::string> m_CueSheetNames;
    /// One for each cue sheet.
    std::vector<std::string> m_CueNames;
    /// A line that any person may speak instead; may be empty.
    std::string m_NamedCueName;
};

struct SoundVoiceControllListDB_Param {
    RECORD(SoundVoiceControllListDB_Param);

    eSoundVoiceControllListDB m_ID{};
    std::vector<SoundVoiceControllListDB_Data> m_Datas;
};

class SoundVoiceControllListDB
    : public IndexedTable<SoundVoiceControllListDB_Param, &SoundVoiceControllListDB_Param::m_ID> {
    RECORD(SoundVoiceControllListDB, Asset);
};

namespace SoundVoiceControllListDB_Ext {

const SoundVoiceControllListDB_Param* GetParam(const SoundVoiceControllListDB& db, eSoundVoiceControllListDB id);

} // namespace SoundVoiceControllListDB_Ext
