#pragma once

#include "character/CharacterDefine.h"
#include "platform/core/Property.h"

/// One room of the player or of a visited friend, with its furniture.
class UserRoomData {
public:
    static constexpr int Version = 0;

    struct PlacementData {
        RECORD(PlacementData);
        /// The room number of the floor, the wall and the background, which belong to the whole room.
        static constexpr int ROOM_WIDE = -1;

        int m_X = 0;
        int m_Y = 0;
        CharacterDefine::eDir m_Dir{};
        int64_t m_ManageID = -1;
        /// 0 is the main floor, 1 the sleep floor.
        int m_RoomNo = 0;
        /// The access key.
        int m_ObjectID = 0;
    };

    /// -1 until the server has numbered a room that was built on the device.
    PROPERTY(int64_t, MngID, -1);
    /// Selects the layout.
    PROPERTY(int, FloorID, -1);
    PROPERTY(int64_t, PlayerID);

    /// In the order in which they were added, which is the order in which they are sent.
    const std::vector<Ref<PlacementData>>& Placements() const { return m_Placements; }
    int GetPlacementNum() const { return Count(m_Placements); }
    Ref<PlacementData> GetPlacementAt(int index) const { return m_Placements.at(index); }
    Ref<PlacementData> GetPlacementManageID(int64_t manageID) const;
    Ref<PlacementData> GetPlacement(int x, int y, int roomNo) const;

    void AddPlacement(Ref<PlacementData> placement) { m_Placements.push_back(std::move(placement)); }
    void RemovePlacement(int64_t manageID) { RemoveFirst(m_Placements, GetPlacementManageID(manageID)); }
    void ClearPlacements() { m_Placements.clear(); }

private:
    std::vector<Ref<PlacementData>> m_Placements;
};
