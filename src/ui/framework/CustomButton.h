#pragma once

#include "platform/scene/Component.h"

/// The game's button.
class CustomButton : public Component {
    COMPONENT(CustomButton, Component);

public:
    Event<>& OnClick() { return m_OnClick; }

private:
    Event<> m_OnClick;
};
