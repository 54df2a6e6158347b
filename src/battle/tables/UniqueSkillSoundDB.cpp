#include "battle/tables/UniqueSkillSoundDB.h"

FIELDS(UniqueSkillSoundDB_Data, m_PlayFrame, m_CueID);
FIELDS(UniqueSkillSoundDB_Param, m_CueSheet, m_Datas);
FIELDS(UniqueSkillSoundDB, m_Params);
