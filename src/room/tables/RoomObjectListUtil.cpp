/*
 * Packs a category and an id into one access key, unpacks the category again, and fetches table
 * rows by that key.
 */
#include "room/tables/RoomObjectListUtil.h"

#include "data/master/DatabaseManager.h"
#include "room/UserRoomObjectData.h"
#include "room/tables/RoomObjectListDB.h"

namespace RoomObjectListUtil {
namespace {

constexpr int KEYS_PER_CATEGORY = 100000;

} // namespace

int CategoryIDToAccessKey(eRoomObjectCategory category, int objID) {
    // Category 3 with id 25 gives 300025. Ids must stay within 0 to 99999, or the key runs into a
    // neighbouring category and GetIDToCategory's division returns the wrong one.
    return ToInt(category) * KEYS_PER_CATEGORY + objID;
}

eRoomObjectCategory GetIDToCategory(int accessId) {
    return static_cast<eRoomObjectCategory>(accessId / KEYS_PER_CATEGORY);
}

int UpDataParamToResourceID(const UserRoomObjectData& pobj) {
    return CategoryIDToAccessKey(pobj.ObjCategory(), pobj.ObjID());
}

const RoomObjectListDB_Param& GetObjectParam(eRoomObjectCategory fcategory, int fobjid) {
    return GetAccessKeyToObjectParam(CategoryIDToAccessKey(fcategory, fobjid));
}

const RoomObjectListDB_Param& GetAccessKeyToObjectParam(int faccesskey) {
    return DatabaseManager::Current().GetRoomObjectListDB().GetOrFirst(faccesskey);
}

} // namespace RoomObjectListUtil
