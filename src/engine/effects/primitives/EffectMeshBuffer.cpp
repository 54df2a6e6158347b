/*
 * Gathers the geometry of many blocks into arrays that one mesh draws. A block's Update methods
 * copy a channel into those arrays at the block's offsets and raise a changed flag, and MeshUpdate
 * later hands the flagged channels to the mesh. Adding a block appends it at the end, while
 * removing one makes new arrays and copies the remaining blocks in again at closed-up offsets.
 * Positions are uploaded before the other channels, which wait until the mesh has vertices.
 */
#include "engine/effects/primitives/EffectMeshBuffer.h"

#include "engine/effects/EffectObjectManager.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

FIELDS(EffectMeshBuffer, m_MeshTopology, m_isUsableSubUVs, m_isUsableNormals, m_isUsableUVRegionRepeat);
ENUM(EffectMeshBuffer::Topology, Triangles, Quads, Lines, Points);

namespace {

/// So large that no camera culls the mesh, wherever its particles fly.
constexpr float BOUNDS_SIZE = 10000;
/// Below this the bounds are made large again.
constexpr float SMALLEST_BOUNDS = 100;
// Indexed by EffectMeshBuffer::Topology, so the order must stay that of the enum.
constexpr std::array INDICES_PER_PRIMITIVE = {3, 4, 2, 1};

// Copies the whole block or nothing: an array that would run past the end is skipped. A channel
// the owner does not use has an empty mesh-wide array, so it is skipped too.
template <class T>
void CopyAt(const std::vector<T>& from, std::vector<T>& to, int first) {
    if (!from.empty() && first + Count(from) <= Count(to))
        std::ranges::copy(from, to.begin() + first);
}

// Overwrites the old elements as well as resizing, so nothing of the former layout stays behind.
template <class T>
void Renew(std::vector<T>& channel, bool isUsed, int size) {
    channel.assign(isUsed && size > 0 ? size : 0, T());
}

} // namespace

// A block

void MeshBuffer::SetEnabled(bool enabled) {
    // Without this, enabling a block twice would list it twice as active, and disabling it once
    // would leave an entry behind.
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    if (!meshBuffer)
        return;
    // Enabling a block also wakes the component, which MeshUpdate may have switched off. Disabling
    // one does not switch it off here, since other blocks may still be enabled.
    if (enabled) {
        meshBuffer->SetRenderFlg(true);
        meshBuffer->AddActiveBufferList(this);
    } else {
        meshBuffer->RemoveActiveBufferList(this);
    }
    meshBuffer->m_maxTriangleBufferChanged = true;
    // The flag has already changed, so this writes the block's own vertices when enabled and zeros
    // when disabled. The colours follow because SetColors ignores a disabled block, and any
    // written meanwhile are still to be copied.
    UpdateVertices();
    UpdateColors();
}

void MeshBuffer::CopyWith(void (EffectMeshBuffer::*copy)(MeshBuffer&)) {
    // A removed block has no place in any mesh.
    if (meshBuffer)
        (meshBuffer.Get()->*copy)(*this);
}

void MeshBuffer::UpdateVertices() {
    CopyWith(&EffectMeshBuffer::SetVertices);
}

void MeshBuffer::UpdateNormals() {
    CopyWith(&EffectMeshBuffer::SetNormals);
}

void MeshBuffer::UpdateUVs() {
    CopyWith(&EffectMeshBuffer::SetUVs);
}

void MeshBuffer::UpdateSubUVs() {
    CopyWith(&EffectMeshBuffer::SetSubUVs);
}

void MeshBuffer::UpdateColors() {
    CopyWith(&EffectMeshBuffer::SetColors);
}

void MeshBuffer::UpdateIndices() {
    CopyWith(&EffectMeshBuffer::SetIndices);
}

void MeshBuffer::UpdateRepeatUVRegion() {
    CopyWith(&EffectMeshBuffer::SetRepeatUVRegion);
}

void MeshBuffer::Remove() {
    if (meshBuffer)
        meshBuffer->RemoveBuffer(*this);
}

// Unlike disabling, this wipes the block's own vertices, so its user must write them again before
// it can show anything.
void MeshBuffer::Minimize() {
    std::ranges::fill(vertices, Vector3());
    UpdateVertices();
}

// Copying blocks in

void EffectMeshBuffer::SetVertices(MeshBuffer& block) {
    // A disabled block keeps its own vertices and only its place in the mesh is zeroed. Its
    // primitives shrink to a point while its indices stay put, so enabling it again needs no
    // change of layout.
    if (block.enabled())
        CopyAt(block.vertices, m_vertices, block.vTopIndex);
    else if (block.vTopIndex + Count(block.vertices) <= Count(m_vertices))
        std::fill_n(m_vertices.begin() + block.vTopIndex, block.vertices.size(), Vector3());
    block.isDirtyVerts = true;
    m_vertsChanged = true;
}

void EffectMeshBuffer::SetNormals(MeshBuffer& block) {
    CopyAt(block.normals, m_normals, block.vTopIndex);
    block.isDirtyNorms = true;
    m_normalsChanged = true;
}

void EffectMeshBuffer::SetUVs(MeshBuffer& block) {
    CopyAt(block.UVs, m_UVs, block.vTopIndex);
    block.isDirtyUVs = true;
    m_uvsChanged = true;
}

void EffectMeshBuffer::SetColors(MeshBuffer& block) {
    // After a removal the arrays are new, so a disabled block's place holds default colours until
    // SetEnabled copies its own in.
    if (block.enabled()) {
        CopyAt(block.colors, m_colors, block.vTopIndex);
        block.isDirtyColors = true;
    }
    m_colorsChanged = true;
}

void EffectMeshBuffer::SetIndices(MeshBuffer& block) {
    if (block.iTopIndex + Count(block.indices) <= Count(m_Indices)) {
        // The block counts from its own first vertex and the mesh from the first of all: with
        // vTopIndex at 8, the indices 0, 1, 2 are stored as 8, 9, 10.
        std::ranges::transform(block.indices, m_Indices.begin() + block.iTopIndex,
                               [&](int index) { return index + block.vTopIndex; });
    }
    block.isDirtyIndices = true;
    m_IndicesChanged = true;
}

void EffectMeshBuffer::SetSubUVs(MeshBuffer& block) {
    if (!m_isUsableSubUVs)
        return;
    CopyAt(block.SubUVs, m_SubUVs, block.vTopIndex);
    block.isDirtySubUVs = true;
    m_subuvsChanged = true;
}

void EffectMeshBuffer::SetRepeatUVRegion(MeshBuffer& block) {
    if (!m_isUsableUVRegionRepeat)
        return;
    CopyAt(block.repeatUVRegion, m_RepeatUVRegion, block.vTopIndex);
    block.isDirtyRepeatUVRegion = true;
    m_RepeatUVRegionChanged = true;
}

// Goes through the block's own Update methods, which do nothing without an owner, so meshBuffer
// and both offsets must be set beforehand.
void EffectMeshBuffer::CopyIn(MeshBuffer& block) {
    block.UpdateVertices();
    block.UpdateUVs();
    block.UpdateColors();
    block.UpdateIndices();
    block.UpdateSubUVs();
    block.UpdateNormals();
    block.UpdateRepeatUVRegion();
    bufferChangeFlg = true;
}

// The list holds plain pointers and owns nothing. RemoveBuffer therefore disables a block, which
// takes it off this list, before letting go of its reference.
void EffectMeshBuffer::AddActiveBufferList(MeshBuffer* block) {
    m_ActiveMeshBufferList.push_back(block);
}

void EffectMeshBuffer::RemoveActiveBufferList(MeshBuffer* block) {
    RemoveFirst(m_ActiveMeshBufferList, block);
}

// Adding and removing blocks

EffectMeshBuffer::EffectMeshBuffer()
    : m_MeshTopologyTable{::Topology::Triangles, ::Topology::Quads, ::Topology::Lines, ::Topology::Points} {
    // Only room set aside, not a limit: the list grows past it when more blocks are enabled.
    m_ActiveMeshBufferList.reserve(MAX_ACTIVE_MESHBUFFER);
}

Ref<MeshBuffer> EffectMeshBuffer::AddBuffer(int vertexCount, int indexCount) {
    const auto block = MakeRef<MeshBuffer>();
    block->vertices.resize(vertexCount);
    block->UVs.resize(vertexCount);
    block->colors.resize(vertexCount);
    block->indices.resize(indexCount);
    if (m_isUsableSubUVs)
        block->SubUVs.resize(vertexCount);
    if (m_isUsableNormals)
        block->normals.resize(vertexCount);
    // The offsets are the totals before this block is counted. After two blocks of 4 vertices and
    // 6 indices, the third starts at vertex 8 and index 12.
    block->vTopIndex = m_vTopIndex;
    block->iTopIndex = m_iTopIndex;
    m_vTopIndex += vertexCount;
    m_iTopIndex += indexCount;
    // Exactly the new totals: the blocks before keep their contents at the front.
    m_vertices.resize(m_vTopIndex);
    m_UVs.resize(m_vTopIndex);
    m_colors.resize(m_vTopIndex);
    m_Indices.resize(m_iTopIndex);
    if (m_isUsableSubUVs)
        m_SubUVs.resize(m_vTopIndex);
    if (m_isUsableNormals)
        m_normals.resize(m_vTopIndex);
    if (m_isUsableUVRegionRepeat)
        m_RepeatUVRegion.resize(m_vTopIndex);
    block->meshBuffer = this;
    m_MeshBufferList.push_back(block);
    CopyIn(*block);
    return block;
}

// Throws away the contents of all the blocks, so Repack must follow to copy them back.
void EffectMeshBuffer::ReplaceArrays(int vertexCount, int indexCount) {
    const bool isAny = vertexCount >= 1 && indexCount >= 1;
    Renew(m_vertices, isAny, vertexCount);
    Renew(m_UVs, isAny, vertexCount);
    Renew(m_colors, isAny, vertexCount);
    Renew(m_Indices, isAny, indexCount);
    Renew(m_SubUVs, isAny && m_isUsableSubUVs, vertexCount);
    Renew(m_normals, isAny && m_isUsableNormals, vertexCount);
    Renew(m_RepeatUVRegion, isAny && m_isUsableUVRegionRepeat, vertexCount);
}

// Lays the blocks end to end in list order; the arrays must already have their final sizes. If the
// first of three blocks of 4 vertices is removed, the others move from 8 and 4 to 4 and 0. The
// totals are counted afresh, so the next AddBuffer continues right behind the last block.
void EffectMeshBuffer::Repack() {
    m_vTopIndex = m_iTopIndex = 0;
    for (const Ref<MeshBuffer>& block : m_MeshBufferList) {
        block->vTopIndex = m_vTopIndex;
        block->iTopIndex = m_iTopIndex;
        m_vTopIndex += Count(block->vertices);
        m_iTopIndex += Count(block->indices);
        CopyIn(*block);
    }
    // The mesh keeps no triangle of a removed block until the next upload.
    if (m_Mesh && !m_Mesh->Indices().empty())
        m_Mesh->SetIndices({0, 0, 0}, ::Topology::Triangles);
}

void EffectMeshBuffer::RemoveBuffer(MeshBuffer& block) {
    RemoveBuffer(std::array{&block});
}

void EffectMeshBuffer::RemoveBuffer(std::span<MeshBuffer* const> blocks) {
    int vertexCount = Count(m_vertices);
    int indexCount = Count(m_Indices);
    bool isAnyRemoved = false;
    for (MeshBuffer* block : blocks) {
        // Must come while the block still has its owner, or it would stay on the active list.
        block->SetEnabled(false);
        const auto known =
            std::ranges::find_if(m_MeshBufferList, [&](const Ref<MeshBuffer>& each) { return each.Get() == block; });
        // A block that is not on this list is still disabled, but it must not lower the totals.
        if (known == m_MeshBufferList.end())
            continue;
        vertexCount -= Count(block->vertices);
        indexCount -= Count(block->indices);
        // Its old place in the mesh is no longer its to write.
        block->meshBuffer = nullptr;
        // This may release the last reference, so the block is not touched after it.
        m_MeshBufferList.erase(known);
        isAnyRemoved = true;
    }
    // When nothing was removed the arrays keep their size, and Repack only writes the same blocks
    // over themselves.
    if (isAnyRemoved)
        ReplaceArrays(vertexCount, indexCount);
    Repack();
}

// Uploading

void EffectMeshBuffer::OnCreate() {
    m_MeshFilter = GetNode()->GetOrAddComponent<MeshFilter>();
    m_Mesh = m_MeshFilter->GetMesh();
    m_Mesh->SetIndices({});
    m_Mesh->SetBounds({m_Mesh->GetBounds().center, Vector3::One() * BOUNDS_SIZE});
}

void EffectMeshBuffer::OnStart() {
    if (const auto& manager = EffectObjectManager::Instance())
        manager->RegisterMeshBufferComponent(this);
}

void EffectMeshBuffer::OnDestroy() {
    if (const auto& manager = EffectObjectManager::Instance())
        manager->RemoveMeshBufferComponent(this);
}

// The count is refreshed before the hooks run, so they read the current one.
void EffectMeshBuffer::Update() {
    m_primitiveCount = m_Indices.empty() ? 0 : CalcPrimitiveNum(Count(m_Indices));
    m_Hook_Update();
}

// A remainder is dropped: 12 indices make 4 triangles or 3 quads. A topology outside the table has
// 0 indices per primitive and gives 0 instead of a division by zero.
int EffectMeshBuffer::CalcPrimitiveNum(int IndicesNum) const {
    const int perPrimitive = CalcIndexMax(1);
    return perPrimitive > 0 ? IndicesNum / perPrimitive : 0;
}

int EffectMeshBuffer::CalcIndexMax(int primitiveNum) const {
    return HasIndex(INDICES_PER_PRIMITIVE, ToInt(m_MeshTopology))
               ? primitiveNum * INDICES_PER_PRIMITIVE[ToInt(m_MeshTopology)]
               : 0;
}

void EffectMeshBuffer::OnWillRender(Camera& camera) {
    for (size_t i = 0; i < m_Hook_OnWillRender.size(); ++i)
        m_Hook_OnWillRender[i](camera);
    // Comes after the hooks, so what they write into blocks is uploaded for this same draw.
    MeshUpdate();
}

// The mesh is given the mesh-wide arrays, every block in them. There is no budget of primitives beyond which enabled
// blocks would be left out of a smaller upload: a shared mesh gathers the particles of many emitters, and those over
// such a budget would simply vanish.
void EffectMeshBuffer::MeshUpdate() {
    if (IsEnabled() || bufferChangeFlg) {
        bufferChangeFlg = true;
        // Enabling any block switches the component on again. The upload below still goes ahead,
        // so the zeroed vertices of the block disabled last reach the mesh.
        if (std::ranges::none_of(m_MeshBufferList, [](const Ref<MeshBuffer>& block) { return block->enabled(); }))
            SetEnabled(false);
    }
    if (!m_Mesh)
        return;
    if (m_vertsChanged) {
        // With no blocks left the mesh keeps its old positions, but Repack has already swapped its
        // triangles for a single one without area.
        if (m_vertices.empty())
            return;
        m_Mesh->SetPositions(m_vertices);
        // The flag stays raised, so the positions are tried again at the next draw, and the other
        // channels wait with them rather than meet a mesh of another size.
        if (m_Mesh->VertexCount() != Count(m_vertices))
            return;
        m_vertsChanged = false;
        if (!bInit || m_Mesh->GetBounds().size.x < SMALLEST_BOUNDS) {
            m_Mesh->SetBounds({m_Mesh->GetBounds().center, Vector3::One() * BOUNDS_SIZE});
            bInit = true;
        }
    }
    if (m_Mesh->VertexCount() < 1)
        return;
    // Testing a flag also lowers it, so a channel is sent once however many blocks changed it
    // since the last upload.
    if (std::exchange(m_normalsChanged, false))
        m_Mesh->SetNormals(m_normals);
    if (std::exchange(m_uvsChanged, false))
        m_Mesh->SetUVs(m_UVs);
    if (std::exchange(m_colorsChanged, false))
        m_Mesh->SetColors(m_colors);
    // The indices point into the positions sent above, so they must not go first.
    if (std::exchange(m_IndicesChanged, false))
        m_Mesh->SetIndices(m_Indices, m_MeshTopologyTable.at(ToInt(m_MeshTopology)));
    if (m_isUsableSubUVs && std::exchange(m_subuvsChanged, false))
        m_Mesh->SetSecondUVs(m_SubUVs);
    if (m_isUsableUVRegionRepeat && std::exchange(m_RepeatUVRegionChanged, false))
        m_Mesh->SetExtras(m_RepeatUVRegion);
}
