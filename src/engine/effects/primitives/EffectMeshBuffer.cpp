#include "engine/effects/primitives/EffectMeshBuffer.h"

#include "engine/core/ValueTypes.h"
#include "engine/effects/EffectObjectManager.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

FIELDS(EffectMeshBuffer, m_MeshTopology, m_isUsableSubUVs, m_isUsableNormals, m_isUsableUVRegionRepeat);
ENUM(EffectMeshBuffer::Topology, Triangles, Quads, Lines, Points);

namespace {

/// So large that no camera culls the mesh, wherever its particles fly.
constexpr float BOUNDS_SIZE = 10000;
constexpr std::array MESH_TOPOLOGIES = {Topology::Triangles, Topology::Quads, Topology::Lines, Topology::Points};
constexpr std::array INDICES_PER_PRIMITIVE = {3, 4, 2, 1};

template <class T>
void CopyChannel(const std::vector<T>& from, std::vector<T>& to, int first, bool& changed) {
    if (from.empty())
        return;
    std::ranges::copy(from, to.begin() + first);
    changed = true;
}

} // namespace

void MeshBuffer::SetEnabled(bool enabled) {
    if (std::exchange(m_enabled, enabled) == enabled)
        return;
    if (enabled)
        meshBuffer->SetEnabled(true);
    UpdateVertices();
    UpdateColors();
}

void MeshBuffer::UpdateVertices() const {
    std::vector<Vector3>& all = meshBuffer->m_Channels.vertices;
    if (m_enabled)
        return CopyChannel(vertices, all, vTopIndex, meshBuffer->m_Changed.vertices);
    std::fill_n(all.begin() + vTopIndex, vertices.size(), Vector3());
    meshBuffer->m_Changed.vertices = true;
}

void MeshBuffer::UpdateNormals() const {
    CopyChannel(normals, meshBuffer->m_Channels.normals, vTopIndex, meshBuffer->m_Changed.normals);
}

void MeshBuffer::UpdateUVs() const {
    CopyChannel(UVs, meshBuffer->m_Channels.UVs, vTopIndex, meshBuffer->m_Changed.UVs);
}

void MeshBuffer::UpdateSubUVs() const {
    CopyChannel(SubUVs, meshBuffer->m_Channels.SubUVs, vTopIndex, meshBuffer->m_Changed.subUVs);
}

void MeshBuffer::UpdateColors() const {
    if (m_enabled)
        std::ranges::copy(colors, meshBuffer->m_Channels.colors.begin() + vTopIndex);
    meshBuffer->m_Changed.colors = true;
}

void MeshBuffer::UpdateRepeatUVRegion() const {
    CopyChannel(repeatUVRegion, meshBuffer->m_Channels.repeatUVRegion, vTopIndex, meshBuffer->m_Changed.repeatUVRegion);
}

void MeshBuffer::UpdateIndices() const {
    std::ranges::transform(indices, meshBuffer->m_Channels.indices.begin() + iTopIndex,
                           [&](int index) { return index + vTopIndex; });
    meshBuffer->m_Changed.indices = true;
}

void MeshBuffer::Minimize() {
    std::ranges::fill(vertices, Vector3());
    UpdateVertices();
}

void MeshBuffer::Remove() {
    if (meshBuffer)
        meshBuffer->RemoveBuffer(*this);
}

void EffectMeshBuffer::OnCreate() {
    m_Mesh = GetNode()->GetOrAddComponent<MeshFilter>()->GetMesh();
    m_Mesh->SetIndices({});
    m_Mesh->SetBounds({{}, Vector3::One() * BOUNDS_SIZE});
}

void EffectMeshBuffer::OnStart() {
    if (const auto& manager = EffectObjectManager::Instance())
        manager->RegisterMeshBufferComponent(this);
}

void EffectMeshBuffer::OnDestroy() {
    if (const auto& manager = EffectObjectManager::Instance())
        manager->RemoveMeshBufferComponent(this);
}

int EffectMeshBuffer::CalcPrimitiveNum(int indicesNum) const {
    return ScalarMath::Divide(indicesNum, CalcIndexMax(1));
}

int EffectMeshBuffer::CalcIndexMax(int primitiveNum) const {
    return HasIndex(INDICES_PER_PRIMITIVE, m_MeshTopology) ? primitiveNum * INDICES_PER_PRIMITIVE[ToInt(m_MeshTopology)] : 0;
}

void EffectMeshBuffer::Resize(MeshChannels& channels, int vertexCount, int indexCount) const {
    channels.vertices.resize(vertexCount);
    channels.UVs.resize(vertexCount);
    channels.colors.resize(vertexCount);
    channels.normals.resize(m_isUsableNormals ? vertexCount : 0);
    channels.SubUVs.resize(m_isUsableSubUVs ? vertexCount : 0);
    channels.repeatUVRegion.resize(m_isUsableUVRegionRepeat ? vertexCount : 0);
    channels.indices.resize(indexCount);
}

void EffectMeshBuffer::Append(MeshBuffer& block) {
    block.vTopIndex = VertexBufferCount();
    block.iTopIndex = IndexBufferCount();
    Resize(m_Channels, block.vTopIndex + Count(block.vertices), block.iTopIndex + Count(block.indices));
    block.UpdateVertices();
    block.UpdateUVs();
    block.UpdateColors();
    block.UpdateIndices();
    block.UpdateSubUVs();
    block.UpdateNormals();
    block.UpdateRepeatUVRegion();
}

Ref<MeshBuffer> EffectMeshBuffer::AddBuffer(int vertexCount, int indexCount) {
    const Ref<MeshBuffer> block = m_MeshBufferList.emplace_back(MakeRef<MeshBuffer>());
    block->meshBuffer = this;
    Resize(*block, vertexCount, indexCount);
    Append(*block);
    return block;
}

void EffectMeshBuffer::RemoveBuffer(MeshBuffer& block) {
    RemoveBuffer(std::array{&block});
}

void EffectMeshBuffer::RemoveBuffer(std::span<MeshBuffer* const> blocks) {
    for (MeshBuffer* block : blocks) {
        block->SetEnabled(false);
        if (block->meshBuffer == this) {
            // Its old place in the mesh is no longer its to write.
            block->meshBuffer = nullptr;
            std::erase_if(m_MeshBufferList, [&](const Ref<MeshBuffer>& known) { return known.Get() == block; });
        }
    }
    m_Channels = {};
    for (const Ref<MeshBuffer>& block : m_MeshBufferList)
        Append(*block);
    if (m_Mesh)
        m_Mesh->SetIndices({});
}

void EffectMeshBuffer::OnWillRender(Camera& camera) {
    for (size_t i = 0; i < m_Hook_OnWillRender.size(); ++i)
        m_Hook_OnWillRender[i](camera);
    MeshUpdate();
}

void EffectMeshBuffer::MeshUpdate() {
    if (std::ranges::none_of(m_MeshBufferList, [](const Ref<MeshBuffer>& block) { return block->IsEnabled(); }))
        SetEnabled(false);
    if (!m_Mesh || m_Channels.vertices.empty())
        return;
    const Changes changed = std::exchange(m_Changed, {});
    if (changed.vertices)
        m_Mesh->SetPositions(m_Channels.vertices);
    if (changed.normals)
        m_Mesh->SetNormals(m_Channels.normals);
    if (changed.UVs)
        m_Mesh->SetUVs(m_Channels.UVs);
    if (changed.colors)
        m_Mesh->SetColors(m_Channels.colors);
    if (changed.indices)
        m_Mesh->SetIndices(m_Channels.indices, MESH_TOPOLOGIES.at(ToInt(m_MeshTopology)));
    if (changed.subUVs)
        m_Mesh->SetSecondUVs(m_Channels.SubUVs);
    if (changed.repeatUVRegion)
        m_Mesh->SetExtras(m_Channels.repeatUVRegion);
}
