#pragma once

#include "platform/scene/Component.h"

/// Only marks its node.
class ScreenScrollField : public Component {
    COMPONENT(ScreenScrollField, Component);
};
