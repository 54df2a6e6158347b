#include "room/RoomUtility.h"

#include "data/master/DatabaseManager.h"
#include "room/tables/RoomObjectListDB.h"

namespace RoomUtility {
namespace {

constexpr const char* ROOT = "Template/Room/";
/// By eRoomObjectCategory.
constexpr const char* FOLDERS[] = {"Desk",  "Chair", "Storage",        "Bedding", "Appliances",
                                   "Goods", "Hobby", "WallDecoration", "Carpet",  "Screen",
                                   "Floor", "Wall",  "Background",     "MsgBoard"};

bool IsSprite(eRoomObjectCategory category) {
    return category >= eRoomObjectCategory::Floor && category <= eRoomObjectCategory::Background;
}

std::string NameOf(eRoomObjectCategory category, int objID) {
    return HasIndex(FOLDERS, category) ? Format("{0}/{0}_{1}", FOLDERS[ToInt(category)], objID) : "";
}

std::string NightSuffix(eRoomObjectCategory category, int objID, int night) {
    const auto* row = DatabaseManager::Current().GetRoomObjectListDB().FindIf(
        [&](const RoomObjectListDB_Param& object) { return object.m_Category == category && object.m_ID == objID; });
    return !row || row->m_changeNight <= 0 ? "" : night ? "_1" : "_0";
}

} // namespace

std::string GetModelResourcePath(eRoomObjectCategory category, int objID, int night) {
    return ROOT + (IsSprite(category) ? "" : NameOf(category, objID)) + NightSuffix(category, objID, night);
}

std::string GetSpriteResourcePath(eRoomObjectCategory category, int objID, int sleepFloor, int night) {
    if (category == eRoomObjectCategory::Background) {
        return ROOT + NameOf(category, objID) + (night ? "_1" : "_0");
    }
    return IsSprite(category)
               ? ROOT + NameOf(category, objID) + (sleepFloor ? "_B" : "_M") + NightSuffix(category, objID, night)
               : ROOT;
}

} // namespace RoomUtility
