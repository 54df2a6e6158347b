/*
 * Turns a play argument into tween options and hands them to PlayProcess, where the derived
 * classes choose the Tween call. The target handle doubles as the playing flag: Play sets it, and
 * completion or a stop clears it. A looping tween gets no completion handler, so it counts as
 * playing until it is stopped.
 */
#include "ui/framework/tween/TweenWrapper.h"

FIELDS(TweenWrapper);
FIELDS(TweenMoveToWrapper);
FIELDS(TweenMoveAddWrapper);
FIELDS(TweenRotateToWrapper);
FIELDS(TweenScaleToWrapper);
FIELDS(TweenLocalMoveAddWrapper);

namespace {

// For offsets, an axis that was not given means no movement. The absolute tweens pass the axes on
// with the gaps left in.
Vector3 OrZero(TweenAxes axes) {
    return {axes.x.value_or(0), axes.y.value_or(0), axes.z.value_or(0)};
}

} // namespace

void TweenWrapper::Play(const TweenWrapperPlayArgument& argument) {
    TweenOptions options{.time = argument.time,
                         .delay = argument.delay,
                         .ease = argument.easeType,
                         .loop = argument.loopType,
                         .isLocal = argument.isLocal,
                         .ignoreTimeScale = argument.ignoretimescale};
    if (Node* listener = argument.onupdatetarget.Get()) {
        options.onUpdate = Bind(listener, [listener, method = argument.onupdate] { listener->SendMessage(method); });
    }
    // A loop reports every round, but it never ends.
    if (argument.loopType == TweenLoop::None) {
        options.onComplete = Bind(this, &Self::OnCompleteCallback);
    }
    // Both fields are set before the tween starts, so a completion during the start would already
    // find them.
    m_OnCompleteCallback = argument.oncompletecallback;
    m_Target = argument.target;
    PlayProcess(argument.target, argument.Axes(), options);
}

void TweenWrapper::OnCompleteCallback() {
    // Cleared before the callback, which therefore sees IsPlaying as false.
    m_Target = {};
    m_OnCompleteCallback();
}

void TweenWrapper::StopKind(TweenKind kind) {
    if (IsPlaying()) {
        Tween::Stop(std::exchange(m_Target, {}), kind);
    }
}

void TweenMoveToWrapper::PlayProcess(const Handle<Node>& target, TweenAxes axes, const TweenOptions& options) {
    Tween::MoveTo(target, axes, options);
}

void TweenMoveAddWrapper::PlayProcess(const Handle<Node>& target, TweenAxes axes, const TweenOptions& options) {
    Tween::MoveBy(target, OrZero(axes), options);
}

void TweenRotateToWrapper::PlayProcess(const Handle<Node>& target, TweenAxes axes, const TweenOptions& options) {
    Tween::RotateTo(target, axes, options);
}

void TweenScaleToWrapper::PlayProcess(const Handle<Node>& target, TweenAxes axes, const TweenOptions& options) {
    Tween::ScaleTo(target, axes, options);
}

void TweenLocalMoveAddWrapper::Play(const TweenWrapperPlayArgument& argument) {
    TweenWrapperPlayArgument absolute = argument;
    // Any parameter counts here, and the target must then exist, as it is dereferenced.
    if (argument.HowManyParameters() > 0) {
        const Node& node = *argument.target;
        Vector2 start = node.AnchoredPosition();
        if (const Node* parent = node.ParentOrNull()) {
            // Turns the anchored position into one measured from the parent's pivot. With a parent
            // 400 wide, its pivot at 0.5, both anchors at 0 and an anchored x of 50, the start is
            // (0 - 0.5) * 400 + 50 = -150, and an offset of 30 ends at -120.
            start += ((node.AnchorMin() + node.AnchorMax()) / 2 - parent->Pivot()) * parent->Size();
        }
        const Vector3 end = Vector3(start) + OrZero(argument.Axes());
        absolute.AddXParameter(end.x).AddYParameter(end.y).AddZParameter(end.z);
    }
    Super::Play(absolute);
}
