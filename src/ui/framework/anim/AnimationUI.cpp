#include "ui/framework/anim/AnimationUI.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipPlayer.h"

FIELDS(AnimationUI, m_ReturnMode, m_InClip, m_OutClip);
FIELDS(AlwaysAnimation);

Handle<ClipPlayer> AnimationUI::Player() const {
    return GetNode()->GetOrAddComponent<ClipPlayer>();
}

void AnimationUI::Start(const Ref<AnimationClip>& clip, float normalizedTime, float speed) {
    const auto player = Player();
    player->Stop();
    if (!clip) {
        return;
    }
    const auto known = player->State(clip->Name());
    const auto state = known ? known : player->AddClip(clip);
    player->Play(clip->Name());
    state->SetNormalizedTime(normalizedTime);
    state->speed = speed;
}

void AnimationUI::ExecutePlayIn() {
    m_Running = ePlayMode::In;
    Start(m_InClip, 0, 1);
}

void AnimationUI::ExecutePlayOut() {
    m_Running = ePlayMode::Out;
    m_ReturnMode ? Start(m_InClip, 1, -1) : Start(m_OutClip, 0, 1);
}

void AnimationUI::Show() {
    Super::Show();
    Freeze(1);
}

void AnimationUI::Hide() {
    Super::Hide();
    Freeze(0);
}

void AnimationUI::Freeze(float normalizedTime) {
    m_Running = ePlayMode::None;
    Start(m_InClip, normalizedTime, 0);
    Player()->Sample();
    Player()->Stop();
}

void AnimationUI::Update() {
    Super::Update();
    if (m_Running != ePlayMode::None && !Player()->IsPlaying()) {
        Complete(std::exchange(m_Running, ePlayMode::None));
    }
}

void AlwaysAnimation::Update() {
    // Moved on by the real length of each frame that stands still, and not by the real time since a remembered moment:
    // a moment kept from an earlier stop would make the clip leap, at the next stop, by all the time that ran between.
    const auto player = GetComponent<ClipPlayer>();
    if (Time::Scale() == 0 && player && player->IsPlaying()) {
        player->Advance(Time::UnscaledDelta());
    }
}
