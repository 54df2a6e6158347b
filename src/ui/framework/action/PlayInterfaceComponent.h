#pragma once

#include "platform/scene/Component.h"

/// Anything that an action timeline can switch on and off.
class PlayInterfaceComponent : public Component {
    COMPONENT(PlayInterfaceComponent, Component);

public:
    virtual void Play() = 0;
    virtual void Stop() = 0;
};
