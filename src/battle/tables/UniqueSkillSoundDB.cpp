/*
 * Queues the sounds of one cue sheet on a frame controller, each at its own frame.
 */
#include "battle/tables/UniqueSkillSoundDB.h"

#include "assets/sound/SoundFrameController.h"

FIELDS(UniqueSkillSoundDB_Data, m_PlayFrame, m_CueID);
FIELDS(UniqueSkillSoundDB_Param, m_CueSheet, m_Datas);
FIELDS(UniqueSkillSoundDB, m_Params);

namespace UniqueSkillSoundDB_Ext {

void SetSoundFrameController(const UniqueSkillSoundDB& db, const std::string& cueSheet, SoundFrameController& sfc) {
    // The sheet's name alone decides whether its cues count as voices.
    const bool isVoice = Strings::Contains(cueSheet, "Voice");
    const auto& sounds = db.Get(cueSheet).m_Datas;
    for (int i = 0; i < Count(sounds); ++i) {
        // For a voice, m_CueID is ignored: the third sound is voice_mirelojump_002.
        const std::string cue = isVoice ? Format("voice_mirelojump_{0:D3}", i) : sounds[i].m_CueID;
        sfc.AddRequestParam(sounds[i].m_PlayFrame, cue, isVoice, /*isLoopReset=*/false);
    }
}

} // namespace UniqueSkillSoundDB_Ext
