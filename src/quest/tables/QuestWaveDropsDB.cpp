/*
 * Registers the fields of the drop rows, which are grouped by m_DropID.
 */
#include "quest/tables/QuestWaveDropsDB.h"

FIELDS(QuestWaveDropsDB_Param, m_ID, m_DropID, m_DropItemID, m_DropItemNum, m_DropProbability);
FIELDS(QuestWaveDropsDB, m_Params);
