#pragma once

#include "platform/scene/Component.h"

/// Copies one rectangle's place and size onto another for some frames, while a layout settles.
class RectCloner : public Component {
    COMPONENT(RectCloner, Component);

public:
    void Setup(int frames) { m_Frames = frames; }

private:
    void Update() override;

    Handle<Node> m_Source;
    Handle<Node> m_Destination;
    bool m_IsClonePosition = false;
    bool m_IsCloneSize = false;
    int m_Frames = 0;
};
