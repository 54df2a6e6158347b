#include "engine/effects/primitives/PrimBuffer.h"

#include "platform/render/Camera.h"

FIELDS(PrimBuffer);

void PrimGroup::SetEnabled(bool enabled) {
    if (std::exchange(m_enabled, enabled) == enabled)
        return;
    if (enabled && parent)
        parent->SetEnabled(true);
    Mark(GEOMETRY | COLOR);
}

void PrimGroup::Rebuild(const Camera* camera) {
    MeshBuffer& block = *meshBuffer;
    if (m_enabled) {
        const int channels = std::exchange(m_Marks, 0);
        Build(block, channels, camera);
        if (channels & GEOMETRY)
            block.UpdateVertices();
        if (channels & TEXTURE)
            block.UpdateUVs();
        if (channels & SUB_TEXTURE)
            block.UpdateSubUVs();
        if (channels & COLOR)
            block.UpdateColors();
    }
    block.SetEnabled(m_enabled);
}

void PrimBuffer::SetExternalMeshBuffer(const Handle<EffectMeshBuffer>& meshBuffer) {
    if (!m_EffectMeshBuffer)
        m_EffectMeshBuffer = meshBuffer;
}

void PrimBuffer::Setup() {
    if (!m_EffectMeshBuffer) {
        m_EffectMeshBuffer = GetNode()->AddComponent<EffectMeshBuffer>();
        m_EffectMeshBuffer->m_MeshTopology = GetTopology();
        m_MeshBufferIsSelf = true;
    }
    if (FacesCamera() && !m_DrawHook) {
        m_DrawHook = Bind(this, [this](Camera& camera) { UpdateMesh(&camera); });
        m_EffectMeshBuffer->AddHook_OnWillRender(m_DrawHook);
    }
}

void PrimBuffer::Register(const Ref<PrimGroup>& group, int vertexCount, int indexCount) {
    Setup();
    m_Groups.push_back(group);
    group->parent = this;
    group->meshBuffer = m_EffectMeshBuffer->AddBuffer(vertexCount, indexCount);
    group->Mark(PrimGroup::GEOMETRY | PrimGroup::TEXTURE | PrimGroup::COLOR | PrimGroup::SUB_TEXTURE);
    group->WriteIndices(group->meshBuffer->indices);
    group->meshBuffer->UpdateIndices();
}

void PrimBuffer::RemoveBuffer(const Ref<PrimGroup>& group) {
    if (!m_EffectMeshBuffer || !group)
        return;
    group->SetEnabled(false);
    if (!Contains(m_Groups, group))
        return;
    std::exchange(group->meshBuffer, {})->Remove();
    RemoveFirst(m_Groups, group);
}

void PrimBuffer::ClearExternalMeshBuffer() {
    if (!m_EffectMeshBuffer || m_MeshBufferIsSelf)
        return;
    m_EffectMeshBuffer->RemoveHook_OnWillRender(std::exchange(m_DrawHook, {}));
    for (const Ref<PrimGroup>& group : std::vector(m_Groups))
        RemoveBuffer(group);
    m_EffectMeshBuffer = nullptr;
}

void PrimBuffer::OnDestroy() {
    ClearExternalMeshBuffer();
    if (m_EffectMeshBuffer)
        m_EffectMeshBuffer->DestroyComponent();
}

void PrimBuffer::LateUpdate() {
    if (!m_EffectMeshBuffer || m_Groups.empty())
        return;
    FacesCamera() ? UpdateAlways() : UpdateMesh();
    if (std::ranges::none_of(m_Groups, [](const Ref<PrimGroup>& group) { return group->IsEnabled(); }))
        SetEnabled(false);
}

void PrimBuffer::UpdateAlways() {
    for (const Ref<PrimGroup>& group : m_Groups)
        group->meshBuffer->SetEnabled(group->IsEnabled());
}

void PrimBuffer::UpdateMesh(const Camera* camera) {
    if (FacesCamera() && !camera)
        return;
    // Or the second camera of a frame would see what was turned towards the first.
    const bool isOtherCamera = m_FacedCamera.Get() != camera;
    m_FacedCamera = camera;
    for (const Ref<PrimGroup>& group : m_Groups) {
        if (isOtherCamera)
            group->UpdatePositions();
        group->Rebuild(camera);
    }
}

std::vector<int>::iterator WriteStripIndices(std::vector<int>::iterator out, int firstVertex, int quadCount) {
    for (int quad = 0; quad < quadCount; ++quad) {
        for (const int corner : {0, 1, 3, 2})
            *out++ = firstVertex + 2 * quad + corner;
    }
    return out;
}
