/*
 * Slides a menu between three resting places and keeps its state, its arrow and the base group's
 * open or closed state in step. Requests end in one of the three ChangeMenuState methods, which
 * set the state and then either jump or start a tween. OnCreate must run first, since it derives
 * the places from the laid-out position.
 */
#include "story/ui/ADVSystemPanel.h"

#include "platform/animation/Tween.h"
#include "story/player/ADVPlayer.h"
#include "story/stage/StageSpace.h"

ENUM(ADVSystemPanel::eMenuState, Hide, Idle, AutoMode);
FIELDS(ADVSystemPanel, m_Player, m_AnimDuration, m_EaseType, m_ToggleButton, m_MenuState);
REQUIRED(ADVSystemPanel, m_Player, m_ToggleButton);
METHODS(ADVSystemPanel, OnClickToggle, OnClickAuto, EnableRender);

namespace {

constexpr Vector2 HIDE_OFFSET{640, 0};
constexpr Vector2 AUTO_OFFSET{800, 0};

} // namespace

void ADVSystemPanel::OnCreate() {
    // The layout is taken as the open place. With x at 100, the hidden place is at 740 and the
    // auto place at 900.
    m_ShowPos = GetNode()->AnchoredPosition();
    m_HidePos = m_ShowPos + HIDE_OFFSET;
    m_AutoPos = m_ShowPos + AUTO_OFFSET;
    m_AutoDisableInHide = false;
    // Through the state's own setter, so that the arrow points the way of the starting state from the first frame
    // rather than as the layout drew it.
    SetMenuState(m_MenuState);
    JumpTo(m_MenuState == eMenuState::Idle ? m_ShowPos : m_MenuState == eMenuState::Hide ? m_HidePos : m_AutoPos);
}

// Serves for closing as well, through CheckOutEnd. An immediate change leaves no tween running, so
// it counts as ended at once.
bool ADVSystemPanel::CheckInEnd() {
    return !Tween::IsPlaying(GetNode());
}

void ADVSystemPanel::ChangeMenuState(eMenuState state, bool immediate) {
    switch (state) {
    case eMenuState::Hide: ChangeMenuStateClose(immediate); break;
    case eMenuState::Idle: ChangeMenuStateOpen(immediate); break;
    case eMenuState::AutoMode: ChangeMenuStateAuto(immediate); break;
    }
}

void ADVSystemPanel::ChangeMenuStateOpen(bool immediate) {
    Super::Open();
    SetMenuState(eMenuState::Idle);
    if (immediate) {
        JumpTo(m_ShowPos);
    } else {
        MoveToMenu(m_HidePos, m_ShowPos);
    }
}

void ADVSystemPanel::ChangeMenuStateClose(bool immediate) {
    // The old state picks where the slide starts, so SetMenuState has to come last. From AutoMode
    // the base is not closed again, as ChangeMenuStateAuto has done that; from Hide nothing moves.
    if (immediate) {
        JumpTo(m_HidePos);
    } else if (m_MenuState == eMenuState::AutoMode) {
        MoveToMenu(m_AutoPos, m_HidePos);
    } else if (m_MenuState == eMenuState::Idle) {
        Super::Close();
        MoveToMenu(m_ShowPos, m_HidePos);
    }
    SetMenuState(eMenuState::Hide);
}

void ADVSystemPanel::ChangeMenuStateAuto(bool immediate) {
    Super::Close();
    SetMenuState(eMenuState::AutoMode);
    if (immediate) {
        JumpTo(m_AutoPos);
    } else {
        MoveToMenu(m_ShowPos, m_AutoPos);
    }
}

void ADVSystemPanel::SetMenuState(eMenuState state) {
    m_MenuState = state;
    // Only Idle counts as open, so the arrow is mirrored in auto mode as well as in Hide.
    m_ToggleButton->SetLocalScale({IsMenuOpen() ? 1.0f : -1.0f, 1, 1});
}

void ADVSystemPanel::JumpTo(Vector2 position) {
    // A tween still running would go on moving the node away from the position set here.
    Tween::Stop(GetNode());
    GetNode()->SetAnchoredPosition(position);
}

void ADVSystemPanel::MoveToMenu(Vector2 init, Vector2 dest) {
    // Also stops any earlier slide, so two tweens never pull at the panel together.
    JumpTo(init);
    // The places are anchored positions, whereas the tween is given local ones.
    const Vector2 target = StageSpace::AnchoredToLocal(*GetNode(), dest);
    Tween::MoveTo(GetNode(), TweenAxes{.x = target.x, .y = target.y}, {.time = m_AnimDuration, .ease = m_EaseType});
}

void ADVSystemPanel::Toggle() {
    if (m_MenuState == eMenuState::Idle) {
        Close();
    } else if (m_MenuState == eMenuState::Hide) {
        Open();
    }
}

void ADVSystemPanel::OnClickAuto() {
    // Only the player is told; the panel's own state is not set here.
    m_Player->EnableAuto(!m_Player->IsEnableAuto(), true);
}

void ADVSystemPanel::EnableRender() {
    m_Player->ToggleShowUI();
}
