#pragma once

// The AnimUIBase family: AnimUIBase and TweenAnimUI.

#include "platform/animation/Ease.h"

struct TweenOptions;

/// One part of an AnimUIPlayer's animation. A play starts in the part's next update.
class AnimUIBase : public Component {
    COMPONENT(AnimUIBase, Component);

public:
    enum class ePlayMode { None, In, Out };

    void PlayIn() { Reserve(ePlayMode::In); }
    void PlayOut() { Reserve(ePlayMode::Out); }
    bool IsPlaying() const { return m_IsPlaying; }
    virtual void Show() { Rest(); }
    virtual void Hide() { Rest(); }
    /// Notes the shown pose and takes the hidden one.
    virtual void Prepare() { m_IsDonePrepare = true; }
    void PrepareOnce();

    Callback<> OnAnimCompleteIn;
    Callback<> OnAnimCompleteOut;

protected:
    void OnStart() override { PrepareOnce(); }
    void Update() override;
    virtual void ExecutePlayIn() = 0;
    virtual void ExecutePlayOut() = 0;
    void Complete(ePlayMode mode);

private:
    void Reserve(ePlayMode mode);
    void Rest();

    bool m_IsPlaying = false;
    bool m_IsDonePrepare = false;
    ePlayMode m_ReservePlay = ePlayMode::None;
};

/// What the fade, the slide and the zoom share: one tween between a hidden, a shown and an end pose.
class TweenAnimUI : public AnimUIBase {
    COMPONENT(TweenAnimUI, AnimUIBase);

public:
    static constexpr float DEFAULT_DURATION = 0.1f;

    void Show() override;
    void Hide() override;
    void Prepare() override;

protected:
    enum class Pose { Hidden, Shown, End };

    virtual void JumpTo(Pose pose) = 0;
    virtual void TweenTo(Pose pose, const TweenOptions& options) = 0;
    virtual void StopTween() = 0;

private:
    void ExecutePlayIn() override { Run(ePlayMode::In, Pose::Hidden, Pose::Shown); }
    void ExecutePlayOut() override { Run(ePlayMode::Out, Pose::Shown, m_ReturnMode ? Pose::Hidden : Pose::End); }
    void Run(ePlayMode mode, Pose from, Pose to);

    /// Whether it leaves the way it came, and not to the end pose.
    bool m_ReturnMode = true;
    /// Whether a play starts from its first pose, wherever the node is.
    bool m_Restart = false;
    /// Negative for the default.
    float m_AnimDuration = -1;
    float m_Delay = 0;
    Ease m_EaseType = Ease::OutQuad;
};
