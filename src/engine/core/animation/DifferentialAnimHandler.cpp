/*
 * Poses the node at chosen times of a clip and keeps the last two local positions and angles,
 * whose difference Calculate returns. UpdateAnim must have found a state before Sample has any
 * effect.
 */
#include "engine/core/animation/DifferentialAnimHandler.h"

FIELDS(DifferentialAnimHandler);

void DifferentialAnimHandler::OnCreate() {
    m_ThisAnimation = GetComponent<ClipPlayer>();
    if (!m_ThisAnimation)
        return;
    // The player is switched off so that the node moves only when Sample asks for it.
    m_ThisAnimation->SetEnabled(false);
    if (!m_ThisAnimation->AutoPlay().empty())
        UpdateAnim(m_ThisAnimation->AutoPlay(), WrapMode::Loop);
}

void DifferentialAnimHandler::UpdateAnim(std::string_view postureAnimName, WrapMode wrapMode) {
    m_AnimStat = m_ThisAnimation ? m_ThisAnimation->State(postureAnimName) : nullptr;
    if (!m_AnimStat)
        return;
    m_ThisAnimation->Play(postureAnimName);
    m_AnimStat->wrapMode = wrapMode;
    ResetMeasures();
}

void DifferentialAnimHandler::Sample(float normalizedTime) {
    if (!m_AnimStat)
        return;
    const float previous = m_AnimStat->NormalizedTime();
    // Going from 0.9 to 1.1 enters a new round, as the whole part rises from 0 to 1. The measures
    // then restart from the initial pose, or the jump from the clip's end to its start would count
    // as movement.
    const bool hasLooped = m_AnimStat->wrapMode == WrapMode::Loop && TruncToInt(previous) < TruncToInt(normalizedTime);
    if (hasLooped || (m_AnimStat->wrapMode == WrapMode::Once && normalizedTime < previous))
        ResetMeasures();
    m_AnimStat->SetNormalizedTime(normalizedTime);
    m_ThisAnimation->Sample();
    // The node is read only after sampling; the pose measured before becomes the old one.
    m_OldPosition = std::exchange(m_NewPosition, GetNode()->LocalPosition());
    m_OldEulerAngle = std::exchange(m_NewEulerAngle, GetNode()->LocalEulerAngles());
}

void DifferentialAnimHandler::ResetFrame() {
    if (!m_AnimStat)
        return;
    m_AnimStat->time = 0;
    ResetMeasures();
}

void DifferentialAnimHandler::ResetMeasures() {
    m_OldPosition = m_NewPosition = INITIAL_POS;
    m_OldEulerAngle = m_NewEulerAngle = INITIAL_EULER;
}

void DifferentialAnimHandler::Calculate(Vector3& diffPos, Vector3& diffEuler, const Node& tr) const {
    diffPos = m_AnimStat ? tr.Rotation() * (m_NewPosition - m_OldPosition) : Vector3();
    diffEuler = m_AnimStat ? m_NewEulerAngle - m_OldEulerAngle : Vector3();
}
