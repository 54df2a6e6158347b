#pragma once

#include "net/wire/Rooms.h"
#include "room/UserRoomListData.h"
#include "room/UserRoomObjectData.h"

namespace RoomServerForm {

/// Which record a chunk holds.
enum class eDataType { RoomList, RoomData };

/// The envelope of a stored room text. `m_Data` is Base64 of the inner record's JSON.
struct DataChunk {
    RECORD(DataChunk);
    int m_Ver = 0;
    /// An `eDataType`, stored as its number.
    int m_DataType = 0;
    std::string m_Data;
};

struct RoomList {
    RECORD(RoomList);
    int64_t m_ActiveRoomID = 0;
    std::vector<int64_t> m_List;
};

/// One room as a stored text holds it: its background, wall and floor pieces and its furniture.
struct RoomData {
    RECORD(RoomData);
    int64_t m_BG = 0;
    int64_t m_Wall = 0;
    int64_t m_Floor = 0;
    int m_RoomID = 0;
    std::vector<UserRoomData::PlacementData> m_Table;
};

} // namespace RoomServerForm

/// Rules over the rooms and the furniture of the player data hub. A lookup gives the first match, or an empty Ref.
namespace UserRoomUtil {

/// The room's furniture as a request carries it.
WWWTypes::Records<WWWTypes::PlayerRoomArrangement> CreateRoomDataString(const UserRoomData& room);
/// Empty for a chunk of another kind, or a damaged one.
Ref<RoomServerForm::RoomList> BuildRoomList(const RoomServerForm::DataChunk& chunk);
Ref<UserRoomData::PlacementData> GetCategoryToPlacementData(const UserRoomData& room, eRoomObjectCategory category);
/// False for a floor, a wall and a background.
bool IsPlacementCountObj(eRoomObjectCategory category);

Ref<UserRoomData> GetManageIDToUserRoomData(int64_t roomMngID);
/// Of the player's own active room; 1 when there is none.
int GetActiveRoomFloorId();
/// -1 when the player's rooms are not loaded.
int64_t GetActiveRoomMngID(int64_t playerID);
bool IsHaveSubRoom(int64_t playerID);
/// Switches to the last other room of the active room's group. False when there is none.
bool SetRoomChange(int64_t playerID);
/// Unloads one player's rooms.
void ReleaseCheckRoomData(int64_t playerID);
/// Unloads the rooms of all players.
void ClearRoomData();

/// The kind that holds the piece.
Ref<UserRoomObjectData> GetManageIDToUserRoomObjData(int64_t manageID);
Ref<UserRoomObjectData> GetAccessIDToUserRoomObjData(int accessKey);
Ref<UserRoomObjectData> GetUserRoomObjData(eRoomObjectCategory category, int objID);
int GetUserRoomObjHaveNum();
int GetUserRoomObjRemainNum();
int GetUserRoomObjPlacementNum(int floorId = GetActiveRoomFloorId());
/// Removes a piece, and its kind with the last one.
void ReleaseUserRoomObjData(int64_t manageID);
void ClearRoomObjData();

} // namespace UserRoomUtil
