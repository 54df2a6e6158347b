/*
 * Runs timed changes of a node's position, scale or rotation, or of a plain number, from one list
 * walked every frame. The public calls only add an entry with a function that will read the start
 * value. Step counts time, calls Begin once the delay is over, and then applies eased progress and
 * calls back. Ending a tween only marks it; the entry is removed after the walk, so callbacks may
 * start and stop tweens freely.
 */
#include "platform/animation/Tween.h"
#include "platform/scene/FrameAccount.h"

ENUM(TweenLoop, None, Loop, PingPong);

namespace {

/// What a tween does once it has seen its start value.
struct Motion {
    float distance;
    // Empty until the delay is over, which is how Step and Begin tell a waiting tween from one
    // under way.
    std::function<void(float progress)> apply;
};

struct RunningTween {
    Handle<Node> node;
    TweenKind kind;
    TweenOptions options;
    std::function<Motion(Node&)> begin;
    Motion motion;
    float elapsed = 0;
    bool isReturning = false;
    bool isOver = false;
};

struct Property {
    Vector3 (Node::*get)() const;
    void (Node::*set)(Vector3);
};

constexpr Property SCALE{&Node::LocalScale, &Node::SetLocalScale};

PerRun<std::vector<Ref<RunningTween>>> s_Tweens;

Property PositionOf(const TweenOptions& options) {
    return options.isLocal ? Property{&Node::LocalPosition, &Node::SetLocalPosition}
                           : Property{&Node::Position, &Node::SetPosition};
}

// An axis without a target keeps the base value. In StartTowards that is the start value, which is
// then written at every step, so the axis is held there.
Vector3 Overlay(Vector3 base, const TweenAxes& axes) {
    return {axes.x.value_or(base.x), axes.y.value_or(base.y), axes.z.value_or(base.z)};
}

void Start(const Handle<Node>& node, TweenKind kind, TweenOptions options, std::function<Motion(Node&)> begin) {
    s_Tweens->push_back(MakeRef<RunningTween>(&*node, kind, std::move(options), std::move(begin)));
}

// Unclamped, so that curves that overshoot may pass the target, while t == 1 writes it free of
// rounding. The node is captured by reference, which holds because the frame walk steps a tween
// only while its node exists.
Motion Between(Node& node, Property property, Vector3 from, Vector3 to) {
    return {Distance(from, to),
            [&node, property, from, to](float t) { (node.*property.set)(t == 1 ? to : LerpUnclamped(from, to, t)); }};
}

void StartTowards(const Handle<Node>& node, TweenKind kind, Property property, TweenAxes target, TweenOptions options) {
    Start(node, kind, std::move(options), [property, target](Node& moved) {
        const Vector3 from = (moved.*property.get)();
        return Between(moved, property, from, Overlay(from, target));
    });
}

void StartAround(const Handle<Node>& node, TweenKind kind, Property property, TweenOptions options,
                 std::function<Vector3(float)> offset) {
    // The offset has its own fading shape, which another ease would distort.
    options.ease = Ease::Linear;
    Start(node, kind, std::move(options), [property, offset](Node& moved) {
        const Vector3 rest = (moved.*property.get)();
        return Motion{
            0, [&moved, property, offset, rest](float t) { (moved.*property.set)(t == 1 ? rest : rest + offset(t)); }};
    });
}

// At t = 0.075, a quarter of a swing, this gives 2^-0.75, about 0.59. At 1 it is small but not 0,
// so StartAround writes the rest value itself there.
float Swing(float t) {
    constexpr float PERIOD = 0.3f;
    return std::exp2(-10 * t) * std::sin(t * 2 * PI / PERIOD);
}

void Begin(RunningTween& tween) {
    // For kinds up to Rotate, a tween that begins ends those of its kind already under way on the
    // node. Those still in their delay are spared and will end this one when they begin. This
    // tween's own motion must still be empty here, or it would end itself.
    for (const Ref<RunningTween>& other : *s_Tweens) {
        other->isOver |= tween.kind <= TweenKind::Rotate && other->kind == tween.kind && other->node == tween.node &&
                         other->motion.apply;
    }
    tween.motion = tween.begin(*tween.node);
    // A speed replaces the time: a distance of 10 at speed 5 takes 2 seconds.
    if (tween.options.speed > 0) {
        tween.options.time = tween.motion.distance / tween.options.speed;
    }
}

void Step(RunningTween& tween) {
    // Fifteen steps of 1/30 s must end half a second, whatever the rounding.
    constexpr float SLACK = 1e-5f;
    TweenOptions& options = tween.options;
    tween.elapsed += options.ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
    if (!tween.motion.apply) {
        if (tween.elapsed < options.delay) {
            return;
        }
        // The time past the delay counts towards the motion.
        tween.elapsed -= options.delay;
        Begin(tween);
    }
    // A time of 0 is at its end at once, so the division below is not reached.
    const bool isAtEnd = tween.elapsed >= options.time - SLACK;
    const float t = isAtEnd ? 1 : tween.elapsed / options.time;
    // The way back runs the same curve in reverse, not a new ease from the far end.
    tween.motion.apply(ApplyEase(options.ease, tween.isReturning ? 1 - t : t));
    // Applying may itself have stopped the tween, as when a ValueTo callback calls Stop.
    if (!tween.isOver) {
        options.onUpdate();
    }
    if (!isAtEnd || tween.isOver) {
        return;
    }
    // What is left over starts the next lap: 0.53 s of a 0.5 s lap leaves 0.03. The clamp removes
    // the slack's negative remainder and carries over one lap at most.
    tween.elapsed = Clamp(tween.elapsed - options.time, 0, options.time);
    tween.isReturning = options.loop == TweenLoop::PingPong && !tween.isReturning;
    // Set before the callback, so that a Stop made inside it is not overwritten. A looping tween
    // calls onComplete after each lap, or each leg of a PingPong.
    tween.isOver = options.loop == TweenLoop::None;
    options.onComplete();
}

} // namespace

EVERY_FRAME_AS(Animation, "tweens") {
    // Those that a callback starts take their first step in the next frame.
    const size_t count = s_Tweens->size();
    for (size_t i = 0; i < count; ++i) {
        RunningTween& tween = *(*s_Tweens)[i];
        // Under an inactive node no time is counted, so the tween, or its delay, pauses and later
        // resumes.
        if (!tween.isOver && tween.node && tween.node->IsActiveInHierarchy()) {
            World::Guard(nullptr, [&] { Step(tween); });
        }
    }
    std::erase_if(*s_Tweens, [](const Ref<RunningTween>& tween) { return tween->isOver || !tween->node; });
}

void Tween::MoveTo(const Handle<Node>& node, TweenAxes position, TweenOptions options) {
    StartTowards(node, TweenKind::Move, PositionOf(options), position, options);
}

void Tween::MoveTo(const Handle<Node>& node, Vector3 position, TweenOptions options) {
    MoveTo(node, TweenAxes::Of(position), std::move(options));
}

// Adds only the progress made since the last step, so other movement of the node is kept: going
// from 0.2 to 0.5 with an offset of 10 adds 3.
void Tween::MoveBy(const Handle<Node>& node, Vector3 offset, TweenOptions options) {
    Start(node, TweenKind::Move, options, [property = PositionOf(options), offset](Node& moved) {
        return Motion{offset.Length(), [&moved, property, offset, done = 0.0f](float t) mutable {
                          (moved.*property.set)((moved.*property.get)() + offset * (t - std::exchange(done, t)));
                      }};
    });
}

void Tween::ScaleTo(const Handle<Node>& node, TweenAxes scale, TweenOptions options) {
    StartTowards(node, TweenKind::Scale, SCALE, scale, std::move(options));
}

void Tween::ScaleTo(const Handle<Node>& node, Vector3 scale, TweenOptions options) {
    ScaleTo(node, TweenAxes::Of(scale), std::move(options));
}

void Tween::RotateTo(const Handle<Node>& node, TweenAxes degrees, TweenOptions options) {
    const Property angles = options.isLocal ? Property{&Node::LocalEulerAngles, &Node::SetLocalEulerAngles}
                                            : Property{&Node::EulerAngles, &Node::SetEulerAngles};
    Start(node, TweenKind::Rotate, std::move(options), [angles, degrees](Node& turned) {
        const Vector3 from = (turned.*angles.get)();
        Vector3 to = Overlay(from, degrees);
        // Each axis turns the shorter way: from 350 to a target of 10, the end becomes 370.
        for (int axis = 0; axis < 3; ++axis) {
            to[axis] = from[axis] + DeltaAngle(from[axis], to[axis]);
        }
        return Between(turned, angles, from, to);
    });
}

void Tween::RotateTo(const Handle<Node>& node, Vector3 degrees, TweenOptions options) {
    RotateTo(node, TweenAxes::Of(degrees), std::move(options));
}

// The node is not changed; it only decides how long the tween lives and when it pauses.
void Tween::ValueTo(const Handle<Node>& node, float from, float to, Callback<float> onValue, TweenOptions options) {
    Start(node, TweenKind::Value, std::move(options), [=](Node&) {
        return Motion{std::abs(to - from), [=](float t) { onValue(t == 1 ? to : LerpUnclamped(from, to, t)); }};
    });
}

void Tween::PunchScale(const Handle<Node>& node, Vector3 amount, TweenOptions options) {
    StartAround(node, TweenKind::Punch, SCALE, std::move(options), [amount](float t) { return amount * Swing(t); });
}

void Tween::PunchPosition(const Handle<Node>& node, Vector3 amount, TweenOptions options) {
    StartAround(node, TweenKind::Punch, PositionOf(options), options, [amount](float t) { return amount * Swing(t); });
}

void Tween::ShakePosition(const Handle<Node>& node, Vector3 amount, TweenOptions options) {
    // Every step draws a new offset, and its limit shrinks evenly: at t = 0.75 it is a quarter of
    // the amount.
    StartAround(node, TweenKind::Shake, PositionOf(options), options, [amount](float t) {
        return amount * Vector3{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)} *
               (1 - t);
    });
}

// The node stays where the tween had brought it.
void Tween::Stop(const Handle<Node>& node) {
    for (const Ref<RunningTween>& tween : *s_Tweens) {
        tween->isOver |= tween->node == node;
    }
}

void Tween::Stop(const Handle<Node>& node, TweenKind kind) {
    for (const Ref<RunningTween>& tween : *s_Tweens) {
        tween->isOver |= tween->kind == kind && tween->node == node;
    }
}

// A tween still in its delay counts as playing. Without a kind, each is compared with its own, so
// any matches.
bool Tween::IsPlaying(const Handle<Node>& node, std::optional<TweenKind> kind) {
    return node && std::any_of(s_Tweens->begin(), s_Tweens->end(), [&](const Ref<RunningTween>& tween) {
               return !tween->isOver && tween->node == node && tween->kind == kind.value_or(tween->kind);
           });
}
