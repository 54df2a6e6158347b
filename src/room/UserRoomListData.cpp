#include "room/UserRoomListData.h"

namespace {

using PlayerFloorState = UserRoomListData::PlayerFloorState;
using FloorData = PlayerFloorState::FloorData;

Ref<UserRoomData> FindRoom(const std::vector<Ref<UserRoomData>>& rooms, int64_t roomMngID) {
    return FindFirst(rooms, [=](const auto& room) { return room->MngID() == roomMngID; });
}

} // namespace

Ref<UserRoomData> FloorData::CheckFloorState(const Ref<UserRoomData>& room) {
    for (Ref<UserRoomData>& known : m_State) {
        if (known->FloorID() == room->FloorID() && known->MngID() == room->MngID()) {
            return std::exchange(known, room);
        }
    }
    m_State.push_back(room);
    return {};
}

Ref<FloorData> PlayerFloorState::GetFloorGroupData(int64_t roomMngID) const {
    return FindFirst(m_List, [=](const auto& group) { return FindRoom(group->m_State, roomMngID) != nullptr; });
}

bool PlayerFloorState::SearchFloorData(int floorID) const {
    return std::ranges::any_of(m_RoomList, [=](const auto& room) { return room->FloorID() == floorID; });
}

void UserRoomListData::CheckEntryFloor(int64_t playerID, int groupID, const Ref<UserRoomData>& room) {
    Ref<PlayerFloorState> state = GetPlayerRoomList(playerID);
    if (!state) {
        state = m_PlayerFloorList.emplace_back(MakeRef<PlayerFloorState>(playerID, room->MngID()));
    }
    Ref<FloorData> group = FindFirst(state->m_List, [=](const auto& known) { return known->m_GroupID == groupID; });
    if (!group) {
        group = state->m_List.emplace_back(MakeRef<FloorData>(groupID));
    }
    if (const Ref<UserRoomData> replaced = group->CheckFloorState(room)) {
        std::ranges::replace(state->m_RoomList, replaced, room);
    } else {
        state->m_RoomList.push_back(room);
    }
}

void UserRoomListData::ChangePlayerFloorActive(int64_t playerID, int64_t roomMngID) {
    if (const auto state = GetPlayerRoomList(playerID)) {
        state->m_ActiveRoomMngID = roomMngID;
    }
}

Ref<PlayerFloorState> UserRoomListData::GetPlayerRoomList(int64_t playerID) const {
    return FindFirst(m_PlayerFloorList, [=](const auto& state) { return state->m_PlayerID == playerID; });
}

Ref<UserRoomData> UserRoomListData::GetRoomData(int64_t roomMngID) const {
    for (const auto& state : m_PlayerFloorList) {
        if (auto room = FindRoom(state->m_RoomList, roomMngID)) {
            return room;
        }
    }
    return {};
}
