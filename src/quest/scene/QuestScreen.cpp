/*
 * Moves a screen from hidden through playing in, idle and playing out to its end. ChangeStep
 * starts the main group and PlayAnims the animated parts; a derived screen calls both, then
 * UpdateSteps on each update to settle the movement.
 */
#include "quest/scene/QuestScreen.h"

#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/UIGroup.h"

FIELDS(QuestScreen, m_AnimUIPlayerArray, m_MainGroup);
REQUIRED(QuestScreen, m_MainGroup);
ENUM(QuestScreen::eStep, Hide, In, Idle, Out, End);

void QuestScreen::ChangeStep(eStep step) {
    m_Step = step;
    switch (step) {
    case eStep::Hide: ApplyShowing(eShowing::Hidden); break;
    case eStep::In:
        ApplyShowing(eShowing::Moving);
        m_MainGroup->Open();
        break;
    case eStep::Idle: ApplyShowing(eShowing::Idle); break;
    case eStep::Out:
        ApplyShowing(eShowing::Moving);
        m_MainGroup->Close();
        break;
    case eStep::End: ApplyShowing(eShowing::Ended); break;
    }
}

void QuestScreen::PlayAnims(bool isIn) {
    for (const auto& anim : m_AnimUIPlayerArray) {
        isIn ? anim->PlayIn() : anim->PlayOut();
    }
}

bool QuestScreen::IsAnimInState(int state) const {
    return std::ranges::any_of(m_AnimUIPlayerArray, [&](const auto& anim) { return anim->State() == state; });
}

void QuestScreen::UpdateSteps(bool canIdle) {
    // The slowest part decides: no animation may still be playing in and the group must be done as
    // well. An empty array counts as finished, since any_of gives false for it.
    if (m_Step == eStep::In && canIdle && !IsAnimInState(AnimUIPlayer::STATE_IN) && m_MainGroup->IsDonePlayIn()) {
        ChangeStep(eStep::Idle);
    } else if (m_Step == eStep::Out && !IsAnimInState(AnimUIPlayer::STATE_OUT) && m_MainGroup->IsDonePlayOut()) {
        ChangeStep(eStep::End);
    }
}
