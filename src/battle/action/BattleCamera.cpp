/*
 * Moves the battle's view between the framings in m_ZoomParams and shakes its node. OnCreate
 * records the starting position and clip planes as the default to come back to. ZoomStart and
 * ToDefault only store a start, a target and a time and switch m_Mode to Zoom; Update then does
 * the moving, one step a frame, until the time is up. Shakes bypass that state and run as a tween
 * on the same node, so a zoom and a shake both write the node's position.
 */
#include "battle/action/BattleCamera.h"

#include "engine/core/CameraUtility.h"
#include "engine/core/filters/PostProcessRenderer.h"
#include "platform/animation/Tween.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

ENUM(BattleCamera::eZoomType, ToPlayer, ToEnemy, ToPlayerOnUniqueSkillResult, ToEnemyOnUniqueSkillResult,
     ToPlayerOnBattleEnd, ToEnemyOnBattleEnd, ToPlayerOnStun, ToEnemyOnStun, QuestStart, WaveOut, Num);
ENUM(BattleCamera::eShakeType, LastBlow, Hit_Regist, Hit_Default, Hit_Weak, Stun);
ENUM(BattleCamera::eMode, Default, Zoom);
FIELDS(BattleCamera::ZoomParam, m_TargetPos, m_TargetOrthographicSize, m_TargetTime);
FIELDS(BattleCamera::ShakeParam, m_Shake, m_EaseType);
FIELDS(BattleCamera, m_Transform, m_PostProcess, m_BaseWidth, m_BaseHeight, m_BasePixelPerUnit, m_ZoomParams,
       m_ZoomToDefaultTime, m_ShakeParams);

void BattleCamera::OnCreate() {
    if (!m_Transform) {
        m_Transform = GetNode();
    }
    m_Camera = GetNode()->GetComponent<Camera>();
    if (m_Camera) {
        // The interface's layer is for the interface's cameras. A model in the interface's canvas, such as the
        // master's cut-in, stands about the world's origin at a pixel a unit, where this camera would see it fill
        // the whole stage.
        m_Camera->SetCullingMask(m_Camera->CullingMask() & ~LayerMask::Of(INTERFACE_LAYER));
        m_DefaultNear = m_Camera->NearClip();
        m_DefaultFar = m_Camera->FarClip();
    }
    // Read before any zoom or shake has moved the node, since ToDefault and ResetDefault both
    // return to it.
    m_DefaultPos = m_Transform->Position();
    ApplyDefaultOrthographic();
}

float BattleCamera::CalcDefaultOrthographic() const {
    return CameraUtility::CalcFitOrthographic(m_BaseWidth, m_BaseHeight, m_BasePixelPerUnit);
}

void BattleCamera::ApplyDefaultOrthographic() {
    m_DefaultOrthographicSize = CalcDefaultOrthographic();
    if (m_Camera) {
        m_Camera->SetOrthographicSize(m_DefaultOrthographicSize);
    }
}

// Writes position and size directly and leaves m_Mode and m_IsZoomed alone, so IsMoving and
// IsZoomed do not report the jump. A type without an entry in m_ZoomParams is ignored.
void BattleCamera::SetZoom(eZoomType zoomType) {
    if (!HasIndex(m_ZoomParams, zoomType)) {
        return;
    }
    const ZoomParam& zoom = m_ZoomParams[ToInt(zoomType)];
    m_Transform->SetPosition(zoom.m_TargetPos);
    if (m_Camera) {
        m_Camera->SetOrthographicSize(zoom.m_TargetOrthographicSize);
    }
}

void BattleCamera::ZoomStart(eZoomType zoomType) {
    if (HasIndex(m_ZoomParams, zoomType)) {
        const ZoomParam& zoom = m_ZoomParams[ToInt(zoomType)];
        ZoomStart(zoom.m_TargetPos, zoom.m_TargetOrthographicSize, zoom.m_TargetTime);
    }
}

void BattleCamera::ZoomStart(Vector3 targetPos, float targeOrthographicSize, float time) {
    m_TargetPos = targetPos;
    m_TargetOrthographicSize = targeOrthographicSize;
    m_TargetTime = time;
    m_Mode = eMode::Zoom;
    // Stays set after the move has ended; a finished return to the default or ResetDefault clears
    // it.
    m_IsZoomed = true;
    m_t = 0;
    // The current framing is the start, so a zoom that interrupts another goes on from wherever
    // the camera is.
    m_StartPos = m_Transform->Position();
    m_StartOrthographicSize = m_Camera ? m_Camera->OrthographicSize() : m_DefaultOrthographicSize;
}

void BattleCamera::ToDefault(float zoomTime) {
    // Makes Update clear m_IsZoomed when this move ends, which an ordinary zoom does not do.
    m_IsToDefault = true;
    m_DefaultOrthographicSize = CalcDefaultOrthographic();
    ZoomStart(m_DefaultPos, m_DefaultOrthographicSize, zoomTime == 0 ? m_ZoomToDefaultTime : zoomTime);
}

// Snaps back at once and cancels a running zoom. Resume calls this too, so a zoom that was under
// way at a pause is dropped, not continued.
void BattleCamera::ResetDefault() {
    m_Mode = eMode::Default;
    m_IsToDefault = false;
    m_IsZoomed = false;
    ApplyDefaultOrthographic();
    m_Transform->SetPosition(m_DefaultPos);
    m_Transform->SetRotation(Quaternion());
    if (m_Camera) {
        m_Camera->SetNearClip(m_DefaultNear);
        m_Camera->SetFarClip(m_DefaultFar);
        m_Camera->SetClearMode(ClearMode::Color);
    }
}

void BattleCamera::Pause() {
    if (m_Camera) {
        m_Camera->SetClearMode(ClearMode::Color);
    }
}

void BattleCamera::Update() {
    if (m_Mode != eMode::Zoom) {
        return;
    }
    m_t += Time::Delta();
    // A time of 0 would divide by zero, so it counts as finished and the next Update lands exactly
    // on the target. For a 2 s move, 1 s gives r = 0.5 and eased = 1 - 2^-5, about 0.97: nearly
    // all of the way is covered in the first half.
    const float r = m_TargetTime == 0 ? 1 : std::min(m_t / m_TargetTime, 1.0f);
    // An exponential ease-out that is not snapped: the move ends about 99.9 % of the way there.
    const float eased = m_TargetTime == 0 ? 1 : 1 - std::pow(2.0f, -10 * m_t / m_TargetTime);
    m_Transform->SetPosition(m_StartPos + (m_TargetPos - m_StartPos) * eased);
    if (m_Camera) {
        m_Camera->SetOrthographicSize(m_StartOrthographicSize +
                                      (m_TargetOrthographicSize - m_StartOrthographicSize) * eased);
    }
    if (r >= 1) {
        m_Mode = eMode::Default;
        if (m_IsToDefault) {
            m_IsToDefault = false;
            m_IsZoomed = false;
        }
    }
}

void BattleCamera::Shake(eShakeType shakeType) {
    if (!HasIndex(m_ShakeParams, shakeType)) {
        return;
    }
    const ShakeParam& shake = m_ShakeParams[ToInt(shakeType)];
    // Stops the tween already on the node, so that two shakes do not drive its position together.
    Tween::Stop(m_Transform);
    TweenOptions options{.time = shake.m_Shake.z, .ease = shake.m_EaseType, .isLocal = false};
    const bool isHit = shakeType == eShakeType::Hit_Regist || shakeType == eShakeType::Hit_Default ||
                       shakeType == eShakeType::Hit_Weak;
    if (isHit) {
        const Vector3 from = m_Transform->Position();
        // Only the hit shakes get this callback. It carries the position from before the shake,
        // whose y and z are put back at the end; the last blow and the stun end wherever the tween
        // leaves the node.
        options.onComplete = Bind(this, [this, from] { OnShakeComplete(from); });
    }
    Tween::ShakePosition(m_Transform, {shake.m_Shake.x, shake.m_Shake.y, 0}, std::move(options));
}

void BattleCamera::OnShakeComplete(Vector3 pos) {
    // The hit shakes come to rest on the centre line, not where they began.
    m_Transform->SetPosition({0, pos.y, pos.z});
}

void BattleCamera::SetEnablePostProcess(bool flg) {
    if (m_PostProcess) {
        m_PostProcess->SetEnabled(flg);
    }
}

bool BattleCamera::IsEnablePostProcess() const {
    return m_PostProcess && m_PostProcess->IsEnabled();
}
