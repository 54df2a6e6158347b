/*
 * Names the members of the room, furniture and furniture shop records in the order of the header;
 * a change there has to be repeated here.
 */
#include "net/wire/Rooms.h"

namespace WWWTypes {

FIELDS(PlayerRoomArrangement, managedRoomObjectId, roomObjectId, roomNo, x, y, dir);
FIELDS(PlayerRoom, managedRoomId, floorId, groupId, arrangeData, active);
FIELDS(PlayerRoomObject, managedRoomObjectId, roomObjectId);
FIELDS(RoomObject, id, name, type, buyAmount, saleAmount, objectLimit, dispStartAt, dispEndAt, bargainFlag,
       bargainStartAt, bargainEndAt, bargainBuyAmount);

} // namespace WWWTypes
