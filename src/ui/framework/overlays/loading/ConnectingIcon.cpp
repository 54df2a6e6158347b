/*
 * Runs a busy indicator whose parts spin while a ring of looks moves along its dots. Open shows
 * it, notes the time and gives the dots one shared ring; Update then animates it. Close only
 * clears a flag, and Update hides the body once IsAbleClose finds that the minimum time has
 * passed.
 */
#include "ui/framework/overlays/loading/ConnectingIcon.h"

#include "platform/ui/Image.h"
#include "ui/framework/InvisibleGraphic.h"

FIELDS(ProgressState, color, scale);
FIELDS(ConnectingIconChild, m_Image);
FIELDS(ConnectingIcon, m_InvisibleGraphic, m_Body, m_ActionTarget, m_ActionTargetRotateZParSecond, m_ChildImages,
       m_ProgressStates, m_OpenFrameMin, m_FrameParSecond);

void ConnectingIconChild::Advance() {
    // Wraps from the first look to the last: in a ring of 11, 3 goes to 2 and 0 goes to 10.
    m_Progress = (m_Progress > 0 ? m_Progress : Count(*m_ProgressStates)) - 1;
    Apply();
}

void ConnectingIconChild::Apply() {
    const ProgressState& state = m_ProgressStates->at(m_Progress);
    m_Image->SetColor(state.color);
    GetNode()->SetLocalScale(state.scale);
}

ProgressState ConnectingIconChild::GetHaveProgressState() const {
    return {.color = m_Image->GetColor(), .scale = GetNode()->LocalScale()};
}

void ConnectingIcon::SetShown(bool isShown) {
    m_Body->SetActive(isShown);
    m_InvisibleGraphic->GetNode()->SetActive(isShown);
}

void ConnectingIcon::Open() {
    SetShown(true);
    m_IsOpen = true;
    m_OpenStartTime = Time::Real();

    const auto ring = MakeRef<std::vector<ProgressState>>();
    for (const auto& dot : m_ChildImages) {
        ring->push_back(dot->GetHaveProgressState());
    }
    ring->insert(ring->end(), m_ProgressStates.begin(), m_ProgressStates.end());
    for (int i = 0; i < Count(m_ChildImages); ++i) {
        m_ChildImages[i]->Setup(ring);
        // Dot i starts at its own look, so one step back gives it the look of the dot before it.
        m_ChildImages[i]->SetProgress(i);
        m_ChildImages[i]->Apply();
    }
}

bool ConnectingIcon::IsAbleClose() const {
    // With 10 frames at 30 a second, 0.32 s gives floor(9.6) = 9, too early; 0.35 s gives 10.
    return std::floor((Time::Real() - m_OpenStartTime) * m_FrameParSecond) >= m_OpenFrameMin;
}

void ConnectingIcon::Update() {
    if (m_IsOpen) {
        Animate();
    } else if (m_Body->IsActiveSelf() && IsAbleClose()) {
        SetShown(false);
    }
}

void ConnectingIcon::Animate() {
    const Quaternion turn = Quaternion::Euler({0, 0, Time::Delta() * m_ActionTargetRotateZParSecond});
    for (const auto& part : m_ActionTarget) {
        part->SetLocalRotation(part->LocalRotation() * turn);
    }
    m_Wait += Time::Delta();
    if (m_Wait < m_WaitForSecond) {
        return;
    }
    // Keeps the remainder so that the pace stays even: 0.13 leaves 0.03.
    m_Wait -= m_WaitForSecond;
    for (const auto& dot : m_ChildImages) {
        dot->Advance();
    }
}
