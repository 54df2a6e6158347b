#pragma once

#include "room/RoomEnums.h"

class UserRoomObjectData;
struct RoomObjectListDB_Param;

/// A room object's access key holds both its category and its id.
namespace RoomObjectListUtil {

int CategoryIDToAccessKey(eRoomObjectCategory category, int objID);
eRoomObjectCategory GetIDToCategory(int accessId);
int UpDataParamToResourceID(const UserRoomObjectData& pobj);

/// The table's first row stands in for an unknown object.
const RoomObjectListDB_Param& GetObjectParam(eRoomObjectCategory fcategory, int fobjid);
const RoomObjectListDB_Param& GetAccessKeyToObjectParam(int faccesskey);

} // namespace RoomObjectListUtil
