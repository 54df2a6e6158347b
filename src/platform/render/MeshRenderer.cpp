/*
 * Draws the mesh that the MeshFilter on the same node holds, if its bounds, placed in the world,
 * are seen; without a filter or a mesh it draws nothing and has empty bounds.
 */
#include "platform/render/MeshRenderer.h"

FIELDS(MeshFilter, m_Mesh);
FIELDS(MeshRenderer);

const Ref<Mesh>& MeshFilter::GetMesh() {
    if (m_Mesh && m_OwnsMesh)
        return m_Mesh;
    // SetMesh also marks the mesh as owned, so the next call returns it without copying again.
    SetMesh(m_Mesh ? m_Mesh->Copy() : MakeRef<Mesh>());
    m_Mesh->SetName(m_Mesh->Name() + " Instance");
    return m_Mesh;
}

void MeshFilter::SetMesh(Ref<Mesh> mesh) {
    m_Mesh = std::move(mesh);
    m_OwnsMesh = true;
}

void MeshFilter::SetSharedMesh(Ref<Mesh> mesh) {
    m_Mesh = std::move(mesh);
    m_OwnsMesh = false;
}

const Mesh* MeshRenderer::FindMesh() const {
    const Handle<MeshFilter> filter = GetComponent<MeshFilter>();
    return filter ? filter->SharedMesh().Get() : nullptr;
}

Bounds MeshRenderer::LocalBounds() const {
    const Mesh* mesh = FindMesh();
    return mesh ? mesh->GetBounds() : Bounds{};
}

void MeshRenderer::Draw(DrawList& list) {
    const Mesh* mesh = FindMesh();
    if (mesh && list.Sees(mesh->GetBounds(), GetNode()->LocalToWorld()))
        DrawSubMeshes(list, *mesh);
}
