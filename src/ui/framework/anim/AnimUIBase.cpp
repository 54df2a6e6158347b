#include "ui/framework/anim/AnimUIBase.h"

#include "platform/animation/Tween.h"

FIELDS(AnimUIBase);
FIELDS(TweenAnimUI, m_ReturnMode, m_Restart, m_AnimDuration, m_Delay, m_EaseType);

void AnimUIBase::PrepareOnce() {
    if (!m_IsDonePrepare) {
        Prepare();
    }
}

void AnimUIBase::Reserve(ePlayMode mode) {
    // Now and not at the start, or a panel that is opened late in a frame would be drawn once in its shown pose.
    PrepareOnce();
    m_ReservePlay = mode;
    m_IsPlaying = true;
}

void AnimUIBase::Rest() {
    PrepareOnce();
    m_ReservePlay = ePlayMode::None;
    m_IsPlaying = false;
}

void AnimUIBase::Update() {
    switch (std::exchange(m_ReservePlay, ePlayMode::None)) {
    case ePlayMode::None: break;
    case ePlayMode::In: ExecutePlayIn(); break;
    case ePlayMode::Out: ExecutePlayOut(); break;
    }
}

void AnimUIBase::Complete(ePlayMode mode) {
    // The next play may have been asked for in this one's last frame.
    m_IsPlaying = m_ReservePlay != ePlayMode::None;
    (mode == ePlayMode::In ? OnAnimCompleteIn : OnAnimCompleteOut)();
}

void TweenAnimUI::Prepare() {
    Super::Prepare();
    JumpTo(Pose::Hidden);
}

void TweenAnimUI::Show() {
    Super::Show();
    StopTween();
    JumpTo(Pose::Shown);
}

void TweenAnimUI::Hide() {
    Super::Hide();
    StopTween();
    JumpTo(Pose::Hidden);
}

void TweenAnimUI::Run(ePlayMode mode, Pose from, Pose to) {
    constexpr float LEAST_DELAY = 0.001f;
    if (m_Restart) {
        JumpTo(from);
    }
    StopTween();
    TweenTo(to, {.time = m_AnimDuration < 0 ? DEFAULT_DURATION : m_AnimDuration,
                 .delay = m_Delay + LEAST_DELAY,
                 .ease = m_EaseType,
                 .onComplete = Bind(this, [this, mode, to] {
                     JumpTo(to);
                     Complete(mode);
                 })});
}
