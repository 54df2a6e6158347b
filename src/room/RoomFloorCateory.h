#pragma once

#include "platform/core/Reflection.h"
#include "platform/core/Vector.h"

/// One floor of a room layout.
struct RoomFloorCateory {
    RECORD(RoomFloorCateory);

    enum class eCategory { Main, Sleep };

    int m_RoomID = 0;
    eCategory m_Type{};
    float m_PosX = 0;
    float m_PosY = 0;
    // The floor's size and the walls' height, in cells.
    int m_SizeX = 0;
    int m_SizeY = 0;
    int m_SizeZ = 0;
    Vector2 m_RoomOffset;
    Vector2 m_WallOffset;
};
