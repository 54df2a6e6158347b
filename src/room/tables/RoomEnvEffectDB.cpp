/*
 * Lists the fields of the small-effect rules and of the table holding them.
 */
#include "room/tables/RoomEnvEffectDB.h"

FIELDS(RoomEnvEffectDB_Param, m_EffectID, m_Conditions, m_ConnectCondition, m_ConnectTarget, m_OffsetPosX, m_OffsetPosY,
       m_OffsetPosZ, m_OffsetRotX, m_OffsetRotY, m_OffsetRotZ, m_ScaleX, m_ScaleY, m_ScaleZ, m_RenderLayer);
FIELDS(RoomEnvEffectDB, m_Params);
