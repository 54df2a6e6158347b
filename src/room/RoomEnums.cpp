/*
 * Registers the names of the room enums for reflection. The lists repeat those of the header, so a
 * new value belongs in both.
 */
#include "room/RoomEnums.h"

#include "platform/core/Reflection.h"

ENUM(eRoomObjectCategory, Desk, Chair, Storage, Bedding, Appliances, Goods, Hobby, WallDecoration, Carpet, Screen,
     Floor, Wall, Background, Msgboard, Num);
// None is -1, so a value is one less than its place in this list: Sit is 0.
ENUM(eRoomObjectEventType, None, Sit, Sleep, PlayAnime, SitBook, PlayAnime2);
ENUM(eRoomActionCondCate, None, CardID, Character, Title);
ENUM(eRoomObjFilterType, Season, Motif, CharaAction, Category);
ENUM(eRoomEnvEffectConnectCond, None, Chara, Object);
ENUM(eRoomEnvEffectLayer, Floor, UnderChara, OverChara, Always);
