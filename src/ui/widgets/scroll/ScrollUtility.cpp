/*
 * Ends presses on the buttons below a scroll node, and works out scroll distances from the
 * content's anchored y and the two heights, keeping no state.
 */
#include "ui/widgets/scroll/ScrollUtility.h"

#include "platform/ui/RectUtility.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/controls/Scrollbar.h"
#include "ui/framework/CustomButton.h"

namespace ScrollUtility {

void CancelPresses(const Node& scroll) {
    for (const Handle<CustomButton>& button : scroll.GetComponentsInChildren<CustomButton>()) {
        button->ForceEnableHold(false);
    }
}

void CancelPressesIfDragged(Node& scroll, const PointerEventData& event) {
    const auto now = RectUtility::ScreenToLocal(&scroll, event.position, event.pressHit.camera);
    const auto start = RectUtility::ScreenToLocal(&scroll, event.pressPosition, event.pressHit.camera);
    // Measured in the scroll node's own units, not in screen pixels; if either point can't be
    // converted, the presses stay.
    if (now && start && Distance(*now, *start) > CustomButton::SCROLL_THRESHOLD) {
        CancelPresses(scroll);
    }
}

void FinishPresses(const Node& scroll) {
    for (const Handle<CustomButton>& button : scroll.GetComponentsInChildren<CustomButton>()) {
        if (button) {
            button->ForceRelease();
        }
    }
}

float MaxScroll(const ScrollRect& rect) {
    return rect.Content()->Size().y - rect.Viewport()->Size().y;
}

float GetScroll(const ScrollRect& rect) {
    return rect.Content()->AnchoredPosition().y;
}

void SetScroll(const ScrollRect& rect, float distance) {
    rect.Content()->SetAnchoredPosition({rect.Content()->AnchoredPosition().x, distance});
}

void FollowContent(Scrollbar& bar, const ScrollRect& rect) {
    // The bar runs from 1 at the top to 0 at the end: 75 of 300 gives 0.75. Content that fits
    // leaves the bar as it was, and there is no division by 0.
    if (const float max = MaxScroll(rect); max > 0) {
        bar.SetValueWithoutNotify(1 - GetScroll(rect) / max);
    }
}

float VisibleShare(const ScrollRect& rect) {
    const float scroll = GetScroll(rect);
    // Content of 100 at rest in a view of 200 has a maximum of -100, so the pull is 100 and the
    // share 100 / 100 = 1.
    const float pull = scroll < 0 ? -scroll : std::max(scroll - MaxScroll(rect), 0.0f);
    return (rect.Viewport()->Size().y - pull) / rect.Content()->Size().y;
}

} // namespace ScrollUtility
