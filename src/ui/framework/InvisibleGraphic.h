#pragma once

#include "platform/ui/Graphic.h"

/// Draws nothing, and catches touches.
class InvisibleGraphic : public Graphic {
    COMPONENT(InvisibleGraphic, Graphic);

    void PopulateMesh(UIMesh& /*mesh*/) override {}
};
