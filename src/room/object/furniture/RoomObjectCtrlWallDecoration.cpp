/*
 * Places a piece on one of the two walls of a floor, turns it to suit that wall and builds the
 * coloured marks for its area. Both SetGridPosition overloads end in PlaceOnWall, which turns a
 * wall cell into a position and takes the facing from CalcObjDir. CreateHitAreaModel makes one
 * mark for the wall area and, for a piece with depth, a second for the strip of floor; both are
 * mirrored to follow the facing. The second mark has its own material, so TintDepthMark colours it
 * after the base class has handled a change of selection.
 */
#include "room/object/furniture/RoomObjectCtrlWallDecoration.h"

#include "platform/render/Material.h"
#include "room/RoomUtility.h"
#include "room/builder/RoomBuilderBase.h"
#include "room/floor/IRoomFloorManager.h"
#include "room/grid/RoomDefine.h"
#include "room/object/RoomHitMark.h"

FIELDS(RoomObjectCtrlWallDecoration);

using CharacterDefine::eDir;

namespace {

constexpr int HIT_MARK_QUEUE = 3010;
constexpr int HIT_MARK_ORDER = 9990;
/// One wall cell is this high on the screen.
constexpr float WALL_CELL_HEIGHT = 0.5f;
const PropertyId COLOR_ID("_Color");

Vector3 At(Vector2 v) {
    return {v.x, v.y, 0};
}

} // namespace

IRoomFloorManager* RoomObjectCtrlWallDecoration::OwnFloor() const {
    return m_Builder ? m_Builder->GetFloorManager(m_FloorID) : nullptr;
}

eDir RoomObjectCtrlWallDecoration::CalcObjDir(int posx, int posy, const IRoomFloorManager& floor) const {
    const IVector3 size = floor.GetMoveSize();
    // With a floor of 10 by 8, cell (4, 9) gives L and (12, 3) gives R. Past both edges the larger
    // coordinate decides: (12, 9) gives R and (10, 12) gives L.
    if (posx < size.x) {
        return eDir::L;
    }
    if (posx > posy || posy < size.y) {
        return eDir::R;
    }
    // On the diagonal neither wall is favoured, so the piece keeps its facing and does not flip
    // while it is moved along there.
    return posx == posy ? m_Dir : eDir::L;
}

eDir RoomObjectCtrlWallDecoration::CalcObjDir(int posx, int posy) const {
    const auto* floor = OwnFloor();
    return floor ? CalcObjDir(posx, posy, *floor) : m_Dir;
}

void RoomObjectCtrlWallDecoration::PlaceOnWall(int fgridx, int fgridy, const IRoomFloorManager* floor) {
    // The block keeps the cell as given, not the clamped one, since the part beyond the floor size
    // holds the height on the wall.
    m_BlockData->SetPos(float(fgridx), float(fgridy));
    if (!floor) {
        return;
    }
    const IVector3 size = floor->GetMoveSize();
    // At least 1, because both sizes are divisors in the remainders below.
    const int SX = std::max(1, size.x);
    const int SY = std::max(1, size.y);
    const int gx = std::min(fgridx, SX);
    const int gy = std::min(fgridy, SY);
    const Vector2 tile = RoomUtility::GridToTilePos(float(gx), float(gy));
    // The remainder past the floor edge is the number of cells up the wall. On a 10 by 8 floor,
    // cell (12, 3) clamps to (10, 3) with height 12 % 10 = 2, so the piece sits 2 * 0.5 - 0.25 =
    // 0.75 above the tile position.
    const int height = fgridx >= SX && fgridy < SY ? fgridx % SX : fgridy % SY;
    if (m_OwnerTrs) {
        // The floor's offset is not added: the wall grid is placed from the floor root.
        m_OwnerTrs->SetLocalPosition({tile.x, tile.y - 0.25f + WALL_CELL_HEIGHT * float(height), 0});
    }
    const eDir dir = CalcObjDir(gx, gy, *floor);
    if (dir != m_Dir) {
        SetDir(dir);
        if (m_HitMarkObj) {
            m_HitMarkObj->SetLocalScale(dir == eDir::R ? Vector3(1, 1, 1) : Vector3(-1, 1, 1));
        }
    }
}

void RoomObjectCtrlWallDecoration::SetGridPosition(int fgridx, int fgridy, int) {
    PlaceOnWall(fgridx, fgridy, OwnFloor());
}

void RoomObjectCtrlWallDecoration::SetGridPosition(int fgridx, int fgridy, IRoomFloorManager& floorManager) {
    PlaceOnWall(fgridx, fgridy, &floorManager);
}

IVector2 RoomObjectCtrlWallDecoration::GetPosToSize(int fchkposx, int fchkposy) {
    // The two sizes change places on the R wall: a piece of 3 by 1 takes (1, 3) there and (3, 1)
    // on the L wall.
    return CalcObjDir(fchkposx, fchkposy) == eDir::R ? IVector2(m_DefaultSizeY, m_DefaultSizeX)
                                                     : IVector2(m_DefaultSizeX, m_DefaultSizeY);
}

bool RoomObjectCtrlWallDecoration::IsInRange(int gridX, int gridY, int fdir) {
    const auto* floor = OwnFloor();
    if (!floor) {
        return false;
    }
    const IVector3 size = floor->GetMoveSize();
    // Direction 1 asks about the R wall and 2 about the L wall. The piece's own coordinate
    // replaces the one that runs up the wall, so the base test decides only by the cell along the
    // wall; a height of any number of cells passes.
    if (fdir == 1) {
        return m_Dir == eDir::R && gridX >= size.x && RoomObjectModel::IsInRange(m_BlockData->PosX(), gridY, 1);
    }
    if (fdir == 2) {
        return m_Dir == eDir::L && gridY >= size.y && RoomObjectModel::IsInRange(gridX, m_BlockData->PosY(), 2);
    }
    return false;
}

void RoomObjectCtrlWallDecoration::CreateHitAreaModel(bool fhitcolor) {
    const Color color = fhitcolor ? RoomDefine::GRID_HIT_OK_COLOR : RoomDefine::GRID_HIT_NG_COLOR;
    const float W = float(m_DefaultSizeX);
    const float H = float(m_DefaultSizeY);
    // The colour counts only when a mark is made; a later call leaves an existing mark as it is.
    if (!m_HitMarkObj) {
        m_HitMarkMtl = RoomHitMark::MakeMarkMaterial(color, HIT_MARK_QUEUE);
        // A slanted wall area, half a unit sideways and a quarter up per cell of width. A piece of
        // 2 by 3 has the corners (0, 0), (-1, 0.5), (-1, 2) and (0, 1.5).
        m_HitMarkObj = RoomHitMark::MakeMarkNode(
            "HitMarkObj",
            {{0, 0, 0}, {-0.5f * W, 0.25f * W, 0}, {-0.5f * W, 0.25f * W + 0.5f * H, 0}, {0, 0.5f * H, 0}},
            {0, 1, 2, 0, 2, 3}, m_HitMarkMtl, HIT_MARK_ORDER);
        // Lifted at once: a piece on the wall neither hops nor bounces.
        if (m_Obj) {
            m_Obj->SetLocalPosition({0, 0.1f, 0});
        }
        m_HitMarkObj->SetLocalScale(m_Dir == eDir::R ? Vector3(1, 1, 1) : Vector3(-1, 1, 1));
        m_HitMarkObj->SetParent(GetNode(), Keep::Local);
    }
    if (IsHasDepth() && !m_DepthHitMarkObj) {
        const float d = float(GetDepth());
        m_DepthHitMarkMtl = RoomHitMark::MakeMarkMaterial(color, HIT_MARK_QUEUE);
        m_DepthHitMarkObj = RoomHitMark::MakeMarkNode("DepthHitMarkObj",
                                                      {{0, 0, 0},
                                                       At(RoomUtility::GetBlockSize(W, 0)),
                                                       At(RoomUtility::GetBlockSize(W, -d)),
                                                       At(RoomUtility::GetBlockSize(0, -d))},
                                                      {0, 1, 2, 0, 2, 3}, m_DepthHitMarkMtl, HIT_MARK_ORDER);
        // The strip is mirrored for R and the wall mark for L, so the signs here are the reverse
        // of those above.
        m_DepthHitMarkObj->SetLocalScale(m_Dir == eDir::R ? Vector3(-1, 1, 1) : Vector3(1, 1, 1));
        m_DepthHitMarkObj->SetParent(GetNode(), Keep::Local);
    }
}

void RoomObjectCtrlWallDecoration::DestroyHitAreaModel() {
    // The wall mark stands for both: CreateHitAreaModel makes it before it comes to the depth
    // mark.
    if (!m_HitMarkObj) {
        return;
    }
    m_HitMarkObj->Destroy();
    m_HitMarkObj = {};
    m_HitMarkMtl = {};
    if (m_DepthHitMarkObj) {
        m_DepthHitMarkObj->Destroy();
    }
    m_DepthHitMarkObj = {};
    m_DepthHitMarkMtl = {};
    // Takes back the lift of 0.1 given when the mark was made.
    if (m_Obj) {
        m_Obj->SetLocalPosition({});
    }
}

void RoomObjectCtrlWallDecoration::UpDirToScale() {
    // The base goes first, so the mark copies the scale the model has after the update.
    RoomObjectModel::UpDirToScale();
    if (m_DepthHitMarkObj && m_Obj) {
        m_DepthHitMarkObj->SetLocalScale(m_Obj->LocalScale());
    }
}

void RoomObjectCtrlWallDecoration::UpDirToModelSwap() {
    RoomObjectModel::UpDirToModelSwap();
    if (m_DepthHitMarkObj) {
        m_DepthHitMarkObj->SetLocalScale(m_Dir == eDir::R ? Vector3(-1, 1, 1) : Vector3(1, 1, 1));
    }
}

void RoomObjectCtrlWallDecoration::TintDepthMark() {
    if (!m_DepthHitMarkMtl) {
        return;
    }
    // Any other mode leaves the mark in its present colour.
    if (m_SelectingMode == 1) {
        m_DepthHitMarkMtl->SetColor(COLOR_ID, RoomDefine::GRID_HIT_OK_COLOR);
    } else if (m_SelectingMode == 2) {
        m_DepthHitMarkMtl->SetColor(COLOR_ID, RoomDefine::GRID_HIT_NG_COLOR);
    }
}

void RoomObjectCtrlWallDecoration::SelectingEnableOn() {
    // TintDepthMark reads m_SelectingMode, so it has to follow the base call.
    RoomObjectModel::SelectingEnableOn();
    TintDepthMark();
}

void RoomObjectCtrlWallDecoration::SelectingDisableOn() {
    RoomObjectModel::SelectingDisableOn();
    TintDepthMark();
}
