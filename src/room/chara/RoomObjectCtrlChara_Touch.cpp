/*
 * Turns touches on a room character into a tap reaction, a panel or a carry across the floor.
 * TouchAction sends each step to TouchActionCommon, or to TouchActionCharaMove while
 * m_flgCharaMove is set. A long hold reaches StartPickUp, which sets that flag, so the same finger
 * goes on as a drag: FollowToTarget then moves the body and the marker shows whether the cell is
 * taken. PutDown or ForceCancelCharaMoveMode ends the carry and has to undo what StartPickUp
 * changed in the camera, the interface, the marker and the builder's mode.
 */
#include "room/chara/RoomObjectCtrlChara.h"

#include "assets/sound/SoundManager.h"
#include "character/CharacterParam.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "contentroom/controller/UnitRoomCom.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "goals/mission/MissionDefine.h"
#include "goals/mission/MissionManager.h"
#include "platform/render/Material.h"
#include "room/RoomUtility.h"
#include "room/builder/RoomBuilder.h"
#include "room/camera/RoomGameCamera.h"
#include "room/object/RoomHitMark.h"
#include "room/parts/RoomObjectPickMatch.h"
#include "room/scene/IMainComCommand.h"
#include "room/scene/IRoomScene.h"
#include "system/GameSystem.h"
#include "system/InputTouch.h"

using CharacterDefine::eDir;
using eDecision = RoomGameCamera::eCamMoveDecisionType;
using eMode = RoomCharaActMode::eMode;

namespace {

constexpr int kMarkQueue = 3010;
constexpr int kMarkOrder = 9990;
/// Of a character's one cell, the share the marker covers.
constexpr float kMarkShare = 0.4f;
constexpr int kPickRootDepth = 64;
constexpr float kHeightStep = 0.1f;
// The bob is sin(pi * t), which completes one wave at t = 2, so starting again from 0 there causes
// no jump.
constexpr float kBobPeriod = 2;
const PropertyId COLOR_ID("_Color");

Vector3 TileOf(IVector3 cell) {
    const Vector2 tile = RoomUtility::GridToTilePos(float(cell.x), float(cell.y));
    return {tile.x, tile.y, 0};
}

} // namespace

bool RoomObjectCtrlChara::EnableCharaMove() {
    const DatabaseManager& db = DatabaseManager::Current();
    // The setting counts as on at exactly 1; any other value leaves carrying off.
    return VelkaDefineDB_Ext::GetValue(db.GetVelkaDefineDB(), eVelkaDefineDB::RoomCharacterMoveEnableMove) == 1.0f;
}

// With carrying on, this is the hold before a pick-up; otherwise it is the hold before the panel
// opens.
float RoomObjectCtrlChara::GetLongTapTime() {
    return EnableCharaMove() ? RoomDefine::CHARA_LONG_TAP_TIME : RoomDefine::CHARA_TOUCH_PROFILE;
}

bool RoomObjectCtrlChara::TouchAction(eTouchStep step, const ObjTouchState& state) {
    // Reported on each step while the flag is set, drags included, and not once per tap.
    if (m_flgMissionUnlockable) {
        if (const auto& missions = MissionManager::Inst()) {
            missions->UnlockAction(eXlsMissionSeg::Room, eXlsMissionRoomFuncType::CharaTouch);
        }
    }
    return m_flgCharaMove ? TouchActionCharaMove(step, state) : TouchActionCommon(step, state);
}

bool RoomObjectCtrlChara::TouchActionCommon(eTouchStep step, const ObjTouchState& /*state*/) {
    switch (step) {
    case eTouchStep::Begin:
        // Marks that this touch began on the character. TouchHeld and TouchReleased test it, so a
        // finger that slid in from elsewhere neither opens the panel nor counts as a tap.
        m_TouchStepUp = true;
        m_TouchToProfile = false;
        m_TouchTime = 0;
        return true;
    case eTouchStep::Drag: return TouchHeld();
    case eTouchStep::End: TouchReleased(); return true;
    case eTouchStep::Cancel:
        m_TouchStepUp = false;
        m_TouchToProfile = false;
        return true;
    case eTouchStep::RayCheck: return true;
    }
    return true;
}

bool RoomObjectCtrlChara::TouchHeld() {
    if (!m_TouchStepUp) {
        return false;
    }
    m_TouchTime += Time::Delta();
    // m_TouchToProfile keeps the panel from being asked for again on each further frame of the
    // same hold.
    if (m_TouchTime < GetLongTapTime() || m_TouchToProfile) {
        return true;
    }
    if (m_isPickable && EnableCharaMove()) {
        // Characters off the main floor cannot be carried, so the hold does nothing there; the
        // release sets m_WakeUpActions instead.
        if (m_FloorID != RoomDefine::FLOOR_MAIN_NO) {
            return true;
        }
        if (m_Mode == eMode::Pic) {
            // The character is still in the pick mode of an earlier carry. Restarting the clock
            // asks for a full long tap after that mode ends.
            m_TouchTime = 0;
            return true;
        }
        StartPickUp();
        return true;
    }
    // The character's panel: what may be done with a resident, or a card's profile.
    auto open = MakeRef<RoomComUI>();
    open->m_OpenUI = m_isPickable ? eRoomUICategory::CharaTouch : eRoomUICategory::CharaView;
    open->m_ManageID = m_ManageID;
    open->m_CharaID = m_CharaID;
    open->m_SelectHandle = this;
    const auto& param = m_BaseHandle ? m_BaseHandle->CharaParam() : nullptr;
    open->m_ArousalLv = param ? param->ArousalLv() : 0;
    if (m_Builder) {
        m_Builder->SendActionToOwner(open);
    }
    // Set even without a builder, so that the release is not taken for a short tap.
    m_TouchToProfile = true;
    return true;
}

void RoomObjectCtrlChara::TouchReleased() {
    // Remembered here because m_TouchStepUp is cleared before the second check needs it.
    const bool pressed = m_TouchStepUp;
    if (pressed) {
        if (m_FloorID != RoomDefine::FLOOR_MAIN_NO) {
            m_WakeUpActions = true;
        } else if (!m_TouchToProfile) {
            RequestIrqCommand({.m_Command = RoomActionCommand::eActionCode::Action,
                               .m_ParamI1 = ToInt(RoomActionCommand::eTweetAction::Tweet)});
        }
    }
    m_TouchStepUp = false;
    // A release without a noted press, while the pick mode still runs, brings down a body that was
    // left floating.
    if (!pressed && EnableCharaMove() && m_Mode == eMode::Pic) {
        ForceCancelCharaMoveMode();
        if (m_PicAct && m_PicAct->IsFloating()) {
            RequestPullDown();
        }
    }
    m_TouchToProfile = false;
}

// Begins the carry: later touch steps take the move path, and height and clock start from zero so
// the body rises from the ground.
void RoomObjectCtrlChara::StartPickUp() {
    m_flgCharaMove = true;
    m_TouchTime = 0;
    m_FloatingOffset = 0;
    m_heightRate = 0;
    SetCameraForDrag(true);
    if (m_Builder) {
        m_Builder->RequestCharaMoveMode(true);
    }
    const Vector3 local = GetNode()->LocalPosition();
    const Vector2 cell = RoomUtility::TilePosToGrid({local.x, local.y});
    // The first target is the cell the character stands on, so it has somewhere to be until the
    // touch yields a cell. Truncation drops the fraction: 3.7 gives 3.
    m_TargetPos = {TruncToInt(cell.x), TruncToInt(cell.y), 0};
    if (m_CallUpdate) {
        m_CallUpdate->TweetForceOff();
    }
    m_Dir = eDir::L;
    if (m_BaseAnime) {
        m_BaseAnime->ChangeDir(eDir::L, false);
    }
    RequestLiftUp();
    // Starts in the "taken" colour; the first drag step replaces it with the real state of the
    // cell.
    CreateHitAreaModel(true);
}

// Each call with true needs a later call with false, or pinching stays off and the camera keeps
// its edge setting. PutDown, the Cancel step and ForceCancelCharaMoveMode make that call.
void RoomObjectCtrlChara::SetCameraForDrag(bool dragging) {
    const auto& camera = m_Builder ? m_Builder->GetRoomCamera() : Handle<RoomGameCamera>();
    if (!camera) {
        return;
    }
    camera->SetDecisionType(dragging ? eDecision::type_Edge : eDecision::type_Normal);
    camera->SetPinchControllable(!dragging);
}

void RoomObjectCtrlChara::RequestLiftUp() {
    if (m_CallUpdate) {
        // The running mode is cancelled first, even when there is no m_PicAct and nothing will be
        // lifted.
        m_CallUpdate->CancelMode(*this, true);
    }
    if (!m_PicAct) {
        return;
    }
    Handle<RoomObjectPickMatch> pick;
    if (m_Builder) {
        ShowRoomInterface(false);
        const auto& effect = m_Builder->RoomPickMatchTemplate();
        const auto root =
            m_ModelNode ? RoomUtility::FindTransform(m_ModelNode, "root", kPickRootDepth) : Handle<Node>();
        // The effect is optional: without a template or a "root" joint the act receives an empty
        // handle.
        if (effect && root) {
            const auto made = effect->Clone(root);
            made->SetLocalScale(Vector3::One());
            pick = made->GetComponent<RoomObjectPickMatch>();
        }
    }
    // Read before ChangeMode replaces it, since the act is told whether the character comes from a
    // mode other than Pic.
    const eMode previous = m_Mode;
    ChangeMode(eMode::Pic, m_PicAct.get());
    m_PicAct->RequestLiftUp(*this, previous != eMode::Pic, pick);
}

// A hide must be followed by a show. RequestLiftUp hides; RequestPullDown and
// ForceCancelCharaMoveMode show again.
void RoomObjectCtrlChara::ShowRoomInterface(bool show) {
    // The screen steps aside while a character is carried. The player's room asks its screen at once; any other
    // room tells its owner, whose commands are numbered apart from the player's room's.
    const auto builder = m_Builder.As<RoomBuilder>();
    if (!builder) {
        if (m_Builder) {
            m_Builder->SendActionToOwner(show ? Ref<IMainComCommand>(MakeRef<UnitRoomComShowUI>())
                                              : Ref<IMainComCommand>(MakeRef<UnitRoomComHideUI>()));
        }
        return;
    }
    IRoomUI* ui = builder->GetRoomUI();
    if (!ui) {
        return;
    }
    if (show) {
        ui->EndUIHide(false);
    } else {
        ui->StartUIHide();
    }
}

bool RoomObjectCtrlChara::TouchActionCharaMove(eTouchStep step, const ObjTouchState& state) {
    if (m_FloorID != RoomDefine::FLOOR_MAIN_NO || m_Mode == eMode::ObjEvent) {
        return true;
    }
    switch (step) {
    case eTouchStep::Begin: StartPickUp(); return true;
    case eTouchStep::Drag:
    case eTouchStep::RayCheck: {
        m_TouchTime += Time::Delta();
        if (m_Builder) {
            // Worked on as a copy, so a touch that hits no floor cell leaves the last target in
            // place.
            IVector3 cell = m_TargetPos;
            if (m_Builder->GetFloorPoint(cell, state.m_NowTouch, GetNode()->Position(), RoomDefine::FLOOR_MAIN_NO,
                                         eEditObject::Floor)) {
                m_TargetPos = cell;
            }
        }
        FollowToTarget();
        // An occupied cell gives true, which selects the NG colour. It follows FollowToTarget
        // because that call advances the clock the marker's alpha is read from.
        UpdateHitAreaModelColor(m_Builder &&
                                m_Builder->CheckObjectOnGrid(m_TargetPos.x, m_TargetPos.y, RoomDefine::FLOOR_MAIN_NO));
        // RayCheck does the same work as Drag but reports false.
        return step == eTouchStep::Drag;
    }
    case eTouchStep::End: PutDown(); return true;
    // Just the camera is given back. The carry itself goes on until an End step arrives, which
    // LateUpdate supplies if no touch is left.
    case eTouchStep::Cancel: SetCameraForDrag(false); return false;
    }
    return true;
}

// Ends the carry on the target cell. An occupied cell is not refused here; SetGridPositionAvoidObj
// is given the cell to settle the place.
void RoomObjectCtrlChara::PutDown() {
    SetGridPositionAvoidObj(m_TargetPos.x, m_TargetPos.y, RoomDefine::FLOOR_MAIN_NO);
    ResetModelOffsets();
    m_ShadowUp = true;
    SetCameraForDrag(false);
    if (m_Builder) {
        m_Builder->RequestCharaMoveMode(false);
    }
    DestroyHitAreaModel();
    RequestPullDown();
    m_TouchStepUp = false;
    m_flgCharaMove = false;
}

// Takes back the trailing and floating offsets that FollowToTarget put on the model parts, so the
// body stands on its node again.
void RoomObjectCtrlChara::ResetModelOffsets() {
    if (!m_BaseAnime) {
        return;
    }
    for (const auto& part : m_BaseAnime->ModelSets()) {
        if (part && part->m_Obj) {
            part->m_Obj->SetLocalPosition(Vector3());
        }
    }
}

// The node jumps to the target cell at once, while the model parts lag behind and close the gap
// over the next calls. This gives a smooth glide although the logical position is on a whole cell.
void RoomObjectCtrlChara::FollowToTarget() {
    if (!GetNode()) {
        return;
    }
    const auto& parts = m_BaseAnime ? m_BaseAnime->ModelSets() : std::vector<Ref<CharacterAnim::ModelSet>>();
    const Handle<Node> first = !parts.empty() && parts.front() ? parts.front()->m_Obj : Handle<Node>();
    Vector3 shown = GetNode()->LocalPosition();
    if (first) {
        // The first part stands for all of them. The offset taken off is the one applied in the
        // previous call, so this must come before m_FloatingOffset is computed anew.
        shown += first->LocalPosition() - Vector3(0, m_FloatingOffset, 0);
    }
    const Vector3 target = TileOf(m_TargetPos);
    const Vector2 lag{shown.x - target.x, shown.y - target.y};
    const Vector3 local = GetNode()->LocalPosition();
    // The node is put on the target below, so the sound plays once per change of cell and not on
    // each frame.
    if (target.x != local.x || target.y != local.y) {
        if (const auto system = GameSystem::Inst(); system && system->SoundMng()) {
            system->SoundMng()->PlaySE(eSoundSeListDB::ROOM_ACT_WALK, {}, 1, 0, -1, -1);
        }
    }
    m_FloatingTime += Time::Delta();
    if (m_FloatingTime > kBobPeriod) {
        m_FloatingTime = 0;
    }
    m_FloatingOffset = m_adjustCharaFloatHeight * m_heightRate +
                       m_adjustCharaFloatingDiff * std::sin(std::numbers::pi_v<float> * m_FloatingTime);
    // The rate grows by 0.1 a call, so the full height is reached after about ten. At that point a
    // scale of 0 shrinks the shadow away; as the rate stays at 1, this happens once per lift.
    if (m_heightRate < 1) {
        m_heightRate = std::min(1.0f, m_heightRate + kHeightStep);
        if (m_heightRate >= 1 && m_Shadow) {
            m_Shadow->UpdateShadow(GetNode(), 0);
            m_ShadowUp = false;
        }
    }
    GetNode()->SetLocalPosition({target.x, target.y, 0});
    for (const auto& part : parts) {
        if (part && part->m_Obj) {
            const float z = part->m_Obj->LocalPosition().z;
            // The speed is the share of the lag kept per call, so smaller means faster. With 0.8,
            // a move from x 0 to 1 has a lag of -1 and puts the part at -0.8; the next call finds
            // -0.8 and puts it at -0.64. Depth is kept.
            part->m_Obj->SetLocalPosition(
                {lag.x * m_adjustCharaMoveSpd, lag.y * m_adjustCharaMoveSpd + m_FloatingOffset, z});
        }
    }
}

// The interface returns in any case, but the act is asked to lower the body just when it is really
// floating in pick mode.
void RoomObjectCtrlChara::RequestPullDown() {
    if (m_Builder) {
        ShowRoomInterface(true);
    }
    if (m_Mode == eMode::Pic && m_PicAct && m_PicAct->IsFloating()) {
        m_PicAct->RequestPullDown(*this);
    }
}

// Drops the carry without choosing a cell or lowering the body: the node stays on the last cell it
// was moved to, and the caller asks for the pull-down if needed.
void RoomObjectCtrlChara::ForceCancelCharaMoveMode() {
    if (!m_flgCharaMove) {
        return;
    }
    ResetModelOffsets();
    m_ShadowUp = true;
    if (m_Builder) {
        ShowRoomInterface(true);
        SetCameraForDrag(false);
        m_Builder->RequestCharaMoveMode(false);
    }
    DestroyHitAreaModel();
    m_TouchStepUp = false;
    m_flgCharaMove = false;
}

// Ends a carry whose End step did not arrive here, by supplying one when touch 0 is gone. PutDown
// clears m_flgCharaMove, so it does not repeat.
void RoomObjectCtrlChara::LateUpdate() {
    if (!m_flgCharaMove) {
        return;
    }
    const auto& touches = InputTouch::Inst();
    if (touches && !touches->IsAvailable(0)) {
        TouchActionCharaMove(eTouchStep::End, ObjTouchState(m_Builder ? m_Builder->GetRoomCamera() : nullptr));
    }
}

void RoomObjectCtrlChara::CreateHitAreaModel(bool hitColour) {
    if (m_HitMarkObj || m_HitMarkMtl) {
        return;
    }
    // Corners lie this far to either side of the centre, in cells: a size of 1 gives -0.4 to 0.4,
    // a mark 0.8 of a cell across.
    const float fx = float(m_DefaultSizeX) * kMarkShare;
    const float fy = float(m_DefaultSizeY) * kMarkShare;
    std::vector<Vector3> corners;
    for (const Vector2 corner : {Vector2(-fx, -fy), Vector2(fx, -fy), Vector2(fx, fy), Vector2(-fx, fy)}) {
        const Vector2 tile = RoomUtility::GetBlockSize(corner.x, corner.y);
        corners.push_back({tile.x, tile.y, 0});
    }
    m_HitMarkMtl = RoomHitMark::MakeMarkMaterial(Color::White(), kMarkQueue);
    m_HitMarkObj = RoomHitMark::MakeMarkNode("HitMarkObj", corners, {0, 1, 2, 0, 2, 3}, m_HitMarkMtl, kMarkOrder);
    // As a child of the node, the mark jumps from cell to cell with it and does not trail like the
    // body.
    m_HitMarkObj->SetParent(GetNode(), Keep::Local);
    UpdateHitAreaModelColor(hitColour);
}

void RoomObjectCtrlChara::UpdateHitAreaModelColor(bool hitColour) {
    if (!m_HitMarkMtl) {
        return;
    }
    Color colour = hitColour ? RoomDefine::GRID_HIT_NG_COLOR : RoomDefine::GRID_HIT_OK_COLOR;
    // Uses the same clock as the bob, so the mark's alpha repeats in step with the floating body.
    colour.a = m_PanelAlphaCurve.Evaluate(m_FloatingTime);
    m_HitMarkMtl->SetColor(COLOR_ID, colour);
}

void RoomObjectCtrlChara::DestroyHitAreaModel() {
    if (m_HitMarkObj) {
        m_HitMarkObj->Destroy();
    }
    // Both handles must be emptied, because CreateHitAreaModel makes nothing while either is set.
    m_HitMarkObj = {};
    m_HitMarkMtl = {};
}
