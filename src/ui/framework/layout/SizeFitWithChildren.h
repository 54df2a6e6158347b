/*
 * Fits a node around its child once at start; a change of content or margins after that needs
 * another call to Rebuild.
 */
#pragma once

#include "platform/scene/Component.h"

/// Sizes its node around one laid-out child and margins.
class SizeFitWithChildren : public Component {
    COMPONENT(SizeFitWithChildren, Component);

public:
    struct Padding {
        RECORD(Padding);

        float m_Left = 0;
        float m_Right = 0;
        float m_Top = 0;
        float m_Bottom = 0;
    };

    void Rebuild();

private:
    void OnStart() override { Rebuild(); }

    Handle<Node> m_FitTarget;
    // When off, Rebuild leaves the node's own width alone, though the child is still placed;
    // m_Height works the same way.
    bool m_Width = true;
    bool m_Height = true;
    Padding m_Padding;
};
