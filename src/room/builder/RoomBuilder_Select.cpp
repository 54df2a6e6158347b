/*
 * Turns the first finger's touch into a selected room object and passes that object the later
 * steps of the same touch. A touch that begins on a hit area fills m_ObjTouch, m_EditObjState and
 * m_MainRayLayerMask; holding, sliding and releasing then read them, so the Began branch has to
 * run first. The object's answers to TouchAction decide whether the selection is kept, dropped or
 * passed to OnSelectObject. Edit mode can also be entered without a touch, through
 * ObjRequestToEditMode.
 */
#include "platform/collision/Collision.h"
#include "platform/render/Camera.h"
#include "room/RoomUtility.h"
#include "room/builder/RoomBuilder.h"
#include "room/chara/IRoomCharaManager.h"
#include "room/floor/IRoomFloorManager.h"
#include "room/grid/RoomHitConnect.h"
#include "room/scene/IMainComCommand.h"
#include "system/InputTouch.h"
#include "ui/framework/UIUtility.h"

namespace {

/// The room object whose hit area lies under the point, with the hit's node.
std::optional<RayHit> HitObject(const Handle<Camera>& camera, Vector2 point, LayerMask mask) {
    if (!camera) {
        return std::nullopt;
    }
    // Colliders without a RoomHitConnect are skipped, so they never block a marked one later in
    // the list. Of several marked hits, the first in RaycastAll's order wins.
    for (const auto& hit : Collision::RaycastAll(camera->ScreenPointToRay(point), mask)) {
        // The marks are kept disabled: they only say which object a collider belongs to.
        if (hit.node->GetComponent<RoomHitConnect>()) {
            return hit;
        }
    }
    return std::nullopt;
}

} // namespace

// Works on a local state, so asking about some object leaves m_EditObjState, which belongs to the
// current touch, alone. A null menu is allowed.
eEditObject RoomBuilder::EditClassOf(const IRoomObjectControll& obj, int floor, bool* menu) const {
    EditObjectState state;
    RoomUtility::IsPlacementObject(state, obj.ObjCategory(), floor);
    if (menu) {
        *menu = state.m_MenuType;
    }
    return state.m_State;
}

// The handle is emptied before OnUnSelectObject runs, so that call already finds nothing selected.
// It may be called with no selection.
void RoomBuilder::DropSelection() {
    if (m_SelectingObj) {
        m_SelectingObj->SetSeleting(false, false);
    }
    m_SelectingObj = {};
    OnUnSelectObject();
}

// Needs a non-empty handle, and m_ObjTouch must already hold the start point and cell, because
// Begin receives them.
void RoomBuilder::SelectStart(const Handle<IRoomObjectControll>& obj) {
    m_SelectingObj = obj;
    m_SelectingObj->TouchAction(eTouchStep::Begin, *m_ObjTouch);
}

void RoomBuilder::UpdateSelect() {
    const auto& input = InputTouch::Inst();
    if (!input || !input->IsAvailable(0) || m_EventMode) {
        return;
    }
    const TOUCH_INFO touch = input->GetInfo(0);
    // The start point is tested in every phase: a touch that began on the interface stays ignored
    // after sliding off it, and one that began in the room goes on working over the interface.
    if (UIUtility::CheckPointOverUI(touch.m_StartPos)) {
        return;
    }
    if (touch.m_TouchPhase == TouchPhase::Began) {
        m_ObjTouch->m_TouchStart = m_ObjTouch->m_NowTouch = touch.m_StartPos;
        Handle<IRoomObjectControll> candidate;
        bool destroyed = false;
        if (const auto hit =
                HitObject(m_Camera, touch.m_StartPos, LayerMask::Of("RoomObject") | LayerMask::Of("Character"))) {
            const auto link = hit->node->GetComponent<RoomHitConnect>()->m_Link;
            const IVector3 cell = GetHitGridInfo(hit->collider);
            m_ObjTouch->m_Grid[0] = cell.x;
            m_ObjTouch->m_Grid[1] = cell.y;
            m_ObjTouch->m_Grid[2] = cell.z;
            // A mark may outlive its object. Touching one drops the selection even if nothing was
            // selected.
            if (!link || link->IsDestoryProc()) {
                destroyed = true;
            } else {
                RoomUtility::IsPlacementObject(m_EditObjState, link->ObjCategory(), link->FloorID());
                switch (m_EditObjState.m_State) {
                case eEditObject::Floor:
                case eEditObject::Wall:
                case eEditObject::Msgboard:
                    // Later rays of this touch test this layer only. They accept any marked object
                    // on it, not just the selected one.
                    m_MainRayLayerMask = LayerMask::Of("RoomObject");
                    candidate = link;
                    break;
                case eEditObject::Chara:
                    m_MainRayLayerMask = LayerMask::Of("Character");
                    candidate = link;
                    break;
                default: break;
                }
            }
        }
        if (destroyed || !candidate) {
            if (m_SelectingObj || destroyed) {
                DropSelection();
            }
            return;
        }
        if (!m_SelectingObj) {
            SelectStart(candidate);
            return;
        }
        // Touching the selected object again sends no second Begin; its Drag and End steps still
        // follow.
        if (m_SelectingObj.Get() == candidate.Get()) {
            return;
        }
        // Unlike in DropSelection, OnUnSelectObject runs here when m_SelectingObj already holds
        // the new object.
        m_SelectingObj->SetSeleting(false, false);
        SelectStart(candidate);
        OnUnSelectObject();
        return;
    }
    if (!m_SelectingObj) {
        return;
    }
    if (touch.m_TouchPhase == TouchPhase::Moved || touch.m_TouchPhase == TouchPhase::Stationary) {
        m_ObjTouch->m_NowTouch = touch.m_CurrentPos;
        if (HitObject(m_Camera, touch.m_RawPos, m_MainRayLayerMask)) {
            if (!m_SelectingObj->TouchAction(eTouchStep::Drag, *m_ObjTouch)) {
                // The long press may have opened an edit meanwhile: only a slide lets go.
                if (m_SelectingObj && m_Mode != eMode::Main_Edit) {
                    m_SelectingObj->TouchAction(eTouchStep::Cancel, *m_ObjTouch);
                    DropSelection();
                }
            }
        } else if (m_SelectingObj->TouchAction(eTouchStep::RayCheck, *m_ObjTouch)) {
            // A true answer to RayCheck lets go without a Cancel step. On false the object stays
            // selected although the finger is off every object.
            DropSelection();
        }
        return;
    }
    if (!m_SelectingObj->TouchAction(eTouchStep::End, *m_ObjTouch)) {
        return;
    }
    // For a character the release ends here: no place is saved and OnSelectObject is not called.
    if (m_MainRayLayerMask == LayerMask::Of("Character")) {
        OnUnSelectObject();
        return;
    }
    if (!m_FieldPartyInSchedule) {
        return;
    }
    m_SelectingObj->SetSeleting(true, false);
    // Position and direction are recorded before OnSelectObject, so they describe the object as it
    // stood before any edit.
    m_SaveDataOnEditStart = {m_SelectingObj->BlockData()->PosX(), m_SelectingObj->BlockData()->PosY(),
                             m_SelectingObj->GetDir()};
    OnSelectObject(m_SelectingObj, m_EditObjState.m_MenuType);
}

// Does what a finished touch does, but asks the owner for edit mode instead of calling
// OnSelectObject. The command goes last, when selection and saved place are both set.
void RoomBuilder::ObjRequestToEditMode(const Handle<IRoomObjectControll>& obj) {
    if (!m_FieldPartyInSchedule || !obj) {
        return;
    }
    m_SaveDataOnEditStart = {obj->BlockData()->PosX(), obj->BlockData()->PosY(), obj->GetDir()};
    m_SelectingObj = obj;
    obj->SetSeleting(true, false);
    SendActionToOwner(MakeRef<RoomComEditMode>());
}

// Without a floor manager only the grid is skipped; the step changes all the same.
void RoomBuilder::RequestCharaMoveMode(bool modeOn) {
    if (auto* floor = GetFloorManager(0)) {
        floor->SetGridView(eEditObject::Floor, modeOn);
    }
    ChangeStep(modeOn ? eMode::Main_CharaMove : eMode::Main);
}
