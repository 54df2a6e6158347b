#pragma once

#include "character/CharacterDefine.h"
#include "platform/core/Handle.h"
#include "room/RoomEnums.h"

class IRoomObjectControll;
class Node;
class RoomBuilderBase;
class RoomObjectCtrlChara;
class RoomObjectMdlSprite;
class RoomObjectModel;
class RoomObjectSprite;

/// Puts the right kind of room object on a node and sets it up, and makes the room's root nodes.
namespace RoomObjectControllCreate {

/// Where the room's background stands, in front of the room's origin.
constexpr Vector3 BG_PLACE{0, 0, 900};

Handle<RoomObjectModel> CreateObjectModel(const Handle<Node>& node, eRoomObjectCategory category);
Handle<RoomObjectSprite> CreateObjectSprite(const Handle<Node>& node, eRoomObjectCategory category, int objID);
Handle<RoomObjectMdlSprite> CreateObjectMdlSprite(const Handle<Node>& node, eRoomObjectCategory category, int objID);
/// The characters are made elsewhere: this asks their maker.
Handle<RoomObjectCtrlChara> CreateCharaObject(const Handle<Node>& node);
/// A piece of furniture; the caller places it, sorts it and prepares it.
Handle<IRoomObjectControll> SetupHandle(const Handle<Node>& node, RoomBuilderBase& builder,
                                        eRoomObjectCategory category, int objID, CharacterDefine::eDir dir, int posX,
                                        int posY, int floorID, int64_t fmanageID, int subkey);
Handle<IRoomObjectControll> SetupSimple(const Handle<Node>& node, eRoomObjectCategory category, int objID, int fsubkey,
                                        int fsubkey2, CharacterDefine::eDir dir, int posX, int posY, int defaultSizeX,
                                        int defaultSizeY);
/// A floor, wall or background by its access key, already loading.
Handle<IRoomObjectControll> SetupMdlSimple(const Handle<Node>& node, int fsubkey, int fsubkey2, int flayerid,
                                           int frenderlayer, int fresourceid, int64_t fmanageid, bool finit);
Handle<Node> CreateBGObject();
Handle<Node> CreateBGObject2();
Handle<Node> CreateFloorObject();
Handle<Node> CreateWallObject();
Handle<Node> CreateRoomObject();

} // namespace RoomObjectControllCreate
