#pragma once

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

/// Gives its node a white quad in the screen's proportions, which fills the view of an orthographic camera. It is
/// sized when asked, and again when the window changes.
class ScreenQuad : public Component, public WillRenderListener {
    COMPONENT(ScreenQuad, Component);

public:
    void Fit(const Handle<Camera>& camera, float scale = 1);
    void Paint(const Color& color);

private:
    void OnWillRender(Camera&) override;
    Mesh& Quad();

    Handle<Camera> m_Camera;
    float m_Scale = 1;
    Vector2 m_ScreenSize;
};
