#pragma once

#include "room/UserRoomData.h"

/// The rooms that are loaded: the player's, and those of a friend who is being visited. A lookup gives the first
/// match, or an empty Ref.
class UserRoomListData {
public:
    /// The rooms of one player.
    struct PlayerFloorState {
        /// Rooms between which the player can switch, one for each floor id.
        struct FloorData {
            int m_GroupID = 0;
            std::vector<Ref<UserRoomData>> m_State;

            /// Adds the room, or puts it in the place of the one with the same ids and gives that one.
            Ref<UserRoomData> CheckFloorState(const Ref<UserRoomData>& room);
        };

        int64_t m_PlayerID = -1;
        int64_t m_ActiveRoomMngID = -1;
        // Both in order of first arrival.
        std::vector<Ref<FloorData>> m_List;
        std::vector<Ref<UserRoomData>> m_RoomList;

        /// The group that holds the room.
        Ref<FloorData> GetFloorGroupData(int64_t roomMngID) const;
        bool SearchFloorData(int floorID) const;
        int GetRoomNum() const { return Count(m_RoomList); }
        Ref<UserRoomData> GetRoomData(int index) const { return m_RoomList.at(index); }
    };

    /// Enters a room under its player and group. A player's first room becomes the active one.
    void CheckEntryFloor(int64_t playerID, int groupID, const Ref<UserRoomData>& room);

    /// Enters many rooms of one player, each as CheckEntryFloor does, with GetRoomData's lookup among the rooms of all
    /// players, in time linear in the rooms: an answer may list thousands, and a search for each would cost the frame
    /// the square of the count. Nothing else may change the list while it is in use.
    class Entrant {
    public:
        Entrant(UserRoomListData& list, int64_t playerID);

        /// What GetRoomData would give.
        Ref<UserRoomData> GetRoomData(int64_t roomMngID) const;
        void CheckEntryFloor(int groupID, const Ref<UserRoomData>& room);

    private:
        /// Where a room stands: its player's place in the list, then its own in the player's rooms.
        using Rank = std::pair<size_t, size_t>;
        struct Group {
            Ref<PlayerFloorState::FloorData> floors;
            /// The places in `m_State` of each room id, in order.
            std::unordered_map<int64_t, std::vector<size_t>> byMngID;
        };

        PlayerFloorState& State();
        Group& GroupOf(int groupID);
        void Learn(const Ref<UserRoomData>& room, Rank rank);

        UserRoomListData& m_List;
        int64_t m_PlayerID;
        size_t m_PlayerPlace;
        std::unordered_map<int64_t, std::pair<Rank, Ref<UserRoomData>>> m_FirstByMngID;
        std::unordered_map<int, Group> m_Groups;
        /// The places in the player's `m_RoomList` of each room object.
        std::unordered_map<const UserRoomData*, std::vector<size_t>> m_Places;
    };
    void ChangePlayerFloorActive(int64_t playerID, int64_t roomMngID);
    void ReleasePlayerFloorList(int64_t playerID) { RemoveFirst(m_PlayerFloorList, GetPlayerRoomList(playerID)); }
    void ClearList() { m_PlayerFloorList.clear(); }

    Ref<PlayerFloorState> GetPlayerRoomList(int64_t playerID) const;
    /// Among the rooms of all players.
    Ref<UserRoomData> GetRoomData(int64_t roomMngID) const;
    int GetPlayerRoomListNum() const { return Count(m_PlayerFloorList); }
    Ref<PlayerFloorState> GetPlayerRoomListAt(int index) const { return m_PlayerFloorList.at(index); }
    /// Whether the rooms have yet to be fetched.
    bool IsSetUpActive() const { return m_PlayerFloorList.empty(); }

private:
    std::vector<Ref<PlayerFloorState>> m_PlayerFloorList;
};
