#include "data/player/UserDataManager.h"
#include "room/UserRoomUtil.h"

namespace {

constexpr int MAIN_ROOM_NO = 0;

} // namespace

Ref<UserRoomObjectData> UserDataManager::GetUserRoomObjData(eRoomObjectCategory objCategory, int objID) const {
    return FindFirst(UserRoomObjDatas(),
                     [&](const auto& kind) { return kind->ObjCategory() == objCategory && kind->ObjID() == objID; });
}

Ref<UserRoomObjectData> UserDataManager::GetUserRoomObjData(int resID) const {
    return FindFirst(UserRoomObjDatas(), [&](const auto& kind) { return kind->ResourceID() == resID; });
}

int UserDataManager::GetUserRoomObjHaveNum() const {
    int count = 0;
    for (const Ref<UserRoomObjectData>& kind : UserRoomObjDatas())
        count += kind->HaveNum();
    return count;
}

int UserDataManager::GetUserRoomObjRemainNum() const {
    int count = 0;
    for (const Ref<UserRoomObjectData>& kind : UserRoomObjDatas())
        count += kind->RemainNum();
    return count;
}

int UserDataManager::GetUserRoomObjPlacementNum(std::optional<int> floorId) const {
    const auto floors = m_UserRoomListData ? m_UserRoomListData->GetPlayerRoomList(m_UserData->ID()) : nullptr;
    if (!floors)
        return 0;

    const auto counts = [](const Ref<UserRoomData::PlacementData>& placement) {
        if (placement->m_RoomNo != MAIN_ROOM_NO)
            return false;
        const Ref<UserRoomObjectData> kind = UserRoomUtil::GetManageIDToUserRoomObjData(placement->m_ManageID);
        return !kind || UserRoomUtil::IsPlacementCountObj(kind->ObjCategory());
    };
    int count = 0;
    for (const Ref<UserRoomData>& room : floors->m_RoomList) {
        if (!floorId || room->FloorID() == floorId)
            count += static_cast<int>(std::ranges::count_if(room->Placements(), counts));
    }
    return count;
}
