/*
 * Registers the fields of the cut-in rows and their table.
 */
#include "gacha/tables/GachaCutInListDB.h"

FIELDS(GachaCutInListDB_Param, m_TitleType, m_CharaID, m_CutInText, m_CutInVoiceCueName);
FIELDS(GachaCutInListDB, m_Params);
