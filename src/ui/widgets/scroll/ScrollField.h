#pragma once

#include "platform/ui/LayoutGroup.h"

/// Covers its rectangle with four pieces, all but a window over a target, which it follows. The bottom and the right
/// piece get the pivots of the top and the left one, so the layout mirrors them.
class ScrollField : public LayoutGroup {
    COMPONENT(ScrollField, LayoutGroup);

public:
    static constexpr float MARGIN_X = 5;
    static constexpr float MARGIN_Y = 2;
    static constexpr float OFFSET_Y = 0;

    /// Without a target the window closes.
    void FitTarget(const Handle<Node>& target);
    void SetFieldPosition(Vector2 point);
    void SetFieldSize(Vector2 size);

    LayoutSize Measure(Axis /*axis*/) override { return {}; }
    void Arrange(Axis axis) override;

private:
    void LateUpdate() override { Arrange(Axis::Vertical); }
    void Rebuild();
    void PlaceSide(const Handle<Node>& piece, float anchorX, float width) const;

    Handle<Node> m_Top;
    Handle<Node> m_Body;
    Handle<Node> m_Bottom;
    Handle<Node> m_Left;
    Handle<Node> m_Right;
    Handle<Node> m_FitTarget;
    /// With both, the side pieces run from one to the other.
    Handle<Node> m_TopFrame;
    Handle<Node> m_BottomFrame;
};
