/*
 * Lists the present kinds for reflection, in the same order as the enum.
 */
#include "goals/PresentType.h"

#include "platform/core/Reflection.h"

ENUM(ePresentType, None, Chara, Item, Weapon, TownFacility, RoomObject, MasterOrb, MRLPoint, Gold, UnlimitedGem,
     LimitedGem, PackageItem, AllowRoomObject, MasterOrbLvUp, Achievement);
