#pragma once

#include "room/RoomEnums.h"

/// An entry of the list of owned furniture.
struct RoomObj {
    eRoomObjectCategory category{};
    int id = 0;
    int sortID = 0;
};

/// An entry of the furniture shop's list.
struct RoomShopObjData {
    eRoomObjectCategory category{};
    int id = 0;
    /// Of one piece, with any bargain.
    int cost = 0;
    bool sale = false;
    bool isPickup = false;
    int sortID = 0;
};

namespace RoomUtility {

/// The entries that the list's saved filter shows.
std::vector<Ref<RoomObj>> DoFilterHaveList(std::vector<Ref<RoomObj>> baseList);
std::vector<Ref<RoomShopObjData>> DoFilterShopList(std::vector<Ref<RoomShopObjData>> baseList);

} // namespace RoomUtility
