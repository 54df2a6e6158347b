/*
 * Names the fields of emotion rows and of their table.
 */
#include "story/tables/ADVEmotionListDB.h"

FIELDS(ADVEmotionListDB_Param, m_EmotionID, m_EffectID, m_DefaultPosition, m_Loop);
FIELDS(ADVEmotionListDB, m_Params);
