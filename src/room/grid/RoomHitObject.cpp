/*
 * Names the cell and floor kind as the component's fields.
 */
#include "room/grid/RoomHitObject.h"

FIELDS(RoomHitObject, m_GridX, m_GridY, m_CategoryID);
