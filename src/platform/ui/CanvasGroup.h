#pragma once

#include "platform/scene/Component.h"

/// Fades, and takes input from, everything on and below its node. Nested groups multiply.
class CanvasGroup : public Component {
    COMPONENT(CanvasGroup, Component);

public:
    /// False when an enabled group on the node or above it is not interactable.
    static bool AllowsInteraction(const Handle<Node>& node);

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = Clamp01(alpha); }
    /// Off, the controls below ignore touches but still catch them.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    /// Off, touches pass through to what lies behind.
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }

private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
};
