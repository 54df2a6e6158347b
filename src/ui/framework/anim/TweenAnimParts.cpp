/*
 * Gives TweenAnimUI its three kinds of pose: an opacity, an anchored position and a scale. The
 * base class decides when to jump, tween or stop; the parts here turn a Pose into a value and hand
 * it to Tween. Each stops its own TweenKind only, so stopping a slide leaves a fade on the same
 * node alone.
 */
#include "ui/framework/anim/TweenAnimParts.h"

#include "platform/animation/Tween.h"
#include "platform/ui/CanvasGroup.h"

FIELDS(AlphaAnimUI, m_HideAlpha, m_ShowAlpha, m_EndAlpha);
FIELDS(MoveAnimUI, m_HidePos, m_EndPos, m_ShowPosOffset);
FIELDS(ScaleAnimUI, m_HideScale, m_ShowScale, m_EndScale);

float AlphaAnimUI::AlphaOf(Pose pose) const {
    return pose == Pose::Hidden ? m_HideAlpha : pose == Pose::Shown ? m_ShowAlpha : m_EndAlpha;
}

void AlphaAnimUI::SetAlpha(float alpha) {
    GetNode()->GetOrAddComponent<CanvasGroup>()->SetAlpha(alpha);
}

void AlphaAnimUI::TweenTo(Pose pose, const TweenOptions& options) {
    const float alpha = GetComponent<CanvasGroup>()->Alpha();
    Tween::ValueTo(GetNode(), alpha, AlphaOf(pose), Bind(this, &AlphaAnimUI::SetAlpha), options);
}

void AlphaAnimUI::StopTween() {
    Tween::Stop(GetNode(), TweenKind::Value);
}

void MoveAnimUI::Prepare() {
    // Must be read before the base takes the hidden pose, or the layout's place would be lost.
    m_ShowPos = GetNode()->AnchoredPosition();
    Super::Prepare();
}

Vector2 MoveAnimUI::PositionOf(Pose pose) const {
    return m_ShowPos + (pose == Pose::Hidden ? m_HidePos : pose == Pose::Shown ? m_ShowPosOffset : m_EndPos);
}

void MoveAnimUI::TweenTo(Pose pose, const TweenOptions& options) {
    // The tween wants a local position, but poses are anchored ones, so the gap between the two is
    // carried over: local x 300 at anchored 100 with a pose at 150 gives 350.
    const Vector2 local = GetNode()->LocalPosition().XY() - GetNode()->AnchoredPosition() + PositionOf(pose);
    Tween::MoveTo(GetNode(), TweenAxes{.x = local.x, .y = local.y}, options);
}

void MoveAnimUI::StopTween() {
    Tween::Stop(GetNode(), TweenKind::Move);
}

void ScaleAnimUI::Show() {
    GetNode()->SetActive(true);
    Super::Show();
}

Vector3 ScaleAnimUI::ScaleOf(Pose pose) const {
    return Vector3(pose == Pose::Hidden ? m_HideScale : pose == Pose::Shown ? m_ShowScale : m_EndScale, 1);
}

void ScaleAnimUI::TweenTo(Pose pose, const TweenOptions& options) {
    Tween::ScaleTo(GetNode(), ScaleOf(pose), options);
}

void ScaleAnimUI::StopTween() {
    Tween::Stop(GetNode(), TweenKind::Scale);
}
