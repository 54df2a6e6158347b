/*
 * Stores a node's layout wishes by axis; each setter keeps the number as given and marks the
 * layout dirty, even when nothing changed, and Measure hands the numbers back, negative ones
 * included, for Layout::Measure to pass over.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/ui/ShortFields.h"

SHORT_FIELDS(LayoutElement, m_Ignore, m_Min, m_Preferred, m_Flexible);

void LayoutElement::SetIgnoreLayout(bool ignore) {
    m_Ignore = ignore;
    Layout::MarkDirty(GetNode());
}

void LayoutElement::SetMin(Axis axis, float length) {
    m_Min[ToInt(axis)] = length;
    Layout::MarkDirty(GetNode());
}

void LayoutElement::SetPreferred(Axis axis, float length) {
    m_Preferred[ToInt(axis)] = length;
    Layout::MarkDirty(GetNode());
}

void LayoutElement::SetFlexible(Axis axis, float weight) {
    m_Flexible[ToInt(axis)] = weight;
    Layout::MarkDirty(GetNode());
}

LayoutSize LayoutElement::Measure(Axis axis) {
    return {m_Min[ToInt(axis)], m_Preferred[ToInt(axis)], m_Flexible[ToInt(axis)]};
}
