#pragma once

// The TweenWrapper family: TweenWrapper, TweenMoveToWrapper, TweenMoveAddWrapper, TweenRotateToWrapper,
// TweenScaleToWrapper and TweenLocalMoveAddWrapper.

#include "platform/scene/Component.h"
#include "ui/framework/tween/TweenWrapperPlayArgument.h"

/// Starts one kind of tween on a node and knows whether it still plays. By itself it starts none.
class TweenWrapper : public Component {
    COMPONENT(TweenWrapper, Component);

public:
    virtual void Play(const TweenWrapperPlayArgument& argument);
    virtual void PlayProcess(const Handle<Node>& /*target*/, TweenAxes /*axes*/, const TweenOptions& /*options*/) {}
    /// Without calling the completion.
    virtual void Stop() { m_Target = {}; }
    virtual void OnCompleteCallback();
    bool IsPlaying() const { return static_cast<bool>(m_Target); }

protected:
    void StopKind(TweenKind kind);

private:
    Handle<Node> m_Target;
    OnTweenCompleteDelegate m_OnCompleteCallback;
};

class TweenMoveToWrapper : public TweenWrapper {
    COMPONENT(TweenMoveToWrapper, TweenWrapper);

public:
    void PlayProcess(const Handle<Node>& target, TweenAxes axes, const TweenOptions& options) override;
    void Stop() override { StopKind(TweenKind::Move); }
};

class TweenMoveAddWrapper : public TweenWrapper {
    COMPONENT(TweenMoveAddWrapper, TweenWrapper);

public:
    void PlayProcess(const Handle<Node>& target, TweenAxes axes, const TweenOptions& options) override;
    void Stop() override { StopKind(TweenKind::Move); }
};

class TweenRotateToWrapper : public TweenWrapper {
    COMPONENT(TweenRotateToWrapper, TweenWrapper);

public:
    void PlayProcess(const Handle<Node>& target, TweenAxes axes, const TweenOptions& options) override;
    void Stop() override { StopKind(TweenKind::Rotate); }
};

class TweenScaleToWrapper : public TweenWrapper {
    COMPONENT(TweenScaleToWrapper, TweenWrapper);

public:
    void PlayProcess(const Handle<Node>& target, TweenAxes axes, const TweenOptions& options) override;
    void Stop() override { StopKind(TweenKind::Scale); }
};

/// Moves a rectangle by an offset from where it stands at the call.
class TweenLocalMoveAddWrapper : public TweenMoveToWrapper {
    COMPONENT(TweenLocalMoveAddWrapper, TweenMoveToWrapper);

public:
    void Play(const TweenWrapperPlayArgument& argument) override;
};
