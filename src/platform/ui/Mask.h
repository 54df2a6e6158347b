#pragma once

// The Mask family: RectMask and Mask.

#include "platform/scene/Component.h"

/// Shows the graphics below its node, and lets them be touched, only inside its upright rectangle. It costs nothing
/// to draw, so lists should use it.
class RectMask : public Component {
    COMPONENT(RectMask, Component);
};

/// Shows the graphics below its node only where the graphic on the node is not clear. It counts nested masks in the
/// stencil from 1 up, which leaves the high values to materials.
class Mask : public Component {
    COMPONENT(Mask, Component);

public:
    /// Whether the masking graphic is drawn too.
    bool ShowGraphic() const { return m_ShowGraphic; }
    void SetShowGraphic(bool show) { m_ShowGraphic = show; }

private:
    bool m_ShowGraphic = true;
};
