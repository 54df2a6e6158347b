/*
 * Places the children of a node in lines or grids, one axis at a time. Measure reports what the
 * members need together, and Arrange works out a start and a length for each of them and hands
 * these to Put, the one place here that moves a child. Both take their children from a MemberList,
 * so they agree on who takes part. Horizontal has to be arranged before vertical, because heights
 * can depend on widths. LateUpdate asks for a new layout when a child's size has changed.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/ui/ContentFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ShortFields.h"

SHORT_FIELDS(LayoutGroup, m_Padding, m_Align);
SHORT_FIELDS(LineLayout, m_Spacing, m_FitWidth, m_FitHeight, m_Expand);
FIELDS(RowLayout);
FIELDS(ColumnLayout);
SHORT_FIELDS(GridLayout, m_Cell, m_Spacing, m_Columns);

Value ValueTraits<Margins>::Write(const Margins& data) {
    return ValueTraits<Vector4>::Write({data.left, data.top, data.right, data.bottom});
}

// Takes three forms: a single number for all sides, a pair for horizontal and vertical, or left,
// top, right and bottom. The pair (4, 2) gives 4 left and right, and 2 top and bottom.
void ValueTraits<Margins>::Read(const Value& value, Margins& data) {
    if (!value.IsList()) {
        const float all = value.AsFloat();
        data = {all, all, all, all};
    } else if (value.Size() == 2) {
        Vector2 pair;
        ValueTraits<Vector2>::Read(value, pair);
        data = {pair.x, pair.y, pair.x, pair.y};
    } else {
        Vector4 each;
        ValueTraits<Vector4>::Read(value, each);
        data = {each.x, each.y, each.z, each.w};
    }
}

// Takes the group's storage away while the list is filled, so a second list made in the meantime
// starts with an empty vector of its own instead of overwriting this one.
LayoutGroup::MemberList::MemberList(const LayoutGroup& group)
    : m_Group(group), m_Members(std::exchange(group.m_MemberStorage, {})) {
    m_Members.clear();
    const Node& node = *group.GetNode();
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node* child = node.Child(i);
        const auto element = child->GetComponent<LayoutElement>();
        if (child->IsActiveSelf() && !child->IsDoomed() &&
            !(element && element->IsEnabled() && element->IgnoreLayout())) {
            m_Members.push_back(child);
        }
    }
}

float LayoutGroup::Room(Axis axis) const {
    return GetNode()->Size()[ToInt(axis)] - m_Padding.Total(axis);
}

float LayoutGroup::StartOf(Axis axis, float length) const {
    // With 10 of padding before, a room of 100, a length of 60 and a spare share of 0.5, the
    // content starts at 10 + 40 * 0.5 = 30.
    return m_Padding.Before(axis) + (Room(axis) - length) * SpareShare(m_Align)[ToInt(axis)];
}

void LayoutGroup::Put(Node& child, Axis axis, float start, float length) {
    constexpr Vector2 TOP_LEFT{0, 1};
    Vector2 size = child.Size();
    size[ToInt(axis)] = length;
    Vector2 position = child.AnchoredPosition();
    // Starts are counted from the top left corner and downwards, while y points up, hence the
    // minus signs. A start of 10 and a length of 40 with a pivot of 0.5 put the child at y -30.
    position[ToInt(axis)] =
        axis == Axis::Horizontal ? start + length * child.Pivot().x : -start - length * (1 - child.Pivot().y);

    // With both anchors on one point, the size delta is the size itself, and the parent's size no
    // longer stretches the child.
    child.SetAnchors(TOP_LEFT, TOP_LEFT);
    child.SetSizeDelta(size);
    child.SetAnchoredPosition(position);
}

void LayoutGroup::LateUpdate() {
    m_ChildSizes.resize(GetNode()->ChildCount());
    bool changed = false;
    for (int i = 0; i < Count(m_ChildSizes); ++i) {
        const Vector2 size = GetNode()->Child(i)->Size();
        // The exchange comes first in the expression so that each size is stored, even after a
        // change has been found.
        changed |= std::exchange(m_ChildSizes[i], size) != size;
    }
    if (changed) {
        Layout::MarkDirty(GetNode());
    }
}

LayoutSize LineLayout::MeasureChild(const Node& child, Axis axis) const {
    LayoutSize size;
    if (Fits(axis)) {
        size = Layout::Measure(child, axis);
    } else {
        // A child that fits itself has not done so yet: the group goes first.
        const auto fitter = child.GetComponent<ContentFitter>();
        const auto fitted = fitter && fitter->IsEnabled() ? fitter->FittedLength(axis) : std::nullopt;
        const float length = fitted.value_or(child.Size()[ToInt(axis)]);
        // Equal minimum and preferred lengths with no weight keep the child at its own length
        // however much room there is.
        size = {length, length, 0};
    }
    if (m_Expand && axis == Direction()) {
        // Gives each child a weight of at least 1 along the line, so that spare room is shared
        // even if none asks for it.
        size.flexible = std::max(size.flexible, 1.0f);
    }
    return size;
}

LayoutSize LineLayout::Measure(Axis axis) {
    const auto members = Members();
    const bool along = axis == Direction();
    // Lengths add up along the line; across it the largest child decides. Three children of 50
    // with a spacing of 10 and 20 of padding need 150 + 20 + 20 = 190 along.
    const auto join = [along](float total, float one) { return along ? total + one : std::max(total, one); };
    LayoutSize total{0, 0, 0};
    for (const Node* child : members) {
        const LayoutSize size = MeasureChild(*child, axis);
        total = {join(total.min, size.min), join(total.preferred, size.preferred), join(total.flexible, size.flexible)};
    }
    // The clamp keeps a group without members from subtracting a spacing.
    const float gaps = Padding().Total(axis) + (along ? m_Spacing * std::max(Count(members) - 1, 0) : 0);
    return {total.min + gaps, total.preferred + gaps, total.flexible};
}

void LineLayout::Arrange(Axis axis) {
    if (axis == Direction()) {
        ArrangeAlong(axis);
        return;
    }
    for (Node* child : Members()) {
        // Across the line each child stands alone: it fills the room or keeps its own length, and
        // is aligned by itself.
        const float length = Fits(axis) ? Room(axis) : MeasureChild(*child, axis).preferred;
        Put(*child, axis, StartOf(axis, length), length);
    }
}

void LineLayout::ArrangeAlong(Axis axis) {
    const LayoutSize total = Measure(axis);
    // The whole size, padding included, because the totals from Measure contain the padding and
    // the gaps too.
    const float available = GetNode()->Size()[ToInt(axis)];
    // Every child goes the same share of the way from its least to its preferred length; the rest is by weight.
    const float share = InverseLerp(total.min, total.preferred, available);
    // With 260 available, 200 preferred and weights adding up to 3, each weight is worth 20. Too
    // little room gives 0, never a negative share.
    const float sparePerWeight = total.flexible > 0 ? std::max(available - total.preferred, 0.0f) / total.flexible : 0;
    const float used = Lerp(total.min, total.preferred, share) + sparePerWeight * total.flexible;

    // StartOf adds the padding itself, so it has to come off here.
    float start = StartOf(axis, used - Padding().Total(axis));
    for (Node* child : Members()) {
        const LayoutSize size = MeasureChild(*child, axis);
        const float cell = Lerp(size.min, size.preferred, share) + size.flexible * sparePerWeight;
        // A child that is not fitted keeps its length and is aligned within its cell; the next one
        // still starts after the full cell.
        const float length = Fits(axis) ? cell : size.preferred;
        Put(*child, axis, start + (cell - length) * SpareShare(GetAlignment())[ToInt(axis)], length);
        start += cell + m_Spacing;
    }
}

int GridLayout::ColumnsInUse() const {
    constexpr float TOLERANCE = 0.01f;
    if (m_Columns > 0) {
        return m_Columns;
    }
    // n cells have only n - 1 gaps, so one more spacing makes the division come out even: (320 +
    // 10) / (100 + 10) is 3 columns. The tolerance keeps rounding from losing the last one, and
    // the minimum of 1 keeps the divisions by the column count valid.
    return std::max(FloorToInt((Room(Axis::Horizontal) + m_Spacing.x + TOLERANCE) / (m_Cell.x + m_Spacing.x)), 1);
}

float GridLayout::Span(Axis axis, int count, int columns) const {
    if (count == 0) {
        return 0;
    }
    // Rows are rounded up: 7 members in 3 columns take 6 / 3 + 1 = 3.
    const int cells = axis == Axis::Horizontal ? std::min(count, columns) : (count - 1) / columns + 1;
    return cells * m_Cell[ToInt(axis)] + (cells - 1) * m_Spacing[ToInt(axis)];
}

LayoutSize GridLayout::Measure(Axis axis) {
    // The height depends on the column count, which may come from the node's width, so that width
    // must be settled first.
    const float length = Padding().Total(axis) + Span(axis, Count(Members()), ColumnsInUse());
    return {length, length};
}

void GridLayout::Arrange(Axis axis) {
    const auto members = Members();
    const int columns = ColumnsInUse();
    const float start = StartOf(axis, Span(axis, Count(members), columns));
    for (int i = 0; i < Count(members); ++i) {
        // Fills row by row: with 3 columns, member 4 goes to column 1 of row 1, both counted from
        // 0.
        const int cell = axis == Axis::Horizontal ? i % columns : i / columns;
        Put(*members[i], axis, start + cell * (m_Cell + m_Spacing)[ToInt(axis)], m_Cell[ToInt(axis)]);
    }
}
