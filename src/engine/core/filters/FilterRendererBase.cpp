/*
 * Builds a screen quad and its renderer once a target camera is known, and keeps the quad fitted
 * to that camera. Setup is tried on creation and then in each Update until it succeeds; from then
 * on Update fits the quad again with the current scale.
 */
#include "engine/core/filters/FilterRendererBase.h"

#include "engine/core/filters/ScreenQuad.h"

FIELDS(FilterRendererBase, m_TargetCamera, m_Material, m_OrthographicSizeScale);

bool FilterRendererBase::Setup() {
    if (IsAvailable() || !m_TargetCamera)
        return false;
    // A material set before this point was only stored, and reaches the renderer here.
    m_Renderer = GetNode()->GetOrAddComponent<MeshRenderer>();
    if (m_Material)
        m_Renderer->SetMaterial(m_Material);
    m_Renderer->SetEnabled(false);
    m_Mesh = GetNode()->GetOrAddComponent<ScreenQuad>();
    m_Mesh->Fit(m_TargetCamera);
    return true;
}

void FilterRendererBase::Update() {
    if (IsAvailable()) {
        SetMeshScale(m_OrthographicSizeScale);
    } else {
        Setup();
    }
}

void FilterRendererBase::SetTargetCamera(const Handle<Camera>& camera) {
    if (camera == m_TargetCamera)
        return;
    m_TargetCamera = camera;
    SetMeshScale(m_OrthographicSizeScale);
}

void FilterRendererBase::SetMaterial(const Ref<Material>& material) {
    m_Material = material;
    if (m_Renderer)
        m_Renderer->SetMaterial(material);
}

// Has no effect before Setup, since the wish is not stored.
void FilterRendererBase::SetEnableRender(bool enable) {
    if (m_Renderer)
        m_Renderer->SetEnabled(enable);
}

// Without a camera nothing changes: the scale is not stored, and the quad keeps its last fit.
void FilterRendererBase::SetMeshScale(float scale) {
    if (!m_TargetCamera)
        return;
    m_OrthographicSizeScale = scale;
    if (m_Mesh)
        m_Mesh->Fit(m_TargetCamera, scale);
}

void FilterRendererBase::SetMeshColor(const Color& color) {
    if (m_Mesh)
        m_Mesh->Paint(color);
}
