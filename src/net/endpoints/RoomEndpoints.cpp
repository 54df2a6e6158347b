/*
 * Lists the fields of the room and furniture parameters and answers, in the order the structs
 * declare them. The enclosing namespace matters, since Set or GetAll names a different struct in
 * each.
 */
#include "net/endpoints/RoomEndpoints.h"

namespace RoomRequestTypes {
FIELDS(Set, managedRoomId, floorId, groupId, arrangeData);
FIELDS(GetAll, playerId, floorId, groupId);
FIELDS(Remove, managedRoomId);
FIELDS(Setactiveroom, managedRoomId);
} // namespace RoomRequestTypes

namespace RoomResponseTypes {
// Remove and Setactiveroom have no line here: as answers they are aliases of CommonResponse and
// add no field.
FIELDS(Set, managedRoomId);
FIELDS(GetAll, managedRooms);
FIELDS(Getactiveroom, managedRoomId);
} // namespace RoomResponseTypes

namespace RoomObjectRequestTypes {
FIELDS(Add, roomObjectId, amount);
FIELDS(BuySet, roomObjectId, buyAmount, managedRoomId, floorId, groupId, arrangeData);
FIELDS(Remove, managedRoomObjectId);
FIELDS(Sale, managedRoomObjectId);
FIELDS(Limitadd, num);
} // namespace RoomObjectRequestTypes

namespace RoomObjectResponseTypes {
FIELDS(Add, managedRoomObjectIds);
FIELDS(BuySet, managedRoomObjectIds, managedRoomObjects, managedRooms, player);
FIELDS(GetAll, managedRoomObjects);
FIELDS(Sale, managedRoomObjects, player);
FIELDS(GetList, roomObjects);
FIELDS(Limitadd, player);
} // namespace RoomObjectResponseTypes
