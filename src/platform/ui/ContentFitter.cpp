/*
 * Measures a node through the layout code and resizes it one axis at a time, keeping the current
 * length where the mode is None.
 */
#include "platform/ui/ContentFitter.h"

#include "platform/ui/ShortFields.h"

ENUM(FitMode, None, Min, Preferred);
SHORT_FIELDS(ContentFitter, m_Width, m_Height);

void ContentFitter::SetFitMode(Axis axis, FitMode mode) {
    (axis == Axis::Horizontal ? m_Width : m_Height) = mode;
    Layout::MarkDirty(GetNode());
}

std::optional<float> ContentFitter::FittedLength(Axis axis) const {
    if (GetFitMode(axis) == FitMode::None) {
        return {};
    }
    const LayoutSize size = Layout::Measure(*GetNode(), axis);
    return GetFitMode(axis) == FitMode::Min ? size.min : size.preferred;
}

void ContentFitter::Fit(Axis axis) {
    Vector2 size = GetNode()->Size();
    size[ToInt(axis)] = FittedLength(axis).value_or(size[ToInt(axis)]);
    // A size already right is not set again: OnRectChanged marks the layout dirty, so fitting
    // could keep asking for itself.
    if (size != GetNode()->Size()) {
        GetNode()->SetSize(size);
    }
}
