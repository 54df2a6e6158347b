/*
 * Carries a room piece through an edit: selecting, dragging or tapping it to a cell, then placing,
 * cancelling, putting away or selling it. RequestEditMode frees the cells of a piece already in
 * the room and picks the tile layer for touches, UpdateEdit turns touches into cells, and
 * MoveSelectingObj clamps them and marks whether the piece fits. Placing or cancelling stamps the
 * cells again. A new piece waits in m_NewPlacementRoomObj until UpdatePendingObject finds it ready
 * and makes it the selected one. A manage ID of -1 marks a dummy, a piece with no owned item
 * behind it yet.
 */
#include "assets/sound/SoundIds.h"
#include "assets/sound/SoundManager.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "goals/mission/MissionDefine.h"
#include "goals/mission/MissionManager.h"
#include "platform/collision/Collision.h"
#include "platform/render/Camera.h"
#include "room/RoomUtility.h"
#include "room/UserRoomData.h"
#include "room/UserRoomObjectData.h"
#include "room/UserRoomUtil.h"
#include "room/builder/RoomBuilder.h"

#include "platform/core/Log.h"
#include "room/chara/IRoomCharaManager.h"
#include "room/floor/IRoomFloorManager.h"
#include "room/grid/RoomDefine.h"
#include "room/grid/RoomGridState.h"
#include "room/grid/RoomHitConnect.h"
#include "room/object/furniture/RoomObjectCtrlWallDecoration.h"
#include "room/scene/IRoomScene.h"
#include "room/scene/IRoomServices.h"
#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomObjectListUtil.h"
#include "system/GameSystem.h"
#include "system/InputTouch.h"
#include "ui/framework/UIUtility.h"

using CharacterDefine::eDir;
using C = eRoomObjectCategory;

namespace {

constexpr int MAIN_FLOOR = RoomDefine::FLOOR_MAIN_NO;

std::optional<RayHit> Cast(const Handle<Camera>& camera, Vector2 point, LayerMask mask) {
    // RequestEditMode leaves the mask empty for kinds without a tile layer, and such a mask counts
    // as a miss here.
    if (!camera || mask.bits == 0) {
        return std::nullopt;
    }
    return Collision::Raycast(camera->ScreenPointToRay(point), mask);
}

Ref<UserRoomObjectData> OwnedOf(const IRoomObjectControll& obj) {
    return UserRoomUtil::GetUserRoomObjData(obj.ObjCategory(), obj.ObjID());
}

void GiveBack(const IRoomObjectControll& obj) {
    // A dummy holds no link to an owned item, so there is nothing to return.
    if (obj.ManageID() == -1) {
        return;
    }
    if (const auto owned = OwnedOf(obj)) {
        owned->SetFreeLinkMngID(obj.ManageID());
    }
}

} // namespace

// No coordinates are passed: the piece stamps from its own state, so its direction and grid
// position must be set before this call.
void RoomBuilder::StampObject(IRoomObjectControll& obj, int state) {
    if (auto* grid = GetGridStatus(obj.FloorID())) {
        obj.UpGridState(*grid, state);
    }
}

void RoomBuilder::ShowGrid(eEditObject kind, bool view) {
    if (auto* floor = GetFloorManager(MAIN_FLOOR)) {
        floor->SetGridView(kind, view);
    }
}

// Tests the footprint the piece would have at x, y without moving it. A floor without a grid never
// accepts a piece.
bool RoomBuilder::CanPlace(IRoomObjectControll& obj, int x, int y, int floor) const {
    const auto* grid = GetGridStatus(floor);
    if (!grid) {
        return false;
    }
    IVector2 size = obj.GetPosToSize(x, y);
    const int d = obj.GetDepth();
    // Depth widens the tested rectangle towards lower coordinates, along x for a piece facing R
    // and along y otherwise. A piece facing R at x = 5 with width 2 and depth 1 is tested from x =
    // 4 with width 3, so the cells it already covered are still included.
    if (d > 0) {
        if (obj.GetDir() == eDir::R) {
            size.x += d;
            x -= d;
        } else {
            size.y += d;
            y -= d;
        }
    }
    return !grid->IsAnyGridStatus(x, y, size.x, size.y, obj.ObjCategory(), obj.ObjGroupKey());
}

void RoomBuilder::RequestEditMode(bool isEditNew) {
    // Main_EditRetry is accepted too, since RequestPlacement leaves that mode behind when another
    // piece of the same kind is to follow.
    if ((m_Mode != eMode::Main && m_Mode != eMode::Main_EditRetry) || !m_SelectingObj) {
        return;
    }
    IRoomObjectControll& obj = *m_SelectingObj;
    // The kind is remembered because RequestPlacement and RequestCancelEditMode read it to hide
    // the same grid again.
    m_SelectCategory.m_State = EditClassOf(obj, MAIN_FLOOR, &m_SelectCategory.m_MenuType);
    ShowGrid(m_SelectCategory.m_State, true);
    obj.AbortLinkEventObj();
    ChangeStep(eMode::Main_Edit);
    m_IsEditNew = isEditNew;
    const int x = obj.BlockData()->PosX();
    const int y = obj.BlockData()->PosY();
    obj.SetGridPosition(x, y, MAIN_FLOOR);
    // A piece already in the room must leave its cells before CanPlace runs below, or they could
    // count as taken by the piece itself. A new piece has stamped nothing yet, and clearing here
    // could wipe the cells of whatever it appeared over.
    if (!isEditNew) {
        StampObject(obj, RoomDefine::GRID_STATUS_EMPTY);
    }
    obj.CreateHitAreaModel(CanPlace(obj, x, y, MAIN_FLOOR));
    if (obj.IsHasDepth()) {
        ShowGrid(eEditObject::Floor, true);
    }
    m_IsDragging = false;
    RoomUtility::IsPlacementObject(m_EditObjState, obj.ObjCategory(), obj.FloorID());
    // The mask keeps the drag and tap rays on the tiles that suit the piece. With the empty mask
    // every Cast misses, so taps do nothing and a drag relies on the line crossing alone.
    switch (m_EditObjState.m_State) {
    case eEditObject::Wall: m_EditMaskLayer = LayerMask::Of("OneWall"); break;
    case eEditObject::Floor:
    case eEditObject::Msgboard: m_EditMaskLayer = LayerMask::Of("OneFloor"); break;
    default: m_EditMaskLayer = {}; break;
    }
}

void RoomBuilder::RequestFlip() {
    if (m_Mode != eMode::Main_Edit || !m_SelectingObj) {
        return;
    }
    IRoomObjectControll& obj = *m_SelectingObj;
    if (RoomObjectListUtil::GetObjectParam(obj.ObjCategory(), obj.ObjID()).m_nonReverce != 0) {
        return;
    }
    obj.FlipDir();
    const eEditObject kind = obj.ObjCategory() == C::WallDecoration ? eEditObject::Wall : eEditObject::Floor;
    // Moving the piece to its own cell reruns the clamping and the fit test, as the footprint may
    // differ in the new direction.
    MoveSelectingObj(obj, obj.BlockData()->PosX(), obj.BlockData()->PosY(), MAIN_FLOOR, kind);
}

// Moves the piece to the nearest allowed cell and marks it as fitting or blocked. A blocked cell
// does not stop the move; only the mark and the callback differ. The grid is not stamped here, so
// it can be called repeatedly during a drag.
void RoomBuilder::MoveSelectingObj(IRoomObjectControll& obj, int x, int y, int floor, eEditObject kind) {
    const auto* manager = GetFloorManager(floor);
    if (!manager) {
        return;
    }
    IVector4 rect;
    IVector2 area;
    manager->GetMoveArea(rect, area, kind == eEditObject::Wall);
    const IVector3 size = manager->GetMoveSize();
    const int X = size.x;
    const int Y = size.y;
    const int Z = size.z;
    const IVector2 foot = obj.GetPosToSize(x, y);
    int nx = 0;
    int ny = 0;
    eDir facing = obj.GetDir();
    // For a wall piece the limits depend on which wall the requested cell belongs to, so the
    // facing is worked out from that cell and not from the current direction.
    if (const auto* wall = dynamic_cast<const RoomObjectCtrlWallDecoration*>(&obj)) {
        facing = wall->CalcObjDir(x, y, *manager);
    }
    // Wall cells continue the floor's coordinates: one wall takes x from X to X + Z, the other
    // takes y from Y to Y + Z. With X = 10, Z = 4 and a footprint 2 wide, x = 13 would end at 15,
    // past 14, and becomes 12, while x = 8 becomes 10.
    if (kind == eEditObject::Wall && facing == eDir::R) {
        nx = x + foot.x > X + Z ? X + Z - foot.x : std::max(x, X);
        ny = y + foot.y > Y ? Y - foot.y : std::max(y, 0);
    } else if (kind == eEditObject::Wall) {
        nx = x + foot.x > X ? X - foot.x : std::max(x, 0);
        ny = y + foot.y > Y + Z ? Y + Z - foot.y : std::max(y, Y);
    } else {
        nx = x + foot.x > X ? X - foot.x : std::max(x, 0);
        ny = y + foot.y > Y ? Y - foot.y : std::max(y, 0);
    }
    // Must come before SetGridPosition, which overwrites the old cell. A finger held still repeats
    // the same cell, and this test keeps the step sound from repeating with it.
    if (nx != obj.BlockData()->PosX() || ny != obj.BlockData()->PosY()) {
        if (const auto system = GameSystem::Inst(); system && system->SoundMng()) {
            system->SoundMng()->PlaySE(eSoundSeListDB::ROOM_ACT_WALK);
        }
    }
    obj.SetGridPosition(nx, ny, floor);
    if (CanPlace(obj, nx, ny, floor)) {
        obj.SetSeleting(true, false);
        OnSelectingObjectCanPlacement();
    } else {
        obj.SetSeleting(true, true);
        OnSelectingObjectCanNotPlacement();
    }
}

void RoomBuilder::UpdateEdit() {
    // Runs in event mode as well, which holds back only the touch handling below.
    if (m_SelectingObj && m_SelectingObj->ObjCategory() != C::WallDecoration) {
        m_SelectingObj->UpdateDir();
    }
    if (m_EventMode || !m_SelectingObj) {
        return;
    }
    if (m_IsDragging) {
        UpdateEditDrag();
        return;
    }
    const auto& input = InputTouch::Inst();
    if (!input || !input->IsAvailable(0)) {
        return;
    }
    const TouchPhase phase = input->GetInfo(0).m_TouchPhase;
    if (phase == TouchPhase::Began) {
        UpdateEditTouchBegan();
    } else if ((phase == TouchPhase::Ended || phase == TouchPhase::Canceled) && m_IsEditingTouchGrid) {
        UpdateEditTap();
    }
}

// Follows the finger while a drag lasts. UpdateEdit calls it only with a selected piece, which is
// why m_SelectingObj is used without a test.
void RoomBuilder::UpdateEditDrag() {
    const auto& input = InputTouch::Inst();
    const TOUCH_INFO touch = input ? input->GetInfo(0) : TOUCH_INFO();
    IRoomObjectControll& obj = *m_SelectingObj;
    const eEditObject kind = m_EditObjState.m_State;
    // A lost touch, or a phase other than moving or resting, ends the drag. The piece stays on the
    // last cell it was given.
    if (!input || !touch.m_bAvailable ||
        (touch.m_TouchPhase != TouchPhase::Moved && touch.m_TouchPhase != TouchPhase::Stationary)) {
        m_IsDragging = false;
        OnObjectDragEnd();
        return;
    }
    if (const auto hit = Cast(m_Camera, touch.m_RawPos, m_EditMaskLayer)) {
        const IVector3 cell = GetHitGridInfo(hit->collider);
        // A tile of another floor kind leaves the piece where it is, and the return below also
        // skips the line crossing.
        if (cell.z == m_EditingTouchFloor) {
            MoveSelectingObj(obj, cell.x, cell.y, MAIN_FLOOR, kind);
        }
        return;
    }
    // With no tile under the finger, the crossing still gives a cell, possibly outside the room,
    // and MoveSelectingObj pulls it back to the edge.
    IVector3 cell;
    if (m_Camera && GetSelectObjToFloorCrossPoint(cell, obj.GetNode()->Position(),
                                                  m_Camera->ScreenPointToRay(touch.m_RawPos).origin, kind)) {
        MoveSelectingObj(obj, cell.x, cell.y, MAIN_FLOOR, kind);
    }
}

// Decides whether the touch starts a drag or may become a tap. Touching the selected piece starts
// a drag; otherwise the tile touched is remembered for UpdateEditTap.
void RoomBuilder::UpdateEditTouchBegan() {
    const TOUCH_INFO touch = InputTouch::Inst()->GetInfo(0);
    if (UIUtility::CheckPointOverUI(touch.m_StartPos)) {
        return;
    }
    if (m_Camera) {
        for (const auto& hit :
             Collision::RaycastAll(m_Camera->ScreenPointToRay(touch.m_StartPos), LayerMask::Of("RoomObject"))) {
            const auto link = hit.node->GetComponent<RoomHitConnect>();
            // Colliders that lead to no room piece are passed over and do not end the search.
            if (!link || !link->m_Link) {
                continue;
            }
            const eEditObject kind = EditClassOf(*link->m_Link, link->m_Link->FloorID());
            if (kind != eEditObject::Non && kind != eEditObject::Chara && link->m_Link.Get() == m_SelectingObj.Get()) {
                m_IsDragging = true;
                m_EditingTouchFloor = m_SelectingObj->FloorID();
                OnObjectDragStart();
                return;
            }
            // The first linked piece decides: if it is not the selected one, later hits are
            // ignored and the touch is treated as a possible tap.
            break;
        }
    }
    if (const auto hit = Cast(m_Camera, touch.m_StartPos, m_EditMaskLayer)) {
        const IVector3 cell = GetHitGridInfo(hit->collider);
        if (cell.z == m_SelectingObj->FloorID()) {
            m_EditingTouchGridX = cell.x;
            m_EditingTouchGridY = cell.y;
            m_EditingTouchFloor = cell.z;
            m_IsEditingTouchGrid = true;
        }
    }
}

void RoomBuilder::UpdateEditTap() {
    // Cleared before the test, so the remembered tile serves one touch only, whether or not the
    // tap succeeds.
    m_IsEditingTouchGrid = false;
    const TOUCH_INFO touch = InputTouch::Inst()->GetInfo(0);
    // Only a tap moves the piece: a touch that panned the camera meanwhile ends elsewhere.
    if (const auto hit = Cast(m_Camera, touch.m_CurrentPos, m_EditMaskLayer)) {
        const IVector3 cell = GetHitGridInfo(hit->collider);
        if (cell.x == m_EditingTouchGridX && cell.y == m_EditingTouchGridY && cell.z == m_EditingTouchFloor) {
            MoveSelectingObj(*m_SelectingObj, cell.x, cell.y, MAIN_FLOOR, m_EditObjState.m_State);
        }
    }
}

// Returns true as long as a new piece is pending, including the call that hands it over to
// editing, and false when there is none.
bool RoomBuilder::UpdatePendingObject() {
    if (!m_NewPlacementRoomObj) {
        return false;
    }
    IRoomObjectControll& obj = *m_NewPlacementRoomObj;
    // A piece being destroyed stays in the handle until its teardown reports completion; only then
    // is it removed and the slot freed for the next request.
    if (obj.IsPreparing() || obj.IsDestoryProc()) {
        if (obj.IsDestoryProc() && obj.CheckWithProcDestory()) {
            RemoveObject(m_NewPlacementRoomObj);
            m_NewPlacementRoomObj = {};
        }
        return true;
    }
    if (!obj.IsAvailable()) {
        return true;
    }
    // The order matters: RequestEditMode returns early without a selected piece, and it reads the
    // cell that MoveSelectingObj has just clamped.
    m_SelectingObj = m_NewPlacementRoomObj;
    const eEditObject kind = obj.ObjCategory() == C::WallDecoration ? eEditObject::Wall : eEditObject::Floor;
    MoveSelectingObj(obj, obj.BlockData()->PosX(), obj.BlockData()->PosY(), MAIN_FLOOR, kind);
    RequestEditMode(true);
    m_NewPlacementRoomObj = {};
    return true;
}

Handle<IRoomObjectControll> RoomBuilder::CreateNewObject(C category, int objID, int64_t manageID) {
    const auto* floor = GetFloorManager(MAIN_FLOOR);
    if (!floor) {
        return {};
    }
    IVector4 rect;
    IVector2 area;
    floor->GetMoveArea(rect, area, false);
    // A new piece starts in the middle of the move area, so an area 9 wide gives x = 4. A wall
    // piece starts at y equal to the floor's Y size, which is the first row of the wall in
    // MoveSelectingObj.
    const int x = area.x / 2;
    const int y = category == C::WallDecoration ? floor->GetMoveSize().y : area.y / 2;
    return InstantiateObject(RoomObjectListUtil::CategoryIDToAccessKey(category, objID), eDir::L, x, y, MAIN_FLOOR,
                             manageID, m_TimeCategory);
}

void RoomBuilder::RequestDummyPlacement(C category, int objID) {
    // Only one new piece may be pending at a time; a further request is ignored.
    if (m_NewPlacementRoomObj) {
        return;
    }
    // The -1 makes the piece a dummy, which LinkPlaceObjectToManageID can later tie to a real
    // item.
    m_NewPlacementRoomObj = CreateNewObject(category, objID, -1);
}

void RoomBuilder::RequestObjectToPlacement(C category, int objID) {
    if (m_NewPlacementRoomObj) {
        return;
    }
    const auto owned =
        UserRoomUtil::GetAccessIDToUserRoomObjData(RoomObjectListUtil::CategoryIDToAccessKey(category, objID));
    if (!owned) {
        return;
    }
    const int64_t manageID = owned->GetFreeLinkMngID(true);
    // Every piece of the kind is placed: nothing is taken from the stock, and nothing is saved for it.
    if (manageID == -1) {
        return;
    }
    m_NewPlacementRoomObj = CreateNewObject(category, objID, manageID);
}

// Ties one dummy to an owned item. Once it has a real ID, GetDummyObject no longer finds it, so
// calling this once per ID works through the dummies one by one.
void RoomBuilder::LinkPlaceObjectToManageID(int64_t manageID) {
    if (const auto owned = UserRoomUtil::GetManageIDToUserRoomObjData(manageID)) {
        owned->LockLinkMngID(manageID);
    }
    if (const auto dummy = GetDummyObject()) {
        dummy->SetManageID(manageID);
    }
}

Handle<IRoomObjectControll> RoomBuilder::GetDummyObject() const {
    for (const auto& obj : m_ActiveRoomObjHndls) {
        if (obj && obj->ManageID() == -1) {
            return obj;
        }
    }
    return {};
}

void RoomBuilder::ReportMission(int action) const {
    if (const auto& missions = MissionManager::Inst()) {
        missions->UnlockAction(eXlsMissionSeg::Room, action);
    }
}

void RoomBuilder::EndEditMarks(IRoomObjectControll& obj) {
    obj.SetSeleting(false, false);
    obj.DestroyHitAreaModel();
}

// Fixes the selected piece at its current cell, records it in the room data, and either ends the
// edit or brings up the next piece of the same kind.
void RoomBuilder::RequestPlacement() {
    if (m_Mode != eMode::Main_Edit || !m_SelectingObj) {
        return;
    }
    // This copy keeps the piece reachable after m_SelectingObj is cleared below.
    const Handle<IRoomObjectControll> handle = m_SelectingObj;
    IRoomObjectControll& obj = *handle;
    // Only new pieces continue in a series. With a maximum of 3 and a count of 1 another piece
    // follows; at 3 the series ends. The grid then stays visible between pieces.
    const bool carryOn = m_IsEditNew && m_Owner && m_Owner->editingObjNum() < m_Owner->editingObjMax();
    if (!carryOn) {
        ShowGrid(m_SelectCategory.m_State, false);
        if (obj.IsHasDepth()) {
            ShowGrid(eEditObject::Floor, false);
        }
    }
    m_SelectingObj = {};
    const int x = obj.BlockData()->PosX();
    const int y = obj.BlockData()->PosY();
    if (const auto room = Room()) {
        // A piece the room data already knows has its record updated; adding a second one would
        // list it twice.
        const auto placement = obj.ManageID() != -1 ? room->GetPlacementManageID(obj.ManageID()) : nullptr;
        if (placement) {
            placement->m_X = x;
            placement->m_Y = y;
            placement->m_Dir = obj.GetDir();
        } else {
            auto added = MakeRef<UserRoomData::PlacementData>();
            added->m_X = x;
            added->m_Y = y;
            added->m_Dir = obj.GetDir();
            // A dummy has no ID of its own, so its record carries the reserved one instead of -1.
            added->m_ManageID = obj.ManageID() == -1 ? RoomDefine::RESERVED_PLACEMENT_MANAGED_ID : obj.ManageID();
            added->m_RoomNo = MAIN_FLOOR;
            added->m_ObjectID = RoomObjectListUtil::CategoryIDToAccessKey(obj.ObjCategory(), obj.ObjID());
            room->AddPlacement(added);
        }
    }
    obj.SetGridPosition(x, y, MAIN_FLOOR);
    StampObject(obj, RoomDefine::GRID_STATUS_ANY);
    EndEditMarks(obj);
    ReportMission(ToInt(eXlsMissionRoomFuncType::ObjectSet));
    if (!carryOn) {
        // Sent once, when the series ends, with the maximum as the amount, so a purchase covers
        // the whole series and not just this piece.
        SendBuyAndPlacementData(obj.ObjCategory(), obj.ObjID(), m_Owner ? m_Owner->editingObjMax() : 1);
        ChangeStep(eMode::Main);
    } else {
        m_Owner->AddEditingObjNum();
        if (m_Owner->IsBuyStep()) {
            RequestDummyPlacement(obj.ObjCategory(), obj.ObjID());
        } else {
            RequestObjectToPlacement(obj.ObjCategory(), obj.ObjID());
        }
        // This mode lets RequestEditMode accept the next piece once UpdatePendingObject finds it
        // ready.
        ChangeStep(eMode::Main_EditRetry);
    }
    if (m_CharaManager) {
        m_CharaManager->ResetState();
    }
}

// The key is the piece's manage ID for a deletion, and 0 when the placements are sent as a whole.
void RoomBuilder::SendPlacementList(int64_t key, bool deleting) {
    if (auto* services = IRoomServices::Current()) {
        services->SendRoomCommand(m_UserRoomManageID, deleting ? eRoomCmd::DelPlacement : eRoomCmd::ChangePlacement,
                                  key, Bind(this, &RoomBuilder::OnPlacementData));
    } else {
        Log::Warning("room: no room scene carries the room's requests");
    }
}

void RoomBuilder::SendBuyAndPlacementData(C category, int objID, int amount) {
    // Set before the request goes out, so that a reply arriving during the call can still clear
    // it. A purchase is answered in OnBuyAndPlacementData, a plain placement in OnPlacementData.
    isBuyAndPlacementDataSending = true;
    if (m_Owner && m_Owner->IsBuyStep()) {
        m_Owner->RequestBuySet(category, objID, amount, Bind(this, &RoomBuilder::OnBuyAndPlacementData), *this);
        return;
    }
    SendPlacementList(0, false);
}

void RoomBuilder::OnPlacementData() {
    isBuyAndPlacementDataSending = false;
}

// Takes the result of a purchase; an empty optional marks the shop for a refresh. In either case
// the pieces that still have a negative manage ID are removed, while those given a real ID by
// LinkPlaceObjectToManageID stay.
void RoomBuilder::OnBuyAndPlacementData(const std::optional<std::vector<int64_t>>& mngIDs) {
    if (m_IsEditNew && m_Owner) {
        m_Owner->OnResultBuy();
    }
    isBuyAndPlacementDataSending = false;
    if (!mngIDs && m_Owner) {
        m_Owner->MarkShopRefresh();
    }
    // A copy is walked because RemoveObject erases from the list itself.
    const auto placed = m_ActiveRoomObjHndls;
    for (const auto& obj : placed) {
        if (obj && obj->ManageID() < 0) {
            // The cells of a piece that was not bought are freed with it.
            StampObject(*obj, RoomDefine::GRID_STATUS_EMPTY);
            RemoveObject(obj);
        }
    }
}

// The argument must not be an element of m_ActiveRoomObjHndls, as the erase would change it before
// the later lines use it. Callers pass a separate handle or an element of a copy.
void RoomBuilder::RemoveObject(const Handle<IRoomObjectControll>& obj) {
    if (!obj) {
        return;
    }
    std::erase_if(m_ActiveRoomObjHndls, [&](const auto& held) { return held.Get() == obj.Get(); });
    DetachSortObject(*obj);
    // The node is fetched before Destroy, because it goes back to the cache afterwards.
    const Handle<Node> node = obj->GetNode();
    obj->Destroy();
    m_ObjectCache.BackObject(node);
}

void RoomBuilder::RestoreEditStart(IRoomObjectControll& obj) {
    // Direction and position come first, since the stamp follows the piece's own state and would
    // otherwise mark the cells it was dragged to.
    obj.SetDir(m_SaveDataOnEditStart.m_Dir);
    obj.SetGridPosition(m_SaveDataOnEditStart.m_GridX, m_SaveDataOnEditStart.m_GridY, MAIN_FLOOR);
    StampObject(obj, RoomDefine::GRID_STATUS_ANY);
}

void RoomBuilder::RequestCancelEditMode() {
    ShowGrid(m_SelectCategory.m_State, false);
    if (m_Mode != eMode::Main_Edit || !m_SelectingObj) {
        return;
    }
    const Handle<IRoomObjectControll> handle = m_SelectingObj;
    IRoomObjectControll& obj = *handle;
    if (obj.IsHasDepth()) {
        ShowGrid(eEditObject::Floor, false);
    }
    ChangeStep(eMode::Main);
    obj.DestroyHitAreaModel();
    // A new piece never stamped the grid, so returning its link and removing it is enough. A piece
    // that was in the room before goes back to its starting cells.
    if (m_IsEditNew) {
        GiveBack(obj);
        RemoveObject(handle);
    } else {
        RestoreEditStart(obj);
        // Runs after the restore, so the position and size passed on describe the cells the piece
        // returns to.
        if (m_CharaManager) {
            m_CharaManager->AbortAllCharaObjEventMode(obj.BlockData()->Pos(), obj.BlockData()->Size());
        }
        obj.SetSeleting(false, false);
    }
    m_SelectingObj = {};
}

// Drops the selection and also any piece still pending. Outside an edit the selected piece only
// loses its mark and is not moved back.
void RoomBuilder::RequestCancelSelectObject() {
    if (m_Mode == eMode::Main_Edit) {
        RequestCancelEditMode();
    } else {
        if (m_SelectingObj) {
            m_SelectingObj->SetSeleting(false, false);
        }
        ChangeStep(eMode::Main);
    }
    m_SelectingObj = {};
    if (m_NewPlacementRoomObj) {
        // The link goes back before Destroy, while the piece can still be asked for its category
        // and IDs.
        GiveBack(*m_NewPlacementRoomObj);
        m_NewPlacementRoomObj->Destroy();
    }
}

// Unlike RequestCancelSelectObject, this puts the piece back to its saved direction and cell
// outside an edit too, and leaves a pending new piece alone.
void RoomBuilder::RequestCancelSelectMode() {
    if (m_Mode == eMode::Main_Edit) {
        RequestCancelEditMode();
    } else {
        // Outside an edit the piece never left its cells: they are not stamped a second time.
        if (m_SelectingObj) {
            m_SelectingObj->SetDir(m_SaveDataOnEditStart.m_Dir);
            m_SelectingObj->SetGridPosition(m_SaveDataOnEditStart.m_GridX, m_SaveDataOnEditStart.m_GridY, MAIN_FLOOR);
            m_SelectingObj->SetSeleting(false, false);
        }
        ChangeStep(eMode::Main);
    }
    m_SelectingObj = {};
}

void RoomBuilder::RequestPutAway() {
    if (!m_SelectingObj) {
        return;
    }
    const Handle<IRoomObjectControll> handle = m_SelectingObj;
    IRoomObjectControll& obj = *handle;
    // The cells are freed while the piece still exists, as it is the piece that knows which ones
    // it covers.
    StampObject(obj, RoomDefine::GRID_STATUS_EMPTY);
    obj.AbortLinkEventObj();
    if (const auto room = Room()) {
        room->RemovePlacement(obj.ManageID());
    }
    ReportMission(ToInt(eXlsMissionRoomFuncType::ObjectRemove));
    GiveBack(obj);
    // Nothing is sent for a dummy, which has no ID to delete by.
    if (obj.ManageID() != -1) {
        SendPlacementList(obj.ManageID(), true);
    }
    RemoveObject(handle);
    m_SelectingObj = {};
}

// Puts the main floor's pieces away until the stock is full and returns how many went. With a
// stock of 98, a limit of 100 and five pieces, two are put away and three stay.
int RoomBuilder::RequestPutAll() {
    int stock = UserRoomUtil::GetUserRoomObjRemainNum();
    const auto system = GameSystem::Inst();
    // Without user data the limit is 0, so the loop stops before putting anything away.
    const int limit = system && system->UserDataMng() && system->UserDataMng()->GetUserData()
                          ? system->UserDataMng()->GetUserData()->RoomObjectLimit()
                          : 0;
    if (!m_ActiveRoomObjHndls.empty()) {
        ReportMission(ToInt(eXlsMissionRoomFuncType::ObjectRemove));
    }
    const auto room = Room();
    int putAway = 0;
    // Walked over a copy: each piece put away leaves the list.
    const auto placed = m_ActiveRoomObjHndls;
    for (const auto& obj : placed) {
        if (!obj || obj->FloorID() != MAIN_FLOOR) {
            continue;
        }
        if (stock >= limit) {
            break;
        }
        obj->AbortLinkEventObj();
        if (room) {
            room->RemovePlacement(obj->ManageID());
        }
        GiveBack(*obj);
        StampObject(*obj, RoomDefine::GRID_STATUS_EMPTY);
        RemoveObject(obj);
        ++stock;
        ++putAway;
    }
    m_SelectingObj = {};
    ChangeStep(eMode::Main);
    // One request covers the whole change, where RequestPutAway sends a deletion for its single
    // piece.
    SendPlacementList(0, false);
    return putAway;
}

void RoomBuilder::RequestSellObject(C category, int objID, Callback<> callback) {
    const auto owned = UserRoomUtil::GetUserRoomObjData(category, objID);
    const int64_t manageID = owned ? owned->GetFreeLinkMngID(false) : -1;
    // With no free link ID there is nothing to sell, and the callback runs before this method
    // returns.
    if (manageID == -1) {
        callback();
        return;
    }
    if (auto* services = IRoomServices::Current()) {
        services->SendRoomCommand(manageID, eRoomCmd::SaleObject, manageID, std::move(callback));
    } else {
        Log::Warning("room: no room scene carries the room's requests");
    }
}

bool RoomBuilder::CheckFreeSpace(const RoomObjectListDB_Param& row, int floorNo) const {
    // Only rows with the lowest flag bit set are measured against the free space.
    if (!(row.m_Flag & 1)) {
        return true;
    }
    const int category = ToInt(row.m_Category);
    // This test and the one against Floor compare enum values, so the answers depend on the order
    // of the categories.
    if (category > ToInt(C::Background)) {
        return false;
    }
    const int free = GetFloorFreeSpaceNum(floorNo);
    if (row.m_Category == C::WallDecoration) {
        // A wall piece uses floor space only through its depth; without depth it needs none.
        return row.m_Depth < 1 || free > row.m_SizeX * row.m_Depth;
    }
    if (category >= ToInt(C::Floor)) {
        return true;
    }
    // The comparison is strict: a piece of 2 by 3 needs at least 7 free cells, not 6.
    return free > row.m_SizeX * row.m_SizeY;
}

int RoomBuilder::GetFloorFreeSpaceNum(int floorNo) const {
    const auto* grid = GetGridStatus(floorNo);
    // A missing grid counts as having no free space, so pieces measured by size do not fit there.
    return grid ? grid->m_MoveFreeSpaceNum : 0;
}

void RoomBuilder::ChangeBG(const Handle<IRoomObjectControll>& obj) {
    // Passing the current background again must not destroy it, hence the comparison. An empty
    // handle removes the background.
    if (m_Bg && m_Bg.Get() != obj.Get()) {
        m_Bg->Destroy();
        m_Bg->GetNode()->Destroy();
    }
    m_Bg = obj;
}
