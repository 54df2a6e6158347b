#pragma once

// The LayoutGroup family: LayoutGroup, LineLayout, RowLayout, ColumnLayout and GridLayout.

#include "platform/scene/Component.h"
#include "platform/text/Alignment.h"
#include "platform/ui/Layout.h"

/// Room along the edges. Content writes one number, [sides, top and bottom] or [left, top, right, bottom].
struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;

    float Before(Axis axis) const { return axis == Axis::Horizontal ? left : top; }
    float Total(Axis axis) const { return axis == Axis::Horizontal ? left + right : top + bottom; }
};
DECLARE_VALUE_TRAITS(Margins);

/// Places the active children of its node, from the top left, and anchors them there.
class LayoutGroup : public Component, public LayoutSource {
    COMPONENT(LayoutGroup, Component);

public:
    const Margins& Padding() const { return m_Padding; }
    void SetPadding(const Margins& padding) { SetLayoutField(m_Padding, padding); }
    Alignment GetAlignment() const { return m_Align; }
    void SetAlignment(Alignment align) { SetLayoutField(m_Align, align); }

    virtual void Arrange(Axis axis) = 0;

protected:
    /// The children being laid out. Layout runs every frame, so the list lends the group's own storage and gives it
    /// back when it goes; a second list taken meanwhile has storage of its own.
    class MemberList {
    public:
        explicit MemberList(const LayoutGroup& group);
        ~MemberList() { m_Group.m_MemberStorage = std::move(m_Members); }
        MemberList(const MemberList&) = delete;
        MemberList& operator=(const MemberList&) = delete;

        auto begin() const { return m_Members.begin(); }
        auto end() const { return m_Members.end(); }
        size_t size() const { return m_Members.size(); }
        Node* operator[](size_t i) const { return m_Members[i]; }

    private:
        const LayoutGroup& m_Group;
        std::vector<Node*> m_Members;
    };

    MemberList Members() const { return MemberList(*this); }
    /// The length inside the padding.
    float Room(Axis axis) const;
    /// From the left or top edge to content of this length.
    float StartOf(Axis axis, float length) const;
    static void Put(Node& child, Axis axis, float start, float length);

    template <class T>
    void SetLayoutField(T& field, const T& value) {
        field = value;
        Layout::MarkDirty(GetNode());
    }

private:
    void OnEnable() override { Layout::MarkDirty(GetNode()); }
    void OnRectChanged() override { Layout::MarkDirty(GetNode()); }
    void OnChildrenChanged() override { Layout::MarkDirty(GetNode()); }
    void LateUpdate() override;

    Margins m_Padding;
    Alignment m_Align = Alignment::TopLeft;
    /// A child tells nobody when it is resized, so the sizes are compared in each frame.
    std::vector<Vector2> m_ChildSizes;
    mutable std::vector<Node*> m_MemberStorage;
};

/// The common part of rows and columns.
class LineLayout : public LayoutGroup {
    COMPONENT(LineLayout, LayoutGroup);

public:
    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { SetLayoutField(m_Spacing, spacing); }
    /// On a fitted axis the group sizes its children: along the line as they ask, across it to the full room. On any
    /// other they keep their size.
    void SetFit(Axis axis, bool fit) { SetLayoutField(axis == Axis::Horizontal ? m_FitWidth : m_FitHeight, fit); }
    /// Shares the line's spare room among all children, and not only the flexible ones.
    void SetExpand(bool expand) { SetLayoutField(m_Expand, expand); }

    LayoutSize Measure(Axis axis) override;
    void Arrange(Axis axis) override;

protected:
    virtual Axis Direction() const = 0;

private:
    bool Fits(Axis axis) const { return axis == Axis::Horizontal ? m_FitWidth : m_FitHeight; }
    LayoutSize MeasureChild(const Node& child, Axis axis) const;
    void ArrangeAlong(Axis axis);

    float m_Spacing = 0;
    bool m_FitWidth = false;
    bool m_FitHeight = false;
    bool m_Expand = false;
};

class RowLayout : public LineLayout {
    COMPONENT(RowLayout, LineLayout);

    Axis Direction() const override { return Axis::Horizontal; }
};

class ColumnLayout : public LineLayout {
    COMPONENT(ColumnLayout, LineLayout);

    Axis Direction() const override { return Axis::Vertical; }
};

/// Gives its children cells of one size, row after row.
class GridLayout : public LayoutGroup {
    COMPONENT(GridLayout, LayoutGroup);

public:
    Vector2 CellSize() const { return m_Cell; }
    void SetCellSize(Vector2 size) { SetLayoutField(m_Cell, size); }
    Vector2 Spacing() const { return m_Spacing; }
    void SetSpacing(Vector2 spacing) { SetLayoutField(m_Spacing, spacing); }
    /// 0 for as many as fit.
    int Columns() const { return m_Columns; }
    void SetColumns(int columns) { SetLayoutField(m_Columns, columns); }

    LayoutSize Measure(Axis axis) override;
    void Arrange(Axis axis) override;

private:
    int ColumnsInUse() const;
    /// The length of the cells and gaps that hold `count` children.
    float Span(Axis axis, int count, int columns) const;

    Vector2 m_Cell{100, 100};
    Vector2 m_Spacing;
    int m_Columns = 0;
};
