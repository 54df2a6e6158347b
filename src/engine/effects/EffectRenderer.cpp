#include "engine/effects/EffectRenderer.h"

#include "engine/effects/EffectObjectManager.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

FIELDS(EffectRenderer, m_Material, m_SortingOrder);

void EffectRenderer::SetMaterial(Ref<Material> material) {
    m_Material = std::move(material);
    MakeMeshRenderer();
    m_MeshRenderer->SetMaterial(m_Material);
}

void EffectRenderer::SetSortingOrder(int sortingOrder) {
    m_SortingOrder = sortingOrder;
    if (m_MeshRenderer)
        m_MeshRenderer->SetSortingOrder(sortingOrder);
}

// Whoever makes the mesh renderer, a material written or the first frame, it takes the component's switch and the
// authored material at once: a renderer switched off draws nothing once a material is written to it, and one whose
// material is set in its template draws with it from its first frame, though nothing writes it again.
void EffectRenderer::MakeMeshRenderer() {
    if (m_MeshRenderer)
        return;
    m_MeshRenderer = GetNode()->GetOrAddComponent<MeshRenderer>();
    m_MeshRenderer->SetSortingOrder(m_SortingOrder);
    m_MeshRenderer->SetEnabled(m_isEnabled);
    if (m_Material)
        m_MeshRenderer->SetMaterial(m_Material);
}

void EffectRenderer::OnStart() {
    if (const auto& manager = EffectObjectManager::Instance())
        manager->RegisterRendererComponent(this);
    MakeMeshRenderer();
    SetEnabled(m_isEnabled);
}

void EffectRenderer::OnEnable() {
    if (m_MeshRenderer)
        m_MeshRenderer->SetEnabled(true);
    m_isEnabled = true;
}

void EffectRenderer::OnDisable() {
    if (m_MeshRenderer)
        m_MeshRenderer->SetEnabled(false);
    m_isEnabled = false;
}

void EffectRenderer::OnDestroy() {
    if (const auto& manager = EffectObjectManager::Instance())
        manager->RemoveRendererComponent(this);
}
