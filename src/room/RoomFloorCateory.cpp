/*
 * Registers the fields and the category names of a room's floor.
 */
#include "room/RoomFloorCateory.h"

ENUM(RoomFloorCateory::eCategory, Main, Sleep);
FIELDS(RoomFloorCateory, m_RoomID, m_Type, m_PosX, m_PosY, m_SizeX, m_SizeY, m_SizeZ, m_RoomOffset, m_WallOffset);
