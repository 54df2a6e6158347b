#include "net/convert/WWWComUtil.h"

#include "data/player/UserDataManager.h"
#include "room/UserRoomUtil.h"
#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomObjectListUtil.h"

namespace {

using PlacementData = UserRoomData::PlacementData;

constexpr int FIRST_FLOOR_ID = 1;

/// The owned piece counts as placed, and its kind, not the answer, says what a floor, wall or background is.
void LinkOwnPiece(PlacementData& placed) {
    const auto kind = UserRoomUtil::GetManageIDToUserRoomObjData(placed.m_ManageID);
    if (!kind) {
        return;
    }
    if (!UserRoomUtil::IsPlacementCountObj(kind->ObjCategory())) {
        placed.m_RoomNo = PlacementData::ROOM_WIDE;
        placed.m_ObjectID = kind->ResourceID();
    }
    kind->LockLinkMngID(placed.m_ManageID);
}

void LinkFriendsPiece(PlacementData& placed) {
    if (!UserRoomUtil::IsPlacementCountObj(RoomObjectListUtil::GetIDToCategory(placed.m_ObjectID))) {
        placed.m_RoomNo = PlacementData::ROOM_WIDE;
    }
}

void EnterRooms(int64_t playerId, const std::vector<Ref<WWWTypes::PlayerRoom>>& rooms, void (*link)(PlacementData&)) {
    UserRoomListData& list = *UserDataManager::Current().GetUserRoomListData();
    for (const auto& stored : rooms) {
        const auto known = list.GetRoomData(stored->managedRoomId);
        const auto room = known ? known : MakeRef<UserRoomData>();
        room->SetMngID(stored->managedRoomId);
        room->SetPlayerID(playerId);
        room->SetFloorID(std::max(stored->floorId, FIRST_FLOOR_ID));
        room->ClearPlacements();
        for (const auto& piece : WWWTypes::Present(stored->arrangeData)) {
            const auto placed =
                MakeRef<PlacementData>(piece->x, piece->y, static_cast<CharacterDefine::eDir>(piece->dir),
                                       piece->managedRoomObjectId, piece->roomNo, piece->roomObjectId);
            link(*placed);
            room->AddPlacement(placed);
        }
        list.CheckEntryFloor(playerId, stored->groupId, room);
    }
    if (!rooms.empty()) {
        list.ChangePlayerFloorActive(playerId, rooms.front()->managedRoomId);
    }
}

Ref<UserRoomObjectData> AddKind(int accessKey) {
    const RoomObjectListDB_Param& row = RoomObjectListUtil::GetAccessKeyToObjectParam(accessKey);
    return UserDataManager::Current().UserRoomObjDatas().emplace_back(
        MakeRef<UserRoomObjectData>(row.m_Category, row.m_ID));
}

void AddPieces(const std::vector<Ref<WWWTypes::PlayerRoomObject>>& pieces) {
    for (const auto& piece : pieces) {
        const auto known = UserRoomUtil::GetAccessIDToUserRoomObjData(piece->roomObjectId);
        (known ? known : AddKind(piece->roomObjectId))->SetServerData(piece->managedRoomObjectId, piece->roomObjectId);
    }
}

void MergePieces(const std::vector<Ref<WWWTypes::PlayerRoomObject>>& pieces) {
    auto& kinds = UserDataManager::Current().UserRoomObjDatas();
    for (const auto& kind : kinds) {
        kind->ClrToListUpUse();
    }
    for (const auto& piece : pieces) {
        auto kind = UserRoomUtil::GetManageIDToUserRoomObjData(piece->managedRoomObjectId);
        if (!kind) {
            kind = AddKind(piece->roomObjectId);
            kind->SetServerData(piece->managedRoomObjectId, piece->roomObjectId);
        }
        kind->SetListUpToUse(piece->managedRoomObjectId);
    }
    std::erase_if(kinds, [](const auto& kind) { return !kind->ReleaseListUpNoUse(); });
}

} // namespace

int WWWComUtil::SetRoomPlacementKey(const WWWTypes::Records<WWWTypes::PlayerRoom>& rooms, bool clear) {
    if (!rooms) {
        return 0;
    }
    if (clear) {
        UserRoomUtil::ClearRoomData();
    }
    EnterRooms(UserDataManager::Current().GetUserData()->ID(), WWWTypes::Present(rooms), LinkOwnPiece);
    return rooms.empty() ? 1 : 0;
}

void WWWComUtil::SetFriendRoomPlacementKey(int64_t playerId, const WWWTypes::Records<WWWTypes::PlayerRoom>& rooms) {
    EnterRooms(playerId, WWWTypes::Present(rooms), LinkFriendsPiece);
}

void WWWComUtil::SetRoomObjectList(const WWWTypes::Records<WWWTypes::PlayerRoomObject>& objects, bool clear,
                                   bool merge) {
    if (!objects) {
        return;
    }
    if (clear) {
        UserRoomUtil::ClearRoomObjData();
    }
    if (merge) {
        MergePieces(WWWTypes::Present(objects));
    } else {
        AddPieces(WWWTypes::Present(objects));
    }
}
