#pragma once

#include "platform/scene/Component.h"

/// Marks a stretched sprite in a layout.
class FixExtendSprite : public Component {
    COMPONENT(FixExtendSprite, Component);

public:
    /// Nothing to do: an image stretches its sprite by itself.
    void FixSprite() {}
};
