/*
 * Lists the enumerators of the town's enums for reflection, in the order in which they are
 * declared.
 */
#include "town/TownEnums.h"

#include "platform/core/Reflection.h"

ENUM(eTownObjectCategory, Room, Item, Money, Num, Area, Buf, Contents, Menu);
ENUM(eTownObjectBuffTargetConditionType, None, TitleType, ClassType, ElementType);
ENUM(eTownObjectBuffType, None, Hp, Atk, Mgc, Def, MDef, Spd, Luck, ResistFire, ResistWater, ResistEarth, ResistWind,
     ResistMoon, ResistSun, Num);
