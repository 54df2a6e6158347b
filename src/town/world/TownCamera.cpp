/*
 * Drives an orthographic camera by timed keys or by touch, not by both at once. Each frame the
 * running keys advance first, and touch is read only when none is left; then the pinch tracker
 * feeds the zoom, and the drag or its drift moves the view. SetZoom recomputes the range that the
 * position may take from the size and clamps the position into it, so size, range and position
 * belong together. The size and position can also be kept on the game's root object and taken back
 * later.
 */
#include "town/world/TownCamera.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Screen.h"
#include "system/GameSystem.h"
#include "system/InputTouch.h"
#include "ui/framework/UIUtility.h"

FIELDS(TownCamera, m_Camera, m_Transform, m_ThresholdMoveRatio, m_SizeMin, m_SizeMax, m_Inertia, m_RangeW, m_RangeH);
FIELDS(TownCameraBackUpKey, m_OrthoSize, m_BackPos);

namespace {

// Cubic curve from `base` at u = 0 to `target` at u = 1, pulled towards the two points between. At
// u = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8.
template <typename T>
T Bezier(T base, T point1, T point2, T target, float u) {
    const float v = 1 - u;
    return base * (v * v * v) + point1 * (3 * u * v * v) + point2 * (3 * u * u * v) + target * (u * u * u);
}

} // namespace

// `state` gets new values only in a frame with an event; otherwise just its flag is cleared. A
// third finger ends the pinch as lifting one does, and going back to two begins a new one with a
// new starting distance.
void TownPinchEvent::UpdatePinch(TownPinchState& state) {
    state.m_Event = false;
    const auto touches = Input::Touches();
    bool event = false;
    if (touches.size() != 2) {
        if (IsPinching) {
            IsPinching = false;
            m_CurrentPinchDist = InitialPinchDist = 1;
            PinchRatio = -1;
            event = true;
        }
    } else if (!IsPinching) {
        InitialPinchDist = m_CurrentPinchDist = Distance(touches[0].position, touches[1].position);
        PinchRatio = 1;
        FocusedPos = (touches[0].position + touches[1].position) / 2;
        IsPinching = true;
        event = true;
    } else {
        m_OldPinchRatio = PinchRatio;
        m_CurrentPinchDist = Distance(touches[0].position, touches[1].position);
        // Fingers that came down on one spot give a ratio that is not a number, which the zoom ignores.
        PinchRatio = m_CurrentPinchDist / InitialPinchDist;
        event = true;
    }
    if (event) {
        state.m_Event = true;
        state.IsPinching = IsPinching;
        state.PinchRatio = PinchRatio;
    }
}

TownCameraMove::TownCameraMove(TownCamera* camera, Vector3 base, Vector3 target, float time)
    : m_BasePos(base), m_TargetPos(target), m_MaxTime(time) {
    m_Type = eTownCameraAction::Pos;
    m_Camera = camera;
    m_Active = true;
}

TownCameraMove::TownCameraMove(TownCamera* camera, Vector3 base, Vector3 point1, Vector3 point2, Vector3 target,
                               float time)
    : TownCameraMove(camera, base, target, time) {
    m_Point1 = point1;
    m_Point2 = point2;
    m_LineType = ePathType::Bez;
}

bool TownCameraMove::PartsUpdate() {
    const Handle<Node> node = m_Camera ? m_Camera->m_Transform : Handle<Node>();
    m_Time += Time::Delta();
    // Tested before the division, so a key ends exactly on its target however long the last frame
    // was, and a time of 0 never divides. A linear key of 0.5 s from x = 0 to 10 is at u = 0.4, x
    // = 4, after 0.2 s.
    if (m_Time >= m_MaxTime) {
        if (node) {
            node->SetLocalPosition(m_TargetPos);
        }
        return false;
    }
    const float u = m_Time / m_MaxTime;
    const Vector3 pos = m_LineType == ePathType::Linear ? m_BasePos + (m_TargetPos - m_BasePos) * u
                                                        : Bezier(m_BasePos, m_Point1, m_Point2, m_TargetPos, u);
    if (node) {
        node->SetLocalPosition(pos);
    }
    return true;
}

TownCameraSize::TownCameraSize(TownCamera* camera, float base, float target, float time)
    : m_BaseSize(base), m_TargetSize(target), m_MaxTime(time) {
    m_Type = eTownCameraAction::Size;
    m_Camera = camera;
    m_Active = true;
}

TownCameraSize::TownCameraSize(TownCamera* camera, float base, float point1, float point2, float target, float time)
    : TownCameraSize(camera, base, target, time) {
    m_Point1 = point1;
    m_Point2 = point2;
    m_LineType = ePathType::Bez;
}

bool TownCameraSize::PartsUpdate() {
    m_Time += Time::Delta();
    if (m_Time >= m_MaxTime) {
        if (m_Camera) {
            m_Camera->SetZoom(m_TargetSize, true);
        }
        return false;
    }
    const float u = m_Time / m_MaxTime;
    const float size = m_LineType == ePathType::Linear ? m_BaseSize + (m_TargetSize - m_BaseSize) * u
                                                       : Bezier(m_BaseSize, m_Point1, m_Point2, m_TargetSize, u);
    if (m_Camera) {
        // Each step also clamps the position to the new size's range, so a move key entered
        // earlier has this frame's position corrected here.
        m_Camera->SetZoom(size, true);
    }
    return true;
}

void TownCameraKeyPakage::EntryAction(Ref<ITownCameraKey> key, int uid) {
    if (m_Num >= TABLE_SIZE || !key) {
        return;
    }
    key->m_UID = uid;
    m_Table[m_Num++] = std::move(key);
}

void TownCameraKeyPakage::PakageUpdate() {
    int kept = 0;
    for (int i = 0; i < m_Num; ++i) {
        Ref<ITownCameraKey> key = std::move(m_Table[i]);
        if (key->PartsUpdate()) {
            // `kept` never passes `i`, so closing the gaps overwrites no key still to be updated.
            // When the second of three keys ends, the third moves to slot 1 and m_Num becomes 2.
            m_Table[kept++] = std::move(key);
        }
    }
    m_Num = kept;
}

// The table keeps ownership: the pointer is good only until the key ends or Relase runs.
// SetPositionKey and SetSizeKey both enter uid 0, so 0 finds the oldest of theirs.
ITownCameraKey* TownCameraKeyPakage::GetAction(int uid) const {
    for (int i = 0; i < m_Num; ++i) {
        if (m_Table[i]->m_UID == uid) {
            return m_Table[i].Get();
        }
    }
    return nullptr;
}

void TownCameraKeyPakage::Relase() {
    m_Table = {};
    m_Num = 0;
}

void TownCamera::OnCreate() {
    m_PinchEventListener = {};
    m_PinchState = {};
    m_Anime.Relase();
    // Taken once, from the screen size at creation: a shorter side of 1080 at a ratio of 0.005
    // gives 5.4 pixels.
    m_ThresholdMovePixel = m_ThresholdMoveRatio * float(std::min(Screen::Width(), Screen::Height()));
}

float TownCamera::OrthoSize() const {
    return m_Camera ? m_Camera->OrthographicSize() : 0;
}

float TownCamera::AspectOf() const {
    return m_Camera ? m_Camera->Aspect() : float(Screen::Width()) / float(Screen::Height());
}

// Taking control away ends a drag or pinch, but m_vMove stays, so a drift still runs out in
// UpdateMove.
void TownCamera::SetIsControllable(bool flg) {
    m_IsControllable = flg;
    if (!flg) {
        m_DragState = eDragState::None;
        m_IsPinching = false;
    }
}

void TownCamera::SetPositionKey(Vector2 position, float time) {
    if (!m_Transform) {
        return;
    }
    const Vector3 now = m_Transform->LocalPosition();
    if (time == 0) {
        // Not clamped here; the next frame without a key does that in UpdateMove.
        m_Transform->SetLocalPosition({position.x, position.y, now.z});
        return;
    }
    m_Anime.EntryAction(MakeRef<TownCameraMove>(this, now, Vector3{position.x, position.y, now.z}, time), 0);
}

// `force` counts only for a time of 0, since the key zooms forced on its own.
void TownCamera::SetSizeKey(float size, float time, bool force) {
    if (time == 0) {
        SetZoom(size, force);
        return;
    }
    m_Anime.EntryAction(MakeRef<TownCameraSize>(this, OrthoSize(), size, time), 0);
}

void TownCamera::SetZoom(float size, bool force) {
    // OnPinch divides by the finger ratio, so fingers that meet (ratio 0) give infinity here; the
    // size then stays as it was.
    if (!std::isfinite(size)) {
        return;
    }
    if (!force) {
        size = std::clamp(size, m_SizeMin, m_SizeMax);
    }
    m_MoveRange = CalcMoveRange(size);
    if (m_Camera) {
        m_Camera->SetOrthographicSize(size);
    }
    ClampIntoRange();
}

// With limits 3 and 5.5, a size of 4.25 gives 0.5. A forced size beyond the limits gives a value
// outside 0 to 1.
float TownCamera::GetSizePer() const {
    return (OrthoSize() - m_SizeMin) / (m_SizeMax - m_SizeMin);
}

void TownCamera::UpdateMoveRange() {
    m_MoveRange = CalcMoveRange(OrthoSize());
}

// The orthographic size is half the view's height, hence the doubling. For a town 14.4 high, size
// 3 leaves 8.4, so y runs from -4.2 to 4.2. A view larger than the town leaves 0, which pins the
// camera to the centre and keeps minimum and maximum in the order std::clamp needs.
Rect TownCamera::CalcMoveRange(float orthographicSize) const {
    const float w = std::max(0.f, m_RangeW - AspectOf() * orthographicSize * 2);
    const float h = std::max(0.f, m_RangeH - 2 * orthographicSize);
    return {-w / 2, -h / 2, w, h};
}

void TownCamera::ClampIntoRange() {
    if (!m_Transform) {
        return;
    }
    Vector3 pos = m_Transform->LocalPosition();
    pos.x = std::clamp(pos.x, m_MoveRange.Min().x, m_MoveRange.Max().x);
    pos.y = std::clamp(pos.y, m_MoveRange.Min().y, m_MoveRange.Max().y);
    m_Transform->SetLocalPosition(pos);
}

void TownCamera::Move(Vector2 step) {
    if (m_Transform) {
        const Vector3 pos = m_Transform->LocalPosition();
        m_Transform->SetLocalPosition({pos.x + step.x, pos.y + step.y, pos.z});
    }
}

void TownCamera::PushPopBackUpData() {
    const auto game = GameSystem::Inst();
    if (!game || !game->GetNode() || !m_Transform) {
        return;
    }
    const Handle<TownCameraBackUpKey> backup = game->GetNode()->GetOrAddComponent<TownCameraBackUpKey>();
    backup->m_BackPos = m_Transform->Position();
    backup->m_OrthoSize = OrthoSize();
}

void TownCamera::PopBackUpData(bool fnooverwrite) {
    const auto game = GameSystem::Inst();
    if (!game || !game->GetNode()) {
        return;
    }
    const Handle<TownCameraBackUpKey> backup = game->GetNode()->GetComponent<TownCameraBackUpKey>();
    if (!backup) {
        return;
    }
    if (!fnooverwrite) {
        if (m_Camera) {
            // Set past SetZoom, so m_MoveRange still fits the former size until UpdateMoveRange or
            // a zoom renews it.
            m_Camera->SetOrthographicSize(backup->m_OrthoSize);
        }
        if (m_Transform) {
            m_Transform->SetPosition(backup->m_BackPos);
        }
    }
    backup->DestroyComponentNow();
}

void TownCamera::OnPinch(const TownPinchState& state) {
    const auto& touch = InputTouch::Inst();
    const auto overInterface = [&](int slot) {
        return touch && touch->IsAvailable(slot) && UIUtility::CheckPointOverUI(touch->GetInfo(slot).m_CurrentPos);
    };
    if (!m_IsControllable || overInterface(0) || overInterface(1) || !state.IsPinching) {
        m_IsPinching = false;
        return;
    }
    if (!m_IsPinching) {
        m_IsPinching = true;
        m_SizeOnStartPinch = OrthoSize();
    }
    // Worked from the size at the pinch's start, so frames don't add up errors: from size 4,
    // fingers at 0.8 of their first distance give 5, and at twice that distance 2, which is raised
    // to m_SizeMin.
    SetZoom(m_SizeOnStartPinch / state.PinchRatio, false);
}

// A touch that begins off the interface makes the drag Ready, and passing the pixel threshold
// makes it Dragging, so a tap doesn't shift the view. Movement starts the frame after the
// threshold is passed.
void TownCamera::UpdateMove() {
    const auto& input = InputTouch::Inst();
    bool dragFrame = m_DragState == eDragState::Dragging;
    if (m_IsControllable && input) {
        const TOUCH_INFO touch = input->GetInfo(0);
        const bool ends = input->GetAvailableTouchCnt() != 1 || m_IsPinching || !touch.m_bAvailable ||
                          (touch.m_TouchPhase != TouchPhase::Moved && touch.m_TouchPhase != TouchPhase::Stationary);
        switch (m_DragState) {
        case eDragState::None:
            if (input->GetAvailableTouchCnt() == 1 && !m_IsPinching && touch.m_bAvailable &&
                touch.m_TouchPhase == TouchPhase::Began && !UIUtility::CheckPointOverUI(touch.m_StartPos)) {
                m_DragState = eDragState::Ready;
            }
            break;
        case eDragState::Ready:
            if (ends) {
                m_DragState = eDragState::None;
            } else if (Distance(touch.m_RawPos, touch.m_StartPos) >= m_ThresholdMovePixel) {
                m_DragState = eDragState::Dragging;
            }
            break;
        case eDragState::Dragging:
            if (ends) {
                m_DragState = eDragState::None;
            } else {
                const float size = OrthoSize();
                const Vector2 pixels = touch.m_DiffFromPrev.XY() * touch.m_DiffFromPrev.z;
                // The screen's height shows 2 * size world units: at size 4.5 and 1080 pixels, 120
                // pixels make 1 unit. The camera goes the opposite way, so the town follows the
                // finger.
                m_vMove = {pixels.x * 2 * size * AspectOf() / float(Screen::Width()),
                           pixels.y * 2 * size / float(Screen::Height())};
                Move(-m_vMove);
            }
            break;
        }
        dragFrame = m_DragState == eDragState::Dragging;
    }
    if (!dragFrame) {
        if (m_IsPinching) {
            m_vMove = {};
        } else {
            // The last drag step lives on as drift and shrinks per frame, not per second: at an
            // inertia of 0.04, about 9% is left after 60 frames.
            m_vMove *= 1 - m_Inertia;
            if (m_vMove.x * m_vMove.x + m_vMove.y * m_vMove.y > 0) {
                Move(-m_vMove);
            }
        }
    }
    if (m_IsPinching) {
        m_vMove = {};
    }
    ClampIntoRange();
}

void TownCamera::Update() {
    m_Anime.PakageUpdate();
    if (m_Anime.m_Num > 0) {
        return;
    }
    // The pinch goes before the move, so a second finger ends a drag in the very frame it lands.
    m_PinchEventListener.UpdatePinch(m_PinchState);
    if (m_PinchState.m_Event) {
        OnPinch(m_PinchState);
    }
    UpdateMove();
}
