#pragma once

#include "platform/scene/Component.h"

/// The first scene: it waits a moment and makes way for the title.
class InitApplication : public Component {
    COMPONENT(InitApplication, Component);

private:
    static constexpr float m_waitSec = 1;

    void FixedUpdate() override;

    float m_waitSecWork = 0;
    bool m_IsLeaving = false;
};
