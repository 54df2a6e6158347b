#pragma once

#include "room/RoomEnums.h"

namespace RoomUtility {

/// `night` counts only for an object that changes at night.
std::string GetModelResourcePath(eRoomObjectCategory category, int objID, int night);
/// Floors and walls come for the sleep floor and for the main one.
std::string GetSpriteResourcePath(eRoomObjectCategory category, int objID, int sleepFloor, int night);

} // namespace RoomUtility
