/*
 * Names the fields of a preset row and of its table.
 */
#include "contentroom/tables/ContentRoomPresetDB.h"

FIELDS(ContentRoomPresetDB_Param, m_RoomLv, m_FloorID, m_Category, m_ObjID, m_PosX, m_PosY, m_Dir);
FIELDS(ContentRoomPresetDB, m_Params);
