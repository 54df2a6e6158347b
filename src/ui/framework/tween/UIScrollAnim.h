#pragma once

#include "platform/scene/Component.h"

/// Slides a strip sideways by its own width, over and over.
class UIScrollAnim : public Component {
    COMPONENT(UIScrollAnim, Component);

    void OnStart() override { m_StartPos = GetNode()->AnchoredPosition(); }
    void Update() override;

    /// Seconds for one width.
    float m_Duration = 1;
    /// To the left.
    bool m_Reverse = false;
    float m_TimeCount = 0;
    Vector2 m_StartPos;
};
