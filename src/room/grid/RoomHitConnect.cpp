/*
 * Names m_Link as the component's field through the FIELDS macro.
 */
#include "room/grid/RoomHitConnect.h"

#include "room/object/IRoomObjectControll.h"

FIELDS(RoomHitConnect, m_Link);
