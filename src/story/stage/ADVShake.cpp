/*
 * Moves its node back and forth around a stored place of rest, one leg after another. Shake stores
 * the settings and sets up the first leg, Update moves the node along it, and OnComplete either
 * picks the next target or, for shakes in step, leaves that to the player. When the time is up, a
 * last eased leg leads back to rest.
 */
#include "story/stage/ADVShake.h"

#include "platform/animation/Ease.h"
#include "story/player/ADVPlayer.h"
#include "story/stage/ADVBackGroundManager.h"

FIELDS(ADVShake);

void ADVShake::Shake(const Handle<ADVPlayer>& player, bool isAllShake, bool isThisCharaShake, eShakeType xType,
                     float xRadius, eShakeType yType, float yRadius, float cycle, float time) {
    m_Player = player;
    m_IsAllShake = isAllShake;
    m_IsThisCharaShake = isThisCharaShake;
    m_IsShake = true;
    GetNode()->SetLocalPosition(m_OrigPos);
    m_ShakeData = {{{xType, xRadius}, {yType, yRadius}}};
    m_ShakeMaxTime = time;
    m_Cycle = cycle;
    m_ShakeTimeCount = 0;
    m_MoveCount = 0;
    m_CallOnCompleteCount = 0;
    MoveToNextPosition();
}

// Round alternates: the count is 1 on the first leg, so a radius of 7 gives -7, then 7, then -7. A
// Random shake on its own maps the unit value to both sides, so 0.25 with a radius of 20 gives
// -10.
std::optional<float> ADVShake::NextOffset(int axis) const {
    const ShakeData& data = m_ShakeData[axis];
    if (data.m_Type == eShakeType::Round) {
        return m_MoveCount % 2 == 1 ? -data.m_Radius : data.m_Radius;
    }
    if (data.m_Type != eShakeType::Random) {
        return 0;
    }
    if (!m_IsAllShake && !m_IsThisCharaShake) {
        return data.m_Radius * (2 * Random::Unit() - 1);
    }
    if (!m_Player) {
        return std::nullopt;
    }
    return data.m_Radius *
           (m_IsAllShake ? m_Player->GetShakeAllRandomParameter(axis) : m_Player->GetCharaRandomParameter(axis));
}

void ADVShake::MoveToNextPosition() {
    if (!m_IsShake) {
        return;
    }
    // Counted once before both axes are asked, so that x and y change sign on the same leg.
    ++m_MoveCount;
    const auto x = NextOffset(0);
    const auto y = NextOffset(1);
    if (x && y) {
        MoveToNextPosition(m_OrigPos.XY() + Vector2(*x, *y));
    }
}

void ADVShake::MoveToNextPosition(Vector2 pos) {
    if (m_IsShake) {
        m_NeedMoveToNext = false;
        SetupShake(eEasingType::Linear, Bind(this, &Self::OnComplete), pos.x, pos.y);
    }
}

void ADVShake::SetupShake(eEasingType easingType, Callback<> onComplete, float x, float y) {
    m_RunningTime = 0;
    m_LegStart = GetNode()->LocalPosition();
    m_LegEnd = {x, y, m_LegStart.z};
    m_OnComplete = std::move(onComplete);
    m_EasingType = easingType;
    m_ShakePhase = eShakePhase::Trigger;
}

void ADVShake::Update() {
    if (m_IsShake) {
        m_ShakeTimeCount += Time::Delta();
        if (m_ShakeTimeCount >= m_ShakeMaxTime && m_CallOnCompleteCount > 0) {
            StopShake();
        }
    }
    if (m_ShakePhase == eShakePhase::Trigger) {
        m_ShakePhase = eShakePhase::Update;
    } else if (m_ShakePhase == eShakePhase::Update) {
        UpdateLeg();
    }
}

void ADVShake::UpdateLeg() {
    // A cycle of zero or less would divide by zero or never finish; it jumps to the leg's end
    // instead.
    const float share = m_Cycle > 0 ? Clamp01(m_RunningTime / m_Cycle) : 1;
    if (share < 1) {
        const Ease ease = m_EasingType == eEasingType::EaseInOutCubic ? Ease::InOutCubic : Ease::Linear;
        GetNode()->SetLocalPosition(Lerp(m_LegStart, m_LegEnd, ApplyEase(ease, share)));
        m_RunningTime += Time::Delta();
        return;
    }
    GetNode()->SetLocalPosition(m_LegEnd);
    m_ShakePhase = eShakePhase::Wait;
    m_RunningTime = 0;
    // Called last, because it may set up the next leg; setting the phase to Wait after it would
    // cancel that leg.
    m_OnComplete();
}

void ADVShake::OnComplete() {
    // Stays set for a shake in step until the player moves it on; a shake on its own clears it
    // again just below.
    m_NeedMoveToNext = true;
    ++m_CallOnCompleteCount;
    if (!m_IsAllShake && !m_IsThisCharaShake) {
        MoveToNextPosition();
    }
    if (!m_Player) {
        return;
    }
    if (m_IsAllShake) {
        m_Player->MoveToNextPosition();
    } else if (m_IsThisCharaShake) {
        m_Player->MoveToNextPositionChara();
    }
    m_Player->BackGroundManager()->SetDirty();
}

void ADVShake::StopShake() {
    // Cleared first, so that a later MoveToNextPosition does nothing and cannot break off the way
    // back.
    m_IsShake = false;
    m_NeedMoveToNext = false;
    m_ShakeTimeCount = 0;
    ReturnToOrig();
}

void ADVShake::ReturnToOrig() {
    SetupShake(eEasingType::EaseInOutCubic, nullptr, m_OrigPos.x, m_OrigPos.y);
}
