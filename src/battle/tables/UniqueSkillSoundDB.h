#pragma once

#include "data/master/Table.h"

class SoundFrameController;

struct UniqueSkillSoundDB_Data {
    RECORD(UniqueSkillSoundDB_Data);

    int m_PlayFrame = 0;
    std::string m_CueID;
};

struct UniqueSkillSoundDB_Param {
    RECORD(UniqueSkillSoundDB_Param);

    std::string m_CueSheet;
    std::vector<UniqueSkillSoundDB_Data> m_Datas;
};

/// When the sounds of a unique skill's scene play.
class UniqueSkillSoundDB : public IndexedTable<UniqueSkillSoundDB_Param, &UniqueSkillSoundDB_Param::m_CueSheet> {
    RECORD(UniqueSkillSoundDB, Asset);
};

namespace UniqueSkillSoundDB_Ext {

/// The cues of a voice sheet are named by their position in the row.
void SetSoundFrameController(const UniqueSkillSoundDB& db, const std::string& cueSheet, SoundFrameController& sfc);

} // namespace UniqueSkillSoundDB_Ext
