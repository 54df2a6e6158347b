/*
 * Names the fields of story lines and of their table.
 */
#include "story/tables/ADVTextDB.h"

FIELDS(ADVTextDB_Param, m_id, m_charaName, m_text, m_voiceLabel);
FIELDS(ADVTextDB, m_Params);
