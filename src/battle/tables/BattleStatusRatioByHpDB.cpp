/*
 * Lists the fields of the records that tie ratios to HP.
 */
#include "battle/tables/BattleStatusRatioByHpDB.h"

FIELDS(BattleStatusRatioByHpDB_Data, m_HPThreshold, m_Ratio);
FIELDS(BattleStatusRatioByHpDB_Param, m_ID, m_Datas);
FIELDS(BattleStatusRatioByHpDB, m_Params);
