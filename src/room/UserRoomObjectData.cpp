#include "room/UserRoomObjectData.h"

#include "data/player/UserDataManager.h"
#include "room/UserRoomListData.h"

Ref<UserRoomObjectData::RoomObjMngIDState> UserRoomObjectData::GetMngIDState(int64_t manageID) const {
    return FindFirst(m_MngIDList, [=](const auto& piece) { return piece->m_ManageID == manageID; });
}

int UserRoomObjectData::HaveNum() const {
    const UserDataManager& hub = UserDataManager::Current();
    const auto own = hub.GetUserRoomListData()->GetPlayerRoomList(hub.GetUserData()->ID());
    if (!own) {
        return RawHaveNum();
    }
    const auto isFixture = [&](const Ref<RoomObjMngIDState>& piece) {
        return std::ranges::any_of(own->m_RoomList, [&](const Ref<UserRoomData>& room) {
            const auto placed = room->GetPlacementManageID(piece->m_ManageID);
            return placed && placed->m_RoomNo != 0;
        });
    };
    return RawHaveNum() - static_cast<int>(std::ranges::count_if(m_MngIDList, isFixture));
}

void UserRoomObjectData::SetServerData(int64_t manageID, int accessKey) {
    if (!IsLinkMngID(manageID)) {
        m_MngIDList.push_back(MakeRef<RoomObjMngIDState>(manageID));
        SetResourceID(accessKey);
    }
}

bool UserRoomObjectData::ReleaseLinkMngID(int64_t manageID) {
    RemoveFirst(m_MngIDList, GetMngIDState(manageID));
    return m_MngIDList.empty();
}

int64_t UserRoomObjectData::GetFreeLinkMngID(bool lock) {
    const auto piece = FindFirst(m_MngIDList, [](const auto& held) { return !held->m_LinkUse; });
    if (!piece) {
        return -1;
    }
    if (lock) {
        LockLinkMngID(piece->m_ManageID);
    }
    return piece->m_ManageID;
}

void UserRoomObjectData::LockLinkMngID(int64_t manageID) {
    if (const auto piece = GetMngIDState(manageID); piece && !piece->m_LinkUse) {
        piece->m_LinkUse = true;
        ++PlacementNum();
    }
}

void UserRoomObjectData::SetFreeLinkMngID(int64_t manageID) {
    // A piece that is already free is not counted off again: the count would fall below what is placed.
    if (const auto piece = GetMngIDState(manageID); piece && piece->m_LinkUse) {
        piece->m_LinkUse = false;
        --PlacementNum();
    }
}

void UserRoomObjectData::ClrToListUpUse() {
    for (const auto& piece : m_MngIDList) {
        piece->m_SearchUse = false;
    }
}

void UserRoomObjectData::SetListUpToUse(int64_t manageID) {
    if (const auto piece = GetMngIDState(manageID)) {
        piece->m_SearchUse = true;
    }
}

bool UserRoomObjectData::ReleaseListUpNoUse() {
    std::erase_if(m_MngIDList, [](const auto& piece) { return !piece->m_SearchUse; });
    return !m_MngIDList.empty();
}
