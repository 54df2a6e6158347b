/*
 * Animates a pen and its shadow with one shared state machine. The base class decides when to move
 * and which pose comes next, while the two subclasses turn a pose into a height or a width. Setup
 * records the poses and must precede taps, since the pose changes use the node it finds.
 * ADVPenParent passes each call to both parts, which keeps them in step.
 */
#include "story/ui/ADVPenParent.h"

#include "ui/framework/tween/TweenWrapper.h"

FIELDS(ADVPenParentChild, m_Wrapper);
REQUIRED(ADVPenParentChild, m_Wrapper);
FIELDS(ADVPenParentChildPen, m_MoveY);
FIELDS(ADVPenParentChildPenShadow, m_AfterLocalScaleX);
FIELDS(ADVPenParent, m_Pen, m_PenShadow);
REQUIRED(ADVPenParent, m_Pen, m_PenShadow);

namespace {

constexpr float BOB_SEC = 1.2f;
constexpr float DIP_SEC = 0.05f;

TweenWrapperPlayArgument Swing(const Handle<Node>& node, float sec, Ease ease) {
    TweenWrapperPlayArgument argument(node);
    argument.time = sec;
    argument.easeType = ease;
    return argument;
}

} // namespace

// Until this has run the node is null, so Update leaves the state at None and SetActive does
// nothing.
void ADVPenParentChild::Setup() {
    m_RectTransform = m_Wrapper->GetNode();
}

void ADVPenParentChild::SetActive(bool active) {
    if (m_RectTransform) {
        m_RectTransform->SetActive(active);
    }
}

// Waits for the running tween to end, then picks the next state from the last. After a tap the
// order is Decided, DecideDown, DecideUp, IdleDown, IdleUp, and from there the two idle states
// alternate.
void ADVPenParentChild::Update() {
    if (!m_RectTransform || m_Wrapper->IsPlaying()) {
        return;
    }
    using enum ePenChildAnimationState;
    switch (m_State) {
    case None:
    case IdleDown: ChangeStateIdleUp(); break;
    case IdleUp:
    case DecideUp: ChangeStateIdleDown(); break;
    case Decided: ChangeStateDecideDown(); break;
    case DecideDown: ChangeStateDecideUp(); break;
    }
}

void ADVPenParentChild::ChangeStateIdleUp() {
    JumpTo(ePose::Before);
    SwingTo(ePose::After, BOB_SEC, Ease::InOutQuad);
    m_State = ePenChildAnimationState::IdleUp;
}

void ADVPenParentChild::ChangeStateIdleDown() {
    JumpTo(ePose::After);
    SwingTo(ePose::Before, BOB_SEC, Ease::InOutQuad);
    m_State = ePenChildAnimationState::IdleDown;
}

// Cuts off the present swing and starts none, so the next Update finds nothing playing and begins
// the dip.
void ADVPenParentChild::ChangeStateDecided() {
    JumpTo(ePose::After);
    m_Wrapper->Stop();
    m_State = ePenChildAnimationState::Decided;
}

// No jump is needed here or in ChangeStateDecideUp, as each starts in the pose where the step
// before it ended.
void ADVPenParentChild::ChangeStateDecideDown() {
    SwingTo(ePose::Before, DIP_SEC, Ease::Linear);
    m_State = ePenChildAnimationState::DecideDown;
}

void ADVPenParentChild::ChangeStateDecideUp() {
    SwingTo(ePose::After, DIP_SEC, Ease::Linear);
    m_State = ePenChildAnimationState::DecideUp;
}

// The laid-out position is the "before" pose, so this should run while the pen rests there. At y
// 10 with m_MoveY 8, the poses are 10 and 18.
void ADVPenParentChildPen::Setup() {
    Super::Setup();
    m_BeforeLocalPosition = m_RectTransform->AnchoredPosition();
    m_AfterLocalPosition = m_BeforeLocalPosition + Vector2(0, static_cast<float>(m_MoveY));
}

void ADVPenParentChildPen::JumpTo(ePose pose) {
    m_RectTransform->SetAnchoredPosition(pose == ePose::Before ? m_BeforeLocalPosition : m_AfterLocalPosition);
}

void ADVPenParentChildPen::SwingTo(ePose pose, float sec, Ease ease) {
    // The tween gets a signed distance, not a position: with m_MoveY 8, 8 on the way up and -8 on
    // the way down.
    const int rise = pose == ePose::After ? m_MoveY : -m_MoveY;
    m_Wrapper->Play(Swing(m_RectTransform, sec, ease).AddYParameter(static_cast<float>(rise)));
}

void ADVPenParentChildPenShadow::Setup() {
    Super::Setup();
    m_BeforeLocalScale = m_RectTransform->LocalScale();
    m_AfterLocalScale = {m_AfterLocalScaleX, m_BeforeLocalScale.y, m_BeforeLocalScale.z};
}

void ADVPenParentChildPenShadow::JumpTo(ePose pose) {
    m_RectTransform->SetLocalScale(pose == ePose::Before ? m_BeforeLocalScale : m_AfterLocalScale);
}

void ADVPenParentChildPenShadow::SwingTo(ePose pose, float sec, Ease ease) {
    // Unlike the pen's distance, this is the x scale of the pose itself.
    const float width = pose == ePose::Before ? m_BeforeLocalScale.x : m_AfterLocalScale.x;
    m_Wrapper->Play(Swing(m_RectTransform, sec, ease).AddXParameter(width));
}

void ADVPenParent::Setup() {
    m_Pen->Setup();
    m_PenShadow->Setup();
    SetPenActive(true);
}

void ADVPenParent::SetPenActive(bool active) {
    m_IsPenActive = active;
    m_Pen->SetActive(active);
    m_PenShadow->SetActive(active);
}

void ADVPenParent::OnClickScreen() {
    m_Pen->OnClickScreen();
    m_PenShadow->OnClickScreen();
}
