#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Layout.h"

/// Overrules what its node asks of a layout group or content fitter. A negative number leaves that question alone.
class LayoutElement : public Component, public LayoutSource {
    COMPONENT(LayoutElement, Component);

public:
    /// Whether the group above leaves the node where it is.
    bool IgnoreLayout() const { return m_Ignore; }
    void SetIgnoreLayout(bool ignore);
    void SetMin(Axis axis, float length);
    void SetPreferred(Axis axis, float length);
    void SetFlexible(Axis axis, float weight);

    LayoutSize Measure(Axis axis) override;
    int LayoutPriority() const override { return 1; }

private:
    void OnEnable() override { Layout::MarkDirty(GetNode()); }
    void OnDisable() override { Layout::MarkDirty(GetNode()); }

    bool m_Ignore = false;
    Vector2 m_Min{-1, -1};
    Vector2 m_Preferred{-1, -1};
    Vector2 m_Flexible{-1, -1};
};
