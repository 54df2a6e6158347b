/*
 * Names the fields of a mission's master data row, and of the table that holds the rows.
 */
#include "goals/mission/MissionDataDB.h"

FIELDS(MissionDataDB_Param, m_ID, m_Category, m_ActionNo, m_ExtentionScriptID, m_ExtentionFunKey, m_TargetMessage,
       m_RewardType, m_RewardID, m_RewardNum, m_LimitTime, m_StartYear, m_StartMonth, m_StartDay, m_EndDays, m_ListUpNo,
       m_MakeUpType, m_SubCode, m_PopupTiming);
FIELDS(MissionDataDB, m_Params);
