/*
 * Gives the rest of the room code access to per-floor grids, floor managers and the objects on
 * them, and turns screen points into grid cells. GetGridStatus and GetFloorManager answer null for
 * a floor number outside their lists, so the methods built on them test for null instead of
 * checking ranges. GetFloorPoint prefers a ray against the floor tiles and falls back on a line
 * crossing when no tile is hit. LateUpdate calls the virtual SortRoom, so a derived builder
 * supplies the drawing order.
 */
#include "room/builder/RoomBuilderBase.h"

#include "platform/collision/Collider.h"
#include "platform/collision/Collision.h"
#include "platform/render/Camera.h"
#include "room/camera/RoomGameCamera.h"
#include "room/floor/IRoomFloorManager.h"
#include "room/grid/RoomGridState.h"
#include "room/grid/RoomHitObject.h"
#include "room/object/IRoomObjectControll.h"

FIELDS(RoomBuilderBase, m_RoomCamera, m_RoomPickMatchTemplate, m_CharaHudObject);

RoomBuilderBase::RoomBuilderBase() = default;
RoomBuilderBase::~RoomBuilderBase() = default;

void RoomBuilderBase::OnCreate() {
    m_Node = GetNode();
}

void RoomBuilderBase::LateUpdate() {
    SortRoom();
}

void RoomBuilderBase::SetFlgPlayScriptSound(int id, bool flg) {
    // The flags live in a fixed array, so an id outside it is dropped silently.
    if (id >= 0 && id < ToInt(ePlayScriptSoundId::Max)) {
        m_flgPlayScriptSounds[id] = flg;
    }
}

RoomGridState* RoomBuilderBase::GetGridStatus(int floorNo) const {
    return floorNo >= 0 && floorNo < int(m_GridStatus.size()) ? m_GridStatus[floorNo].get() : nullptr;
}

IRoomFloorManager* RoomBuilderBase::GetFloorManager(int findex) const {
    return findex >= 0 && findex < int(m_FloorObject.size()) ? m_FloorObject[findex].get() : nullptr;
}

int RoomBuilderBase::GetActiveObjectNum(int floorId) const {
    const auto* floor = GetFloorManager(floorId);
    return floor ? floor->GetObjectListNum() : 0;
}

Handle<IRoomObjectControll> RoomBuilderBase::GetActiveObjectAt(int floorId, int index) const {
    const auto* floor = GetFloorManager(floorId);
    return floor ? floor->GetObject(index) : Handle<IRoomObjectControll>();
}

void RoomBuilderBase::AttachSortObject(const Handle<IRoomObjectControll>& obj, int compkey, bool isChara) {
    if (auto* floor = obj ? GetFloorManager(obj->FloorID()) : nullptr) {
        floor->AttachSortObject(obj, compkey, isChara);
    }
}

void RoomBuilderBase::DetachSortObject(const IRoomObjectControll& obj) {
    if (auto* floor = GetFloorManager(obj.FloorID())) {
        floor->DetachObject(&obj);
    }
}

bool RoomBuilderBase::CheckObjectOnGrid(int gridX, int gridY, int floorID) const {
    const auto* grid = GetGridStatus(floorID);
    // A floor without a grid answers true, like a taken cell, so a caller looking for room never
    // picks it.
    return !grid || grid->IsAnyGridStatus(gridX, gridY);
}

IVector3 RoomBuilderBase::GetHitGridInfo(const Handle<Collider>& col) {
    const auto hit = col ? col->GetComponent<RoomHitObject>() : Handle<RoomHitObject>();
    return hit ? IVector3(hit->m_GridX, hit->m_GridY, hit->m_CategoryID) : IVector3(-1, -1, -1);
}

bool RoomBuilderBase::GetSelectObjToFloorCrossPoint(IVector3& out, Vector3 objpos, Vector3 pos,
                                                    eEditObject objtype) const {
    // The crossing is worked out on floor 0 with z flattened to 0, whatever floor the caller has
    // in mind.
    const auto* floor = GetFloorManager(0);
    return floor &&
           floor->CheckCrossLine(out, {objpos.x, objpos.y, 0}, {pos.x, pos.y, 0}, objtype == eEditObject::Wall);
}

bool RoomBuilderBase::GetFloorPoint(IVector3& out, Vector2 ftouchpos, Vector3 fobjpos, int floorid,
                                    eEditObject fobjtype) const {
    if (!m_Camera) {
        return false;
    }
    const Ray ray = m_Camera->ScreenPointToRay(ftouchpos);
    if (const auto hit = Collision::Raycast(ray, LayerMask::Of("OneFloor"))) {
        const IVector3 cell = GetHitGridInfo(hit->collider);
        // A tile of another floor kind fails at once; the line crossing below is tried only when
        // the ray hits no tile.
        if (cell.z != floorid) {
            return false;
        }
        out = {cell.x, cell.y, floorid};
        return true;
    }
    IVector3 cross;
    if (!GetSelectObjToFloorCrossPoint(cross, fobjpos, ray.origin, fobjtype)) {
        return false;
    }
    const auto* grid = GetGridStatus(floorid);
    const int sizeX = grid ? grid->SizeX() : 1;
    const int sizeY = grid ? grid->SizeY() : 1;
    // With SizeX 10, a crossing at x = 12 becomes 9 and one at -3 becomes 0. The inner max keeps
    // the upper bound at 0 or more, because std::clamp requires the low bound not to exceed the
    // high one.
    out = {std::clamp(cross.x, 0, std::max(0, sizeX - 1)), std::clamp(cross.y, 0, std::max(0, sizeY - 1)), 0};
    return true;
}

void RoomBuilderBase::SetCameraToDebugMode(bool fmode) {
    if (m_RoomCamera) {
        m_RoomCamera->SetIsControllable(!fmode);
    }
}
