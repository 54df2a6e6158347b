#pragma once

class Scrollbar;
class ScrollRect;
struct PointerEventData;

/// What the scrolling widgets share.
namespace ScrollUtility {

/// The buttons below let go without a click or a hold.
void CancelPresses(const Node& scroll);
/// The same, once the finger has gone too far for a tap.
void CancelPressesIfDragged(Node& scroll, const PointerEventData& event);
/// At the end of a drag: a button that is still pressed clicks, so that a slightly shaky tap counts.
void FinishPresses(const Node& scroll);

// For upright scroll rects whose content hangs from the top.

/// How far the content can go; 0 or less when it fits.
float MaxScroll(const ScrollRect& rect);
float GetScroll(const ScrollRect& rect);
void SetScroll(const ScrollRect& rect, float distance);
/// Moves the handle to the content's place. The bar does not answer, which would undo a pull past the ends.
void FollowContent(Scrollbar& bar, const ScrollRect& rect);
/// The share of the content that is in view; less while it is pulled past an end.
float VisibleShare(const ScrollRect& rect);

} // namespace ScrollUtility
