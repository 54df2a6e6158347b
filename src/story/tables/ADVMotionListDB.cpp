/*
 * Names the fields of motions, their steps and their table.
 */
#include "story/tables/ADVMotionListDB.h"

FIELDS(ADVMotionListDB_Data, m_Action, m_X, m_Y, m_Duration, m_EaseType, m_WaitEnd);
FIELDS(ADVMotionListDB_Param, m_MotionID, m_Datas);
FIELDS(ADVMotionListDB, m_Params);
