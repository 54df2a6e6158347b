/*
 * Carries groups of primitives into blocks of an effect mesh. Setup secures a mesh buffer,
 * Register gives a group its block there and writes its indices once, and later rebuilds refresh
 * the channels that were marked. Kinds that face the camera are rebuilt from a hook that runs
 * before the mesh is drawn, with the camera at hand; the others are rebuilt in LateUpdate.
 * Enabling a group also enables the component, and LateUpdate switches it off again when no group
 * is enabled.
 */
#include "engine/effects/primitives/PrimBuffer.h"

#include "platform/render/Camera.h"

FIELDS(PrimBuffer);

void PrimGroup::SetEnabled(bool enabled) {
    // A repeated call has to stop here, or the group would be listed twice in m_ActiveGroups and
    // one removal would leave a pointer behind.
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    if (parent)
        parent->OnGroupEnabled(*this);
    // Marks made while disabling wait until the group is enabled again, because UpdateMesh skips a
    // disabled group before its Rebuild.
    MarkShape();
}

PrimBuffer::PrimBuffer() {
    m_ActiveGroups.reserve(MAX_ACTIVE_MESHBUFFER);
}

void PrimBuffer::OnGroupEnabled(PrimGroup& group) {
    if (group.enabled()) {
        SetEnabled(true);
        m_ActiveGroups.push_back(&group);
    } else {
        RemoveFirst(m_ActiveGroups, &group);
    }
    m_maxTriangleBufferChanged = true;
}

void PrimBuffer::SetExternalMeshBuffer(const Handle<EffectMeshBuffer>& meshBuffer) {
    if (!m_EffectMeshBuffer && meshBuffer)
        m_EffectMeshBuffer = meshBuffer;
}

void PrimBuffer::Setup() {
    if (!m_EffectMeshBuffer && !m_MeshBufferIsSelf) {
        m_EffectMeshBuffer = GetNode()->AddComponent<EffectMeshBuffer>();
        m_EffectMeshBuffer->m_MeshTopology = GetTopology();
        m_MeshBufferIsSelf = true;
    }
    // The flag keeps repeated calls from adding a second hook. ClearExternalMeshBuffer resets it,
    // so a buffer given later gets its own.
    if (FacesCamera() && !m_SetupIsEnd && m_EffectMeshBuffer) {
        m_SetupIsEnd = true;
        m_DrawHook = Bind(this, [this](Camera& camera) { UpdateMesh(&camera); });
        m_EffectMeshBuffer->AddHook_OnWillRender(m_DrawHook);
    }
}

void PrimBuffer::Register(const Ref<PrimGroup>& group, int vertexCount, int indexCount) {
    // AddBuffer below needs a mesh buffer, and groups may be registered before OnStart has run.
    Setup();
    group->parent = this;
    m_Groups.push_back(group);
    group->MarkAll();
    bufferChangeFlg = true;
    group->meshBuffer = m_EffectMeshBuffer->AddBuffer(vertexCount, indexCount);
    group->WriteIndices(group->meshBuffer->indices);
    group->meshBuffer->UpdateIndices();
}

void PrimBuffer::RemoveBuffer(const Ref<PrimGroup>& group) {
    if (!m_EffectMeshBuffer || !group)
        return;
    // Disabling comes first because m_ActiveGroups holds plain pointers, which must not outlast
    // the group.
    group->SetEnabled(false);
    if (!Contains(m_Groups, group))
        return;
    if (group->meshBuffer)
        std::exchange(group->meshBuffer, {})->Remove();
    RemoveFirst(m_Groups, group);
}

void PrimBuffer::ClearExternalMeshBuffer() {
    if (!m_EffectMeshBuffer || m_MeshBufferIsSelf)
        return;
    if (m_SetupIsEnd)
        m_EffectMeshBuffer->RemoveHook_OnWillRender(std::exchange(m_DrawHook, {}));
    m_SetupIsEnd = false;
    // The groups stay registered without a block, which is why the update loops test meshBuffer.
    for (const Ref<PrimGroup>& group : m_Groups) {
        if (group->meshBuffer)
            std::exchange(group->meshBuffer, {})->Remove();
    }
    m_EffectMeshBuffer = nullptr;
}

void PrimBuffer::OnDestroy() {
    ClearExternalMeshBuffer();
    // One of its own would otherwise go on drawing from the same mesh as the next component on this node.
    if (m_MeshBufferIsSelf && m_EffectMeshBuffer)
        m_EffectMeshBuffer->DestroyComponent();
}

void PrimBuffer::LateUpdate() {
    if (!m_EffectMeshBuffer || m_Groups.empty())
        return;
    // For kinds that face the camera this only switches blocks on or off; their geometry waits for
    // the draw hook.
    FacesCamera() ? UpdateAlways() : UpdateMesh();
    // Checked after the update, so that the blocks of groups just disabled are switched off before
    // the component is.
    if (std::ranges::none_of(m_Groups, [](const Ref<PrimGroup>& group) { return group->enabled(); }))
        SetEnabled(false);
}

void PrimBuffer::UpdateAlways() {
    for (const Ref<PrimGroup>& group : m_Groups) {
        if (group->meshBuffer)
            group->meshBuffer->SetEnabled(group->enabled());
    }
}

void PrimBuffer::UpdateMesh(const Camera* camera) {
    if (m_Groups.empty() || (FacesCamera() && !camera))
        return;
    // Or the second camera of a frame would see what was turned towards the first.
    const bool isOtherCamera = FacesCamera() && m_FacedCamera.Get() != camera;
    m_FacedCamera = camera;
    for (const Ref<PrimGroup>& group : m_Groups) {
        if (!group->meshBuffer)
            continue;
        MeshBuffer& block = *group->meshBuffer;
        if (!group->enabled()) {
            block.SetEnabled(false);
            continue;
        }
        if (isOtherCamera)
            group->MarkFacing();
        group->Rebuild(block, camera);
        block.SetEnabled(true);
    }
}

// Goes around each quad instead of zigzagging: from vertex 10, two quads give 10, 11, 13, 12 and
// 12, 13, 15, 14. The returned position is where the next strip continues.
std::vector<int>::iterator WriteStripIndices(std::vector<int>::iterator out, int firstVertex, int quadCount) {
    for (int quad = 0; quad < quadCount; ++quad) {
        for (const int corner : {0, 1, 3, 2})
            *out++ = firstVertex + 2 * quad + corner;
    }
    return out;
}
