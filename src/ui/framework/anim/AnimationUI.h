#pragma once

// The AnimationUI family: AnimationUI and AlwaysAnimation.

#include "ui/framework/anim/AnimUIBase.h"

class AnimationClip;
class ClipPlayer;

/// Plays a clip to come in, and the same backwards, or another, to go out.
class AnimationUI : public AnimUIBase {
    COMPONENT(AnimationUI, AnimUIBase);

public:
    void Show() override;
    void Hide() override;

private:
    void Update() override;
    void ExecutePlayIn() override;
    void ExecutePlayOut() override;
    Handle<ClipPlayer> Player() const;
    /// Stops what plays; no clip leaves it at that.
    void Start(const Ref<AnimationClip>& clip, float normalizedTime, float speed);
    void Freeze(float normalizedTime);

    bool m_ReturnMode = true;
    Ref<AnimationClip> m_InClip;
    Ref<AnimationClip> m_OutClip;
    ePlayMode m_Running = ePlayMode::None;
};

/// Keeps the clips on its node moving while the game's time stands still.
class AlwaysAnimation : public Component {
    COMPONENT(AlwaysAnimation, Component);

    void Update() override;
};
