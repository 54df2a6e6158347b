#pragma once

#include "character/CharacterDefine.h"
#include "platform/core/Handle.h"
#include "platform/core/Vector.h"
#include "room/RoomEditObject.h"
#include "room/RoomEnums.h"

class IRoomObjectControll;
class Node;

namespace RoomUtility {

/// `night` counts only for an object that changes at night.
std::string GetModelResourcePath(eRoomObjectCategory category, int objID, int night);
/// Floors and walls come for the sleep floor and for the main one.
std::string GetSpriteResourcePath(eRoomObjectCategory category, int objID, int sleepFloor, int night);

/// The scene position of a cell's centre: ((x - y) * 0.5, (x + y) * 0.25).
Vector2 GridToTilePos(float gridX, float gridY);
Vector2 TilePosToGrid(Vector2 tilePos);
/// The screen extent of a footprint, by the same projection.
Vector2 GetBlockSize(float fblockx, float fblocky);
/// A scene point turned into room cells by 26.5 degrees; z is not used.
Vector2 CalcDummyGridPos(Vector3 fpos);
int GetFloorLayer(int fgroupno);
int GetWallLayer(int fgroupno);
/// Seconds to walk there.
float GetCharaMoveTime(Vector3 ftarget, Vector3 fposition);
std::string GetRoomShadowResourcePath();
/// Whether the room's animation tag table is loaded.
bool IsRoomDatabaseActive();
bool ChkChangeNight(eRoomObjectCategory category, int objID);
bool ChkChangeNight(int accessKey);
/// Floors, walls and backgrounds are not counted as placed pieces.
bool IsPlacementCountObj(eRoomObjectCategory category);
/// Sets the edit class of a piece of that category on that floor.
void IsPlacementObject(EditObjectState& pret, eRoomObjectCategory category, int floorID);
/// R when the object is at or right of the character, else L.
CharacterDefine::eDir CalcObjectLockDir(const IRoomObjectControll& ptarget, const IRoomObjectControll& pbase);
/// False for a piece that is never mirrored; else whether both face the same way.
bool CalcObjectChildDir(const IRoomObjectControll& ptarget, const IRoomObjectControll& pbase);
/// Depth first, children in order; `fchkcall` levels below the start are searched (0: the start alone).
Handle<Node> FindTransform(const Handle<Node>& ptarget, std::string_view findname, int fchkcall);
/// The same, for the first node whose name occurs inside `findname`.
Handle<Node> FindStrTransform(const Handle<Node>& ptarget, std::string_view findname, int fchkcall);
/// The node of the first model handler at or under the object.
Handle<Node> GetCorvelControllNode(const Handle<Node>& pobj);
CharacterDefine::eDir ChangeObjectDir(CharacterDefine::eDir fdir);
CharacterDefine::eDir ChangeObjectRevDir(CharacterDefine::eDir fdir);

} // namespace RoomUtility
