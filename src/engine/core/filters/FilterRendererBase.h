#pragma once

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

class ScreenQuad;

/// Draws a material on a quad that fills the view of an orthographic camera. Its renderer starts switched off.
class FilterRendererBase : public Component {
    COMPONENT(FilterRendererBase, Component);

public:
    /// False when it is set up already or has no target camera yet.
    bool Setup();
    bool IsAvailable() const { return static_cast<bool>(m_Mesh); }

    const Handle<Camera>& TargetCamera() const { return m_TargetCamera; }
    void SetTargetCamera(const Handle<Camera>& camera);
    const Ref<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(const Ref<Material>& material);
    bool IsEnableRender() const { return m_Renderer && m_Renderer->IsEnabled(); }
    void SetEnableRender(bool enable);

    void SetMeshScale(float scale);
    void SetMeshColor(const Color& color);

private:
    void OnCreate() override { Setup(); }
    void Update() override;

    Handle<MeshRenderer> m_Renderer;
    Handle<ScreenQuad> m_Mesh;
    Handle<Camera> m_TargetCamera;
    Ref<Material> m_Material;
    float m_OrthographicSizeScale = 1;
};
