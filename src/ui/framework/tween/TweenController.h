#pragma once

#include "platform/scene/Component.h"

struct TweenWrapperPlayArgument;

/// Takes a tween's arguments and starts nothing.
class TweenController : public Component {
    COMPONENT(TweenController, Component);

public:
    void Play(const TweenWrapperPlayArgument& /*argument*/) {}
};
