/*
 * Lists the byte array as the room table asset's one field.
 */
#include "room/anim/RoomBinaryTable.h"

FIELDS(RoomBinaryTable, m_Bytes);
