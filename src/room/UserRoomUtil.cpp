/*
 * Gives the room code one set of free functions over the player data that UserDataManager holds:
 * the loaded rooms and the owned furniture. Room questions start at a player's active room id,
 * take the group that holds that room, and look among its members. Furniture questions go to the
 * hub's list of kinds, and releasing a piece can remove its kind. It also turns placements into
 * records for the server and reads a room list from a data chunk. The hub must exist for nearly
 * all of these calls.
 */
#include "room/UserRoomUtil.h"

#include "data/player/UserDataManager.h"
#include "net/codec/Base64Json.h"
#include "room/tables/RoomObjectListUtil.h"

namespace RoomServerForm {
FIELDS(DataChunk, m_Ver, m_DataType, m_Data);
FIELDS(RoomList, m_ActiveRoomID, m_List);
FIELDS(RoomData, m_BG, m_Wall, m_Floor, m_RoomID, m_Table);
} // namespace RoomServerForm

namespace UserRoomUtil {
namespace {

constexpr int MAIN_FLOOR_ID = 1;

UserDataManager& Hub() {
    return UserDataManager::Current();
}

UserRoomListData& Rooms() {
    return *Hub().GetUserRoomListData();
}

/// The rooms in the group of the player's active room.
std::vector<Ref<UserRoomData>> ActiveGroup(int64_t playerID) {
    const auto state = Rooms().GetPlayerRoomList(playerID);
    const auto group = state ? state->GetFloorGroupData(state->m_ActiveRoomMngID) : nullptr;
    return group ? group->m_State : std::vector<Ref<UserRoomData>>();
}

} // namespace

// Keeps the order of the placements and sends the direction as a number.
WWWTypes::Records<WWWTypes::PlayerRoomArrangement> CreateRoomDataString(const UserRoomData& room) {
    std::vector<Ref<WWWTypes::PlayerRoomArrangement>> list;
    for (const auto& placed : room.Placements()) {
        list.push_back(MakeRef<WWWTypes::PlayerRoomArrangement>(
            placed->m_ManageID, placed->m_ObjectID, placed->m_RoomNo, placed->m_X, placed->m_Y, ToInt(placed->m_Dir)));
    }
    return list;
}

Ref<RoomServerForm::RoomList> BuildRoomList(const RoomServerForm::DataChunk& chunk) {
    // The type is checked before decoding, so a chunk of another type gives null and its data is
    // not read.
    return chunk.m_DataType == ToInt(RoomServerForm::eDataType::RoomList)
               ? Base64Json::Read<RoomServerForm::RoomList>(chunk.m_Data)
               : nullptr;
}

// The category is looked up from each piece's access key; with several of that category the first
// one placed is given.
Ref<UserRoomData::PlacementData> GetCategoryToPlacementData(const UserRoomData& room, eRoomObjectCategory category) {
    return FindFirst(room.Placements(), [=](const auto& placed) {
        return RoomObjectListUtil::GetIDToCategory(placed->m_ObjectID) == category;
    });
}

bool IsPlacementCountObj(eRoomObjectCategory category) {
    using enum eRoomObjectCategory;
    return category != Floor && category != Wall && category != Background;
}

Ref<UserRoomData> GetManageIDToUserRoomData(int64_t roomMngID) {
    return Rooms().GetRoomData(roomMngID);
}

int GetActiveRoomFloorId() {
    const int64_t playerID = Hub().GetUserData()->ID();
    const int64_t activeID = GetActiveRoomMngID(playerID);
    const auto active = FindFirst(ActiveGroup(playerID), [=](const auto& room) { return room->MngID() == activeID; });
    // The main floor's id stands in when the player's rooms are not loaded or the active one is
    // not among them.
    return active ? active->FloorID() : MAIN_FLOOR_ID;
}

int64_t GetActiveRoomMngID(int64_t playerID) {
    const auto state = Rooms().GetPlayerRoomList(playerID);
    return state ? state->m_ActiveRoomMngID : -1;
}

bool IsHaveSubRoom(int64_t playerID) {
    return ActiveGroup(playerID).size() > 1;
}

// With two rooms in the group this switches to the other: 10 active out of 10 and 20 makes 20
// active and gives true. A lone room changes nothing and gives false.
bool SetRoomChange(int64_t playerID) {
    // Taken before the loop, so a change made inside it does not alter the comparison.
    const int64_t activeID = GetActiveRoomMngID(playerID);
    for (const Ref<UserRoomData>& room : ActiveGroup(playerID)) {
        if (room->MngID() != activeID) {
            Rooms().ChangePlayerFloorActive(playerID, room->MngID());
        }
    }
    return GetActiveRoomMngID(playerID) != activeID;
}

void ReleaseCheckRoomData(int64_t playerID) {
    // The room scene calls this as it is destroyed, which at the end of the run is after the hub.
    if (UserDataManager::Exists()) {
        Rooms().ReleasePlayerFloorList(playerID);
    }
}

void ClearRoomData() {
    Rooms().ClearList();
}

// Asks each kind in turn, though the check within a kind is a hash lookup.
Ref<UserRoomObjectData> GetManageIDToUserRoomObjData(int64_t manageID) {
    return FindFirst(Hub().UserRoomObjDatas(), [=](const auto& kind) { return kind->IsLinkMngID(manageID); });
}

Ref<UserRoomObjectData> GetAccessIDToUserRoomObjData(int accessKey) {
    return Hub().GetUserRoomObjData(accessKey);
}

Ref<UserRoomObjectData> GetUserRoomObjData(eRoomObjectCategory category, int objID) {
    return Hub().GetUserRoomObjData(category, objID);
}

int GetUserRoomObjHaveNum() {
    return Hub().GetUserRoomObjHaveNum();
}

int GetUserRoomObjRemainNum() {
    return Hub().GetUserRoomObjRemainNum();
}

int GetUserRoomObjPlacementNum(int floorId) {
    return Hub().GetUserRoomObjPlacementNum(floorId);
}

void ReleaseUserRoomObjData(int64_t manageID) {
    // ReleaseLinkMngID gives true when the last piece is gone, and only then is the kind itself
    // dropped. An id that no kind holds changes nothing.
    if (const auto kind = GetManageIDToUserRoomObjData(manageID); kind && kind->ReleaseLinkMngID(manageID)) {
        RemoveFirst(Hub().UserRoomObjDatas(), kind);
    }
}

void ClearRoomObjData() {
    Hub().UserRoomObjDatas().clear();
}

} // namespace UserRoomUtil
