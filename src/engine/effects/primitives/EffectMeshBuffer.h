#pragma once

#include "platform/render/Renderer.h"

class Mesh;
class MeshFilter;
enum class Topology;

/// Packs blocks into the one mesh of its node, so that one renderer draws them all. A changed block is copied into
/// the mesh-wide arrays at once, and the changed channels reach the mesh just before a camera draws it. The component
/// is enabled while any block is.
class EffectMeshBuffer : public Component, public WillRenderListener {
    COMPONENT(EffectMeshBuffer, Component);

public:
    enum class Topology { Triangles, Quads, Lines, Points, Max };

    /// One block of the mesh. Its user writes the arrays in place, counting vertices from the block's own first,
    /// and then copies each changed channel into the mesh with its Update.
    class MeshBuffer {
    public:
        bool enabled() const { return m_enabled; }
        /// The vertices of a disabled block are all zero in the mesh; its colours keep their last values.
        void SetEnabled(bool enabled);
        void UpdateVertices();
        void UpdateNormals();
        void UpdateUVs();
        void UpdateSubUVs();
        void UpdateColors();
        void UpdateIndices();
        void UpdateRepeatUVRegion();
        void Remove();
        void Minimize();

        /// None once the block has been removed.
        Handle<EffectMeshBuffer> meshBuffer;
        int vTopIndex = 0;
        int iTopIndex = 0;
        std::vector<Vector3> vertices;
        /// Empty unless the owner uses normals.
        std::vector<Vector3> normals;
        std::vector<Vector2> UVs;
        /// Empty unless the owner uses a second set of UVs.
        std::vector<Vector2> SubUVs;
        std::vector<Color> colors;
        /// Counted from the block's first vertex.
        std::vector<int> indices;
        std::vector<Vector4> repeatUVRegion;
        // Copied into the mesh-wide arrays since the last upload.
        bool isDirtyVerts = false;
        bool isDirtyNorms = false;
        bool isDirtyUVs = false;
        bool isDirtySubUVs = false;
        bool isDirtyColors = false;
        bool isDirtyIndices = false;
        bool isDirtyRepeatUVRegion = false;

    private:
        void CopyWith(void (EffectMeshBuffer::*copy)(MeshBuffer&));

        bool m_enabled = false;
    };

    static constexpr int MAX_ACTIVE_MESHBUFFER = 32;

    EffectMeshBuffer();

    /// The block starts zeroed and disabled. The mesh grows by exactly its size.
    Ref<MeshBuffer> AddBuffer(int vertexCount, int indexCount);
    /// The blocks behind it move up to close the gap.
    void RemoveBuffer(MeshBuffer& block);
    void RemoveBuffer(std::span<MeshBuffer* const> blocks);
    /// Hands the changed channels to the mesh. Runs by itself just before a camera draws it.
    void MeshUpdate();
    int CalcPrimitiveNum(int IndicesNum) const;
    int CalcIndexMax(int primitiveNum) const;

    void SetVertices(MeshBuffer& block);
    void SetNormals(MeshBuffer& block);
    void SetUVs(MeshBuffer& block);
    void SetSubUVs(MeshBuffer& block);
    void SetColors(MeshBuffer& block);
    void SetIndices(MeshBuffer& block);
    void SetRepeatUVRegion(MeshBuffer& block);
    void AddActiveBufferList(MeshBuffer* block);
    void RemoveActiveBufferList(MeshBuffer* block);

    void AddHook_Update(Callback<> hook) { m_Hook_Update += std::move(hook); }
    void RemoveHook_Update(const Callback<>& hook) { m_Hook_Update -= hook; }
    void AddHook_OnWillRender(Callback<Camera&> hook) { m_Hook_OnWillRender.push_back(std::move(hook)); }
    void RemoveHook_OnWillRender(const Callback<Camera&>& hook) { RemoveFirst(m_Hook_OnWillRender, hook); }
    void OnWillRender(Camera& camera) override;

    bool RenderFlg() const { return IsEnabled(); }
    void SetRenderFlg(bool on) { SetEnabled(on); }
    int meshBufferCount() const { return Count(m_MeshBufferList); }
    int vertexBufferCount() const { return Count(m_vertices); }
    int indexBufferCount() const { return Count(m_Indices); }
    int primitiveCount() const { return m_primitiveCount; }
    bool isUsableSubUVsFix() const { return m_isUsableSubUVs; }
    bool isUsableNormalsFix() const { return m_isUsableNormals; }
    bool isUsableUVRegionRepeat() const { return m_isUsableUVRegionRepeat; }
    bool maxTriangleBufferChanged() const { return m_maxTriangleBufferChanged; }
    bool BufferChangeFlg() const { return bufferChangeFlg; }
    const std::vector<Vector3>& Vertices() const { return m_vertices; }
    const std::vector<Vector2>& UVs() const { return m_UVs; }
    const std::vector<Color>& Colors() const { return m_colors; }
    const std::vector<int>& Indices() const { return m_Indices; }
    std::span<const Ref<MeshBuffer>> Blocks() const { return m_MeshBufferList; }
    std::span<MeshBuffer* const> ActiveBlocks() const { return m_ActiveMeshBufferList; }

    // Set these before the first block is added.
    Topology m_MeshTopology = Topology::Triangles;
    bool m_isUsableSubUVs = false;
    bool m_isUsableNormals = false;
    bool m_isUsableUVRegionRepeat = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;
    /// Makes new zeroed mesh-wide arrays of these sizes, or none when either is below 1.
    void ReplaceArrays(int vertexCount, int indexCount);
    void CopyIn(MeshBuffer& block);
    void Repack();

    std::array<::Topology, ToInt(Topology::Max)> m_MeshTopologyTable;
    Handle<MeshFilter> m_MeshFilter;
    Ref<Mesh> m_Mesh;
    int m_vTopIndex = 0;
    int m_iTopIndex = 0;
    std::vector<Vector3> m_vertices;
    std::vector<Vector3> m_normals;
    std::vector<Vector2> m_UVs;
    std::vector<Vector2> m_SubUVs;
    std::vector<Color> m_colors;
    std::vector<int> m_Indices;
    std::vector<Vector4> m_RepeatUVRegion;
    // The channels that the mesh has not been given yet.
    bool m_vertsChanged = false;
    bool m_normalsChanged = false;
    bool m_uvsChanged = false;
    bool m_subuvsChanged = false;
    bool m_colorsChanged = false;
    bool m_IndicesChanged = false;
    bool m_RepeatUVRegionChanged = false;
    int m_primitiveCount = 0;
    Event<> m_Hook_Update;
    /// Not an Event, which would copy the list at every draw.
    std::vector<Callback<Camera&>> m_Hook_OnWillRender;
    /// In the order in which they lie in the mesh.
    std::vector<Ref<MeshBuffer>> m_MeshBufferList;
    /// In the order in which they were enabled.
    std::vector<MeshBuffer*> m_ActiveMeshBufferList;
    bool m_maxTriangleBufferChanged = false;
    bool bufferChangeFlg = false;
    /// The bounds were made large once.
    bool bInit = false;
};

using MeshBuffer = EffectMeshBuffer::MeshBuffer;
