/*
 * Keeps one look for a control and tints its target graphic to match. Pointer events, enabling and
 * the interactable switch all end in ShowLook, which stores the graphic's own colour on leaving
 * Normal and multiplies the tint into it. Two static helpers deal with tracks: one anchors a part
 * along an axis, the other turns a pointer into a share of the track.
 */
#include "platform/ui/controls/Control.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/ShortFields.h"

SHORT_FIELDS(Control, m_Interactable, m_TargetGraphic);
ENUM(ControlDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

namespace {

constexpr Color PRESSED_TINT{0.86f, 0.86f, 0.86f};
constexpr Color DISABLED_TINT{0.8f, 0.8f, 0.8f, 0.6f};

} // namespace

bool Control::IsInteractable() const {
    return m_Interactable && CanvasGroup::AllowsInteraction(GetNode());
}

void Control::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    if (IsActiveAndEnabled()) {
        ShowLook(RestingLook());
    }
}

void Control::SetTargetGraphic(const Handle<Graphic>& graphic) {
    const Look look = m_Look;
    // Gives the old graphic its own colour back before the swap; the second ShowLook then stores
    // and tints the colour of the new one.
    ShowLook(Look::Normal);
    m_TargetGraphic = graphic;
    ShowLook(look);
}

void Control::OnPointerDown(const PointerEventData&) {
    m_IsPressed = IsInteractable();
    ShowLook(m_IsPressed ? Look::Pressed : RestingLook());
}

void Control::OnPointerUp(const PointerEventData&) {
    m_IsPressed = false;
    ShowLook(RestingLook());
}

void Control::OnPointerEnter(const PointerEventData&) {
    // OnPointerExit leaves m_IsPressed set, so a finger that slides back darkens the control
    // again.
    if (m_IsPressed) {
        ShowLook(Look::Pressed);
    }
}

void Control::OnPointerExit(const PointerEventData&) {
    ShowLook(RestingLook());
}

void Control::OnEnable() {
    ShowLook(RestingLook());
}

void Control::OnDisable() {
    m_IsPressed = false;
    ShowLook(Look::Normal);
}

void Control::ShowLook(Look look) {
    const Look before = std::exchange(m_Look, look);
    if (before == look || !m_TargetGraphic) {
        return;
    }
    // Read only on leaving Normal: from Pressed to Disabled the graphic is already tinted, and its
    // colour then would carry both tints.
    if (before == Look::Normal) {
        m_NormalColor = m_TargetGraphic->GetColor();
    }
    const Color tint = look == Look::Pressed ? PRESSED_TINT : look == Look::Disabled ? DISABLED_TINT : Color::White();
    m_TargetGraphic->SetColor(m_NormalColor * tint);
}

void Control::SpanParent(const Handle<Node>& part, int axis, float from, float to) {
    Vector2 min = part->AnchorMin();
    Vector2 max = part->AnchorMax();
    min[axis] = from;
    max[axis] = to;
    part->SetAnchors(min, max);
}

std::optional<float> Control::ShareAlong(const Handle<Node>& track, int axis, const PointerEventData& event) {
    if (!track || track->Size()[axis] <= 0) {
        return std::nullopt;
    }
    // On a track whose local x runs from -50 to 50, a point at 25 gives (25 + 50) / 100 = 0.75.
    const std::optional<Vector2> point = RectUtility::ScreenToLocal(track, event.position, event.pressHit.camera);
    return point ? std::optional((*point - track->LocalRect().Min())[axis] / track->Size()[axis]) : std::nullopt;
}
