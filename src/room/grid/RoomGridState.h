#pragma once

#include "engine/core/IVector.h"
#include "platform/core/Vector.h"
#include "room/RoomEnums.h"

/// Which cells of one floor are taken. The floor proper is x < SizeX, y < SizeY; the cells beyond it, up to the wall
/// height, are the places of wall decorations.
class RoomGridState {
public:
    void SetUp(int fgridx, int fgridy, int fgridz);
    void Destroy();

    /// Status by [x][y]: 1 free, -1 taken, anything else as written. The characters' path finder walks it.
    const std::vector<std::vector<int>>& GetGridMap() const { return m_GridStatus; }
    int GetGroup(int x, int y) const { return m_GroupStatus.at(x).at(y); }

    /// Stamps a rectangle. A start outside the grid is moved in, not cut.
    void SetGridStatus(int gridX, int gridY, int sizeX, int sizeY, int status, uint8_t fgroupkey);
    /// The same, on the group bits alone.
    void SetGridGroup(int gridX, int gridY, int sizeX, int sizeY, int status, uint8_t fgroupkey);
    /// True when the rectangle cannot take a piece of that group.
    bool IsAnyGridStatus(int gridX, int gridY, int sizeX, int sizeY, eRoomObjectCategory fobjcategory,
                         uint8_t fobjgroup) const;
    /// True when the cell is off the floor or taken by a standing piece.
    bool IsAnyGridStatus(int gridX, int gridY) const;
    /// A free floor cell from a random start, or (0, 0) when none is free.
    Vector2 CalcFreeMovePoint() const;
    Vector2 GetNearistEmptyGridPos(Vector2 baseGridPos) const;

    int SizeX() const { return m_SizeX; }
    int SizeY() const { return m_SizeY; }
    int SizeZ() const { return m_SizeZ; }
    /// Follows the stamps that start on the floor proper, not the cells.
    int m_MoveFreeSpaceNum = 0;

private:
    struct Span {
        int x, y, endX, endY;
    };
    Span Clamp(int gridX, int gridY, int sizeX, int sizeY) const;
    void StampGroups(const Span& span, int status, uint8_t fgroupkey);

    std::vector<std::vector<int>> m_GridStatus;
    std::vector<std::vector<uint8_t>> m_GroupStatus;
    int m_SizeX = 0;
    int m_SizeY = 0;
    int m_SizeZ = 0;
};
