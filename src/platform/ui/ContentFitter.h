#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Layout.h"

enum class FitMode { None, Min, Preferred };

/// Sizes its node to what the text, image or layout group on it asks for.
class ContentFitter : public Component {
    COMPONENT(ContentFitter, Component);

public:
    FitMode GetFitMode(Axis axis) const { return axis == Axis::Horizontal ? m_Width : m_Height; }
    void SetFitMode(Axis axis, FitMode mode);

    /// The length that the node is to have; none on an axis that is not fitted.
    std::optional<float> FittedLength(Axis axis) const;
    void Fit(Axis axis);

private:
    void OnEnable() override { Layout::MarkDirty(GetNode()); }
    void OnRectChanged() override { Layout::MarkDirty(GetNode()); }

    FitMode m_Width = FitMode::None;
    FitMode m_Height = FitMode::None;
};
