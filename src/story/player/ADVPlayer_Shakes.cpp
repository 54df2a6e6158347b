/*
 * Starts, links and stops the shaking of characters, sprites and background. A shake type picks a
 * row of the table, which gives the motion of each axis and the cycle. Random directions are kept
 * here and not in the single shakes, so shakes that run together read the same values and stay in
 * step; new ones are drawn only when all linked shakes are ready to move. Shakes of single
 * characters are kept in a list, so that a shake of all characters can stop them first.
 */
#include "story/player/ADVPlayer.h"
#include "story/stage/ADVShake.h"

namespace {

struct ShakeKind {
    ADVShake::ShakeData x;
    ADVShake::ShakeData y;
    float cycle;
};

constexpr ShakeKind AtRandom(float radius) {
    return {{ADVShake::eShakeType::Random, radius}, {ADVShake::eShakeType::Random, radius}, 0.01f};
}

// Only one axis is given a motion, x for 0 and y for any other number; the other keeps the default
// ShakeData.
constexpr ShakeKind Along(int axis, float radius) {
    ShakeKind kind{{}, {}, 0.02f};
    (axis == 0 ? kind.x : kind.y) = {ADVShake::eShakeType::Round, radius};
    return kind;
}

/// By eADVShakeType.
constexpr ShakeKind SHAKE_KINDS[] = {
    AtRandom(ADVShake::RADIUS_RANDOM_S), AtRandom(ADVShake::RADIUS_RANDOM_M), AtRandom(ADVShake::RADIUS_RANDOM_L),
    Along(0, ADVShake::RADIUS_S),        Along(0, ADVShake::RADIUS_M),        Along(0, ADVShake::RADIUS_L),
    Along(1, ADVShake::RADIUS_S),        Along(1, ADVShake::RADIUS_M),        Along(1, ADVShake::RADIUS_L)};

// Stretches a share from 0 to 1 over -1 to 1, so 0.25 becomes -0.5.
float RandomDirection() {
    return 2 * Random::Unit() - 1;
}

} // namespace

void ADVPlayer::Shake(const Handle<ADVShake>& target, bool isAllShake, bool isTargetCharaShake, eADVShakeType type,
                      float time) {
    // A type outside the table starts nothing. The rows come in threes by radius, S, M and L: 0 to
    // 2 are random, 3 to 5 along x and 6 to 8 along y, so 4 is a medium shake along x.
    if (HasIndex(SHAKE_KINDS, type)) {
        const auto& [x, y, cycle] = SHAKE_KINDS[ToInt(type)];
        target->Shake(this, isAllShake, isTargetCharaShake, x.m_Type, x.m_Radius, y.m_Type, y.m_Radius, cycle, time);
    }
}

void ADVPlayer::ShakeAll(eADVShakeType type, float time) {
    // Drawn before any of the shakes begins, so that all three set out with the same direction.
    UpdateShakeAllRandomParameter();
    ShakeChara(type, time, true);
    ShakeBG(type, time, true);
}

void ADVPlayer::ShakeChara(eADVShakeType type, float time, bool isAllShake) {
    UpdateCharaRandomParameter();
    // Characters shaking on their own no longer keep step with the background, so its link is
    // cancelled; otherwise it would go on as part of a shared shake.
    if (!isAllShake) {
        m_ShakeBG->CancelSyncShakeAll();
    }
    StopOnlyCharaShakes();
    Shake(m_ShakeChara, isAllShake, true, type, time);
    Shake(m_ShakeSpr, isAllShake, true, type, time);
}

void ADVPlayer::ShakeBG(eADVShakeType type, float time, bool isAllShake) {
    if (!isAllShake) {
        m_ShakeChara->CancelSyncShakeAll();
        m_ShakeSpr->CancelSyncShakeAll();
    }
    Shake(m_ShakeBG, isAllShake, false, type, time);
}

// The shakes of all characters and of the sprites are stopped first, so the character is not moved
// by two at once. Other single shakes go on, and the target is noted so that StopOnlyCharaShakes
// can find it.
void ADVPlayer::ShakeOnlyChara(const Handle<ADVShake>& target, eADVShakeType type, float time) {
    UpdateCharaRandomParameter();
    m_ShakeBG->CancelSyncShakeAll();
    m_ShakeChara->StopShake();
    m_ShakeSpr->StopShake();
    m_OnlyCharaShakes.push_back(target);
    Shake(target, false, false, type, time);
}

void ADVPlayer::StopOnlyCharaShakes() {
    for (const Handle<ADVShake>& shake : std::exchange(m_OnlyCharaShakes, {})) {
        // One that has ended would put its character back where it stood then.
        if (shake && shake->IsShake()) {
            shake->StopShake();
        }
    }
}

void ADVPlayer::StopShake() {
    StopOnlyCharaShakes();
    m_ShakeChara->StopShake();
    m_ShakeSpr->StopShake();
    m_ShakeBG->StopShake();
}

void ADVPlayer::MoveToNextPosition() {
    // One that is ready early waits for the other two. Restarting each by itself would pull them
    // apart, and the new direction must be drawn before the first restart.
    if (m_ShakeBG->IsNeedMoveToNext() && m_ShakeChara->IsNeedMoveToNext() && m_ShakeSpr->IsNeedMoveToNext()) {
        UpdateShakeAllRandomParameter();
        m_ShakeBG->RestartShake();
        m_ShakeChara->RestartShake();
        m_ShakeSpr->RestartShake();
    }
}

void ADVPlayer::MoveToNextPositionChara() {
    // The same meeting point for a shake without the background, using the characters' own pair of
    // directions.
    if (m_ShakeChara->IsNeedMoveToNext() && m_ShakeSpr->IsNeedMoveToNext()) {
        UpdateCharaRandomParameter();
        m_ShakeChara->RestartShake();
        m_ShakeSpr->RestartShake();
    }
}

float ADVPlayer::GetShakeAllRandomParameter(int i) const {
    // 0 is x and 1 is y; any other axis gets 0 and so has no random direction.
    return i == 0 ? m_ShakeAllRandomParamX : i == 1 ? m_ShakeAllRandomParamY : 0;
}

void ADVPlayer::UpdateShakeAllRandomParameter() {
    UpdateShakeAllRandomParameterX();
    UpdateShakeAllRandomParameterY();
}

void ADVPlayer::UpdateShakeAllRandomParameterX() {
    m_ShakeAllRandomParamX = RandomDirection();
}

void ADVPlayer::UpdateShakeAllRandomParameterY() {
    m_ShakeAllRandomParamY = RandomDirection();
}

float ADVPlayer::GetCharaRandomParameter(int i) const {
    return i == 0 ? m_CharaRandomParamX : i == 1 ? m_CharaRandomParamY : 0;
}

void ADVPlayer::UpdateCharaRandomParameter() {
    UpdateCharaRandomParameterX();
    UpdateCharaRandomParameterY();
}

void ADVPlayer::UpdateCharaRandomParameterX() {
    m_CharaRandomParamX = RandomDirection();
}

void ADVPlayer::UpdateCharaRandomParameterY() {
    m_CharaRandomParamY = RandomDirection();
}
