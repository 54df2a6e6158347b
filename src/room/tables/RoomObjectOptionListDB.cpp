/*
 * Lists the fields of the attach point rows, four slots to a row, and their table.
 */
#include "room/tables/RoomObjectOptionListDB.h"

FIELDS(RoomObjectOptionListDB_Param, m_Group, m_AttachType, m_ActiveNum, m_MakeID0, m_MakeID1, m_MakeID2, m_MakeID3,
       m_ObjOffsetX0, m_ObjOffsetY0, m_ObjOffsetX1, m_ObjOffsetY1, m_ObjOffsetX2, m_ObjOffsetY2, m_ObjOffsetX3,
       m_ObjOffsetY3);
FIELDS(RoomObjectOptionListDB, m_Params);
