/*
 * Keeps the loaded rooms by player, and each player's rooms in two views: groups by id, and one
 * flat list. Entering a room finds or creates the player and the group, then either adds the room
 * to both views or replaces the old one in both, so the views must change together. Entrant does
 * the same work for many rooms through indexes built once from the list. It updates those indexes
 * with each entry, which is why they hold only while nobody else changes the list.
 */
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
        // Both ids must agree. A room with the same management id but another floor id is added
        // beside the known one.
        if (known->FloorID() == room->FloorID() && known->MngID() == room->MngID()) {
            // The new room takes the old one's place, so the order stays, and the old one goes
            // back to the caller to be replaced in the flat list too.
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
        // The first room's id is passed on as the active one; later rooms leave that choice alone.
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

// The id is stored without looking for the room; an unknown player is ignored.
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

// m_PlayerPlace starts at the list's size, which stands for a player who is not in the list yet.
UserRoomListData::Entrant::Entrant(UserRoomListData& list, int64_t playerID)
    : m_List(list), m_PlayerID(playerID), m_PlayerPlace(list.m_PlayerFloorList.size()) {
    for (size_t player = 0; player < list.m_PlayerFloorList.size(); ++player) {
        const PlayerFloorState& state = *list.m_PlayerFloorList[player];
        // The second condition lets only the first entry of the player be indexed, the one
        // GetPlayerRoomList would find.
        if (state.m_PlayerID == playerID && m_PlayerPlace == list.m_PlayerFloorList.size()) {
            m_PlayerPlace = player;
            for (size_t group = 0; group < state.m_List.size(); ++group) {
                const auto& floors = state.m_List[group];
                if (m_Groups.contains(floors->m_GroupID)) {
                    continue; // The first group of an id is the one that a lookup finds.
                }
                Group& indexed = m_Groups[floors->m_GroupID];
                indexed.floors = floors;
                for (size_t place = 0; place < floors->m_State.size(); ++place) {
                    indexed.byMngID[floors->m_State[place]->MngID()].push_back(place);
                }
            }
            for (size_t place = 0; place < state.m_RoomList.size(); ++place) {
                // Keyed by object and not by id, with a list of places, because one room object
                // may stand in the flat list more than once.
                m_Places[state.m_RoomList[place].Get()].push_back(place);
            }
        }
        for (size_t place = 0; place < state.m_RoomList.size(); ++place) {
            // emplace keeps an existing entry, and players and places are visited in rising order,
            // so the first match stays, as in the list's own GetRoomData.
            m_FirstByMngID.emplace(state.m_RoomList[place]->MngID(),
                                   std::pair(Rank{player, place}, state.m_RoomList[place]));
        }
    }
}

Ref<UserRoomData> UserRoomListData::Entrant::GetRoomData(int64_t roomMngID) const {
    const auto found = m_FirstByMngID.find(roomMngID);
    return found == m_FirstByMngID.end() ? nullptr : found->second.second;
}

// Valid only once the player has an entry; CheckEntryFloor sees to that before it calls this or
// GroupOf.
PlayerFloorState& UserRoomListData::Entrant::State() {
    return *m_List.m_PlayerFloorList.at(m_PlayerPlace);
}

UserRoomListData::Entrant::Group& UserRoomListData::Entrant::GroupOf(int groupID) {
    Group& group = m_Groups[groupID];
    if (!group.floors) {
        group.floors = State().m_List.emplace_back(MakeRef<FloorData>(groupID));
    }
    return group;
}

void UserRoomListData::Entrant::Learn(const Ref<UserRoomData>& room, Rank rank) {
    auto [entry, isNew] = m_FirstByMngID.try_emplace(room->MngID(), rank, room);
    // A room at an earlier or equal rank takes over the id. Equal counts because a replacement
    // stands in the very place of the old room: with {0, 3} known, {0, 3} replaces it and {0, 5}
    // does not.
    if (!isNew && rank <= entry->second.first) {
        entry->second = {rank, room};
    }
}

void UserRoomListData::Entrant::CheckEntryFloor(int groupID, const Ref<UserRoomData>& room) {
    // The new state is appended at exactly the index that m_PlayerPlace already holds, so the
    // place becomes valid without being changed.
    if (m_PlayerPlace == m_List.m_PlayerFloorList.size()) {
        m_List.m_PlayerFloorList.emplace_back(MakeRef<PlayerFloorState>(m_PlayerID, room->MngID()));
    }
    PlayerFloorState& state = State();
    Group& group = GroupOf(groupID);
    // FloorData::CheckFloorState: the first room of the same ids, compared as they are now.
    std::vector<size_t>& sameID = group.byMngID[room->MngID()];
    const auto known = std::ranges::find_if(
        sameID, [&](size_t place) { return group.floors->m_State[place]->FloorID() == room->FloorID(); });
    if (known == sameID.end()) {
        // Each size is read before its push_back, since it is the index that the room is about to
        // take.
        sameID.push_back(group.floors->m_State.size());
        group.floors->m_State.push_back(room);
        m_Places[room.Get()].push_back(state.m_RoomList.size());
        Learn(room, {m_PlayerPlace, state.m_RoomList.size()});
        state.m_RoomList.push_back(room);
        return;
    }
    const Ref<UserRoomData> replaced = std::exchange(group.floors->m_State[*known], room);
    // The same object was entered again, so the flat list and the indexes already point to it.
    if (replaced == room) {
        return;
    }
    // Every place of the room that it replaces takes the new one, as std::ranges::replace does.
    std::vector<size_t> places = std::move(m_Places[replaced.Get()]);
    m_Places.erase(replaced.Get());
    for (const size_t place : places) {
        state.m_RoomList[place] = room;
        Learn(room, {m_PlayerPlace, place});
    }
    // The new room may already hold places of its own: 5 joined by 2 and 7 is sorted to 2, 5, 7.
    std::vector<size_t>& held = m_Places[room.Get()];
    held.insert(held.end(), places.begin(), places.end());
    std::ranges::sort(held);
}
