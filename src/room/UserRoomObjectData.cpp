#include "room/UserRoomObjectData.h"

#include "data/player/UserDataManager.h"
#include "room/UserRoomListData.h"

Ref<UserRoomObjectData::RoomObjMngIDState> UserRoomObjectData::GetMngIDState(int64_t manageID) const {
    const auto found = m_ByMngID.find(manageID);
    return found == m_ByMngID.end() ? nullptr : found->second;
}

int UserRoomObjectData::HaveNum() const {
    const UserDataManager& hub = UserDataManager::Current();
    const auto own = hub.GetUserRoomListData()->GetPlayerRoomList(hub.GetUserData()->ID());
    if (!own) {
        return RawHaveNum();
    }
    // A piece is a fixture where the first placement of its id in a room is outside the main room. Those are taken
    // once rather than searched for each piece: a kind may hold thousands of pieces and a room thousands of places.
    std::unordered_set<int64_t> fixtures;
    for (const Ref<UserRoomData>& room : own->m_RoomList) {
        std::unordered_set<int64_t> seen;
        for (const auto& placed : room->Placements()) {
            if (seen.insert(placed->m_ManageID).second && placed->m_RoomNo != 0) {
                fixtures.insert(placed->m_ManageID);
            }
        }
    }
    return RawHaveNum() - static_cast<int>(std::ranges::count_if(
                              m_MngIDList, [&](const auto& piece) { return fixtures.contains(piece->m_ManageID); }));
}

void UserRoomObjectData::SetServerData(int64_t manageID, int accessKey) {
    if (!IsLinkMngID(manageID)) {
        m_ByMngID.emplace(manageID, m_MngIDList.emplace_back(MakeRef<RoomObjMngIDState>(manageID)));
        SetResourceID(accessKey);
    }
}

bool UserRoomObjectData::ReleaseLinkMngID(int64_t manageID) {
    if (const auto piece = m_ByMngID.extract(manageID)) {
        RemoveFirst(m_MngIDList, piece.mapped());
    }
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
    std::erase_if(m_MngIDList, [this](const auto& piece) {
        if (piece->m_SearchUse) {
            return false;
        }
        m_ByMngID.erase(piece->m_ManageID);
        return true;
    });
    return !m_MngIDList.empty();
}
