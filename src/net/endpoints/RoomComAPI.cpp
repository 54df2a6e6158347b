/*
 * Lists, for each room request run through INetComHandle, the fields that go out as parameters, in
 * the order the structs declare them; requests without fields get an empty list.
 */
#include "net/endpoints/RoomComAPI.h"

FIELDS(RoomComAPISet, managedRoomId, floorId, groupId, arrangeData);
FIELDS(RoomComAPINewSet, floorId, groupId, arrangeData);
FIELDS(RoomComAPIGetAll, playerId);
FIELDS(RoomComAPIFriendGetAll, playerId, floorId);
FIELDS(RoomComAPIRemove, managedRoomId);
FIELDS(RoomComAPISetActiveRoom, managedRoomId);
FIELDS(RoomComAPIGetActiveRoom);
FIELDS(RoomComAPIObjAdd, roomObjectId, amount);
FIELDS(RoomComAPIObjBuySet, roomObjectId, amount, managedRoomId, floorId, groupId, arrangeData);
FIELDS(RoomComAPIObjGetAll);
FIELDS(RoomComAPIObjRemove, managedRoomObjectId);
FIELDS(RoomComAPIObjSale, managedRoomObjectId);
