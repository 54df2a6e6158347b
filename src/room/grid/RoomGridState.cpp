/*
 * Keeps two maps of a floor side by side: a status for each cell, which the random walk target
 * reads, and group bits, which the placement tests read. A stamp goes through Clamp and then
 * writes both maps, or the bits alone, so the two can differ. SetUp has to come first; until then
 * stamps do nothing and the placement tests answer that everything is taken.
 */
#include "room/grid/RoomGridState.h"

#include "platform/core/Random.h"
#include "room/grid/RoomDefine.h"

void RoomGridState::SetUp(int fgridx, int fgridy, int fgridz) {
    m_SizeX = fgridx;
    m_SizeY = fgridy;
    m_SizeZ = fgridz;
    // A 6 by 5 floor with height 3 gets 9 by 8 cells. The floor of zero matters because a negative
    // count would become a huge vector size.
    const int w = std::max(0, fgridx + fgridz);
    const int h = std::max(0, fgridy + fgridz);
    m_GridStatus.assign(w, std::vector<int>(h, RoomDefine::GRID_STATUS_EMPTY));
    m_GroupStatus.assign(w, std::vector<uint8_t>(h, 0));
    m_MoveFreeSpaceNum = fgridx * fgridy;
}

void RoomGridState::Destroy() {
    m_GridStatus.clear();
}

// The end is counted from the moved start and then cut at the edge. On a grid 9 wide, x -1 with
// size 2 covers cells 0 and 1, while x 8 with size 2 covers cell 8 alone.
RoomGridState::Span RoomGridState::Clamp(int gridX, int gridY, int sizeX, int sizeY) const {
    const int w = m_SizeX + m_SizeZ;
    const int h = m_SizeY + m_SizeZ;
    const int x = std::clamp(gridX, 0, std::max(0, w - 1));
    const int y = std::clamp(gridY, 0, std::max(0, h - 1));
    return {x, y, std::min(x + sizeX, w), std::min(y + sizeY, h)};
}

void RoomGridState::StampGroups(const Span& span, int status, uint8_t fgroupkey) {
    for (int x = span.x; x < span.endX; ++x) {
        for (int y = span.y; y < span.endY; ++y) {
            auto& group = m_GroupStatus[x][y];
            // Taking sets the given bits and any other status clears them; the bits of other
            // groups stay. Clearing key 1 from 3 leaves 2.
            group = status == RoomDefine::GRID_STATUS_ANY ? uint8_t(group | fgroupkey) : uint8_t(group & ~fgroupkey);
        }
    }
}

void RoomGridState::SetGridStatus(int gridX, int gridY, int sizeX, int sizeY, int status, uint8_t fgroupkey) {
    if (m_GroupStatus.empty()) {
        return;
    }
    const auto span = Clamp(gridX, gridY, sizeX, sizeY);
    for (int x = span.x; x < span.endX; ++x) {
        for (int y = span.y; y < span.endY; ++y) {
            m_GridStatus[x][y] = status;
        }
    }
    StampGroups(span, status, fgroupkey);
    if (span.x < m_SizeX && span.y < m_SizeY) {
        const int area = std::max(0, span.endX - span.x) * std::max(0, span.endY - span.y);
        m_MoveFreeSpaceNum += status == RoomDefine::GRID_STATUS_EMPTY ? area : -area;
    }
}

void RoomGridState::SetGridGroup(int gridX, int gridY, int sizeX, int sizeY, int status, uint8_t fgroupkey) {
    if (!m_GroupStatus.empty()) {
        StampGroups(Clamp(gridX, gridY, sizeX, sizeY), status, fgroupkey);
    }
}

bool RoomGridState::IsAnyGridStatus(int gridX, int gridY, int sizeX, int sizeY, eRoomObjectCategory fobjcategory,
                                    uint8_t fobjgroup) const {
    if (m_GroupStatus.empty()) {
        return true;
    }
    const auto span = Clamp(gridX, gridY, sizeX, sizeY);
    const bool wall = fobjcategory == eRoomObjectCategory::WallDecoration;
    const int limitX = wall ? m_SizeX + m_SizeZ : m_SizeX;
    const int limitY = wall ? m_SizeY + m_SizeZ : m_SizeY;
    // Counted from the full size, not from the cut span, so a piece that sticks out is refused
    // instead of being tested on the part that fits. With SizeX 6 and SizeZ 3, size 2 at x 5 ends
    // at 7: too far for a floor piece, but within the wall limit of 9. The check also keeps the
    // loops below inside the map.
    const int endX = span.x + sizeX;
    const int endY = span.y + sizeY;
    if (endX > limitX || endY > limitY) {
        return true;
    }
    for (int x = span.x; x < endX; ++x) {
        for (int y = span.y; y < endY; ++y) {
            // Only the bits asked for count, so pieces of different groups can share a cell.
            if (m_GroupStatus[x][y] & fobjgroup) {
                return true;
            }
        }
    }
    return false;
}

bool RoomGridState::IsAnyGridStatus(int gridX, int gridY) const {
    if (m_GroupStatus.empty()) {
        return true;
    }
    const auto span = Clamp(gridX, gridY, 1, 1);
    return span.x >= m_SizeX || span.y >= m_SizeY || (m_GroupStatus[span.x][span.y] & RoomDefine::HitGroupKeyBase);
}

Vector2 RoomGridState::CalcFreeMovePoint() const {
    if (m_SizeX < 1 || m_SizeY < 1 || m_GridStatus.empty()) {
        return {};
    }
    const int a = Random::Range(0, m_SizeX);
    const int b = Random::Range(0, m_SizeY);
    // Searches one row from column a to the right edge, then leftwards from a - 1. With width 5
    // and a = 3 the order is 3, 4, 2, 1, 0.
    const auto row = [&](int y) -> std::optional<Vector2> {
        for (int x = a; x < m_SizeX; ++x) {
            if (m_GridStatus[x][y] == RoomDefine::GRID_STATUS_EMPTY) {
                return Vector2(float(x), float(y));
            }
        }
        for (int x = a - 1; x >= 0; --x) {
            if (m_GridStatus[x][y] == RoomDefine::GRID_STATUS_EMPTY) {
                return Vector2(float(x), float(y));
            }
        }
        return std::nullopt;
    };
    // Rows follow the same pattern around b, so the whole floor is tried before giving up.
    for (int y = b; y < m_SizeY; ++y) {
        if (auto cell = row(y)) {
            return *cell;
        }
    }
    for (int y = b - 1; y >= 0; --y) {
        if (auto cell = row(y)) {
            return *cell;
        }
    }
    return {};
}

Vector2 RoomGridState::GetNearistEmptyGridPos(Vector2 baseGridPos) const {
    if (m_SizeX < 1 || m_GroupStatus.empty()) {
        return baseGridPos;
    }
    std::optional<Vector2> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (int x = 0; x < m_SizeX; ++x) {
        for (int y = 0; y < m_SizeY; ++y) {
            if (m_GroupStatus[x][y] & RoomDefine::HitGroupKeyBase) {
                continue;
            }
            const Vector2 cell{float(x), float(y)};
            const float distance = Distance(baseGridPos, cell);
            // A cell at the same distance replaces the earlier one on a draw of 50 or less, so the
            // scan order does not always decide a tie.
            if (distance < bestDistance || (distance == bestDistance && Random::Range(0.0f, 100.0f) <= 50.0f)) {
                bestDistance = distance;
                best = cell;
            }
        }
    }
    // With every floor cell taken, the caller gets its own position back.
    return best.value_or(baseGridPos);
}
