#pragma once

#include "platform/animation/Ease.h"

enum class TweenLoop { None, Loop, PingPong };
enum class TweenKind { Move, Scale, Rotate, Value, Punch, Shake };

struct TweenOptions {
    /// Seconds. At 0 the tween still completes, in its first step.
    float time = 1;
    /// Units a second; above 0 it decides the time.
    float speed = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
    TweenLoop loop = TweenLoop::None;
    /// For moving and rotating: in the parent's space, not the world's.
    bool isLocal = true;
    bool ignoreTimeScale = false;
    Callback<> onUpdate;
    /// After the end value is set; for a loop, after every round.
    Callback<> onComplete;
};

/// A vector of which a tween may leave axes alone: `TweenAxes{.x = 40}`.
struct TweenAxes {
    std::optional<float> x, y, z;

    static TweenAxes Of(Vector3 v) { return {v.x, v.y, v.z}; }
};

/// Tweens belong to a node: they rest while it is inactive and end with it. Each takes its start value when its delay
/// is over, and steps after the frame's updates. A new move, scale or rotation replaces the node's running one of that
/// kind, without its completion; the other kinds run side by side.
namespace Tween {

void MoveTo(const Handle<Node>& node, TweenAxes position, TweenOptions options);
void MoveTo(const Handle<Node>& node, Vector3 position, TweenOptions options);
/// Adds to wherever else the node is moved meanwhile.
void MoveBy(const Handle<Node>& node, Vector3 offset, TweenOptions options);
void ScaleTo(const Handle<Node>& node, TweenAxes scale, TweenOptions options);
void ScaleTo(const Handle<Node>& node, Vector3 scale, TweenOptions options);
/// The short way round on each axis.
void RotateTo(const Handle<Node>& node, TweenAxes degrees, TweenOptions options);
void RotateTo(const Handle<Node>& node, Vector3 degrees, TweenOptions options);
void ValueTo(const Handle<Node>& node, float from, float to, Callback<float> onValue, TweenOptions options);

// These swing or jitter about the start, die down and end there.
void PunchScale(const Handle<Node>& node, Vector3 amount, TweenOptions options);
void PunchPosition(const Handle<Node>& node, Vector3 amount, TweenOptions options);
void ShakePosition(const Handle<Node>& node, Vector3 amount, TweenOptions options);

/// Leaves things where they are and calls no completion.
void Stop(const Handle<Node>& node);
void Stop(const Handle<Node>& node, TweenKind kind);
bool IsPlaying(const Handle<Node>& node, std::optional<TweenKind> kind = {});

} // namespace Tween
