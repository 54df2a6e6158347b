#pragma once

#include "platform/render/Renderer.h"

class EffectMeshBuffer;
class Mesh;

/// The arrays of a block, or of a whole mesh. An optional channel that is not in use is empty.
struct MeshChannels {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> UVs;
    std::vector<Vector2> SubUVs;
    std::vector<Color> colors;
    std::vector<Vector4> repeatUVRegion;
    std::vector<int> indices;
};

/// One block of an effect mesh. Its user writes the arrays in place, counting vertices from the block's own first, and
/// then copies each changed channel into the mesh with its Update.
class MeshBuffer : public MeshChannels {
public:
    bool IsEnabled() const { return m_enabled; }
    /// The vertices of a disabled block are all zero in the mesh.
    void SetEnabled(bool enabled);
    void UpdateVertices() const;
    void UpdateNormals() const;
    void UpdateUVs() const;
    void UpdateSubUVs() const;
    void UpdateColors() const;
    void UpdateRepeatUVRegion() const;
    void UpdateIndices() const;
    void Minimize();
    void Remove();

    Handle<EffectMeshBuffer> meshBuffer;
    int vTopIndex = 0;
    int iTopIndex = 0;

private:
    bool m_enabled = false;
};

/// Packs blocks into the one mesh of its node, so that one renderer draws them all. Changed channels reach the mesh
/// just before a camera draws it. The component is enabled while any block is.
class EffectMeshBuffer : public Component, public WillRenderListener {
    COMPONENT(EffectMeshBuffer, Component);

public:
    enum class Topology { Triangles, Quads, Lines, Points, Max };

    /// The block starts zeroed and disabled.
    Ref<MeshBuffer> AddBuffer(int vertexCount, int indexCount);
    void RemoveBuffer(MeshBuffer& block);
    void RemoveBuffer(std::span<MeshBuffer* const> blocks);
    void MeshUpdate();
    int CalcPrimitiveNum(int indicesNum) const;
    int CalcIndexMax(int primitiveNum) const;

    const MeshChannels& Channels() const { return m_Channels; }
    int MeshBufferCount() const { return Count(m_MeshBufferList); }
    int VertexBufferCount() const { return Count(m_Channels.vertices); }
    int IndexBufferCount() const { return Count(m_Channels.indices); }
    int PrimitiveCount() const { return CalcPrimitiveNum(IndexBufferCount()); }

    void AddHook_Update(Callback<> hook) { m_Hook_Update += std::move(hook); }
    void RemoveHook_Update(const Callback<>& hook) { m_Hook_Update -= hook; }
    void AddHook_OnWillRender(Callback<Camera&> hook) { m_Hook_OnWillRender.push_back(std::move(hook)); }
    void RemoveHook_OnWillRender(const Callback<Camera&>& hook) { RemoveFirst(m_Hook_OnWillRender, hook); }
    void OnWillRender(Camera& camera) override;

    // Set these before the first block is added.
    Topology m_MeshTopology = Topology::Triangles;
    bool m_isUsableSubUVs = false;
    bool m_isUsableNormals = false;
    bool m_isUsableUVRegionRepeat = false;

private:
    friend class MeshBuffer;

    /// The channels that the mesh has not been given yet.
    struct Changes {
        bool vertices = false;
        bool normals = false;
        bool UVs = false;
        bool subUVs = false;
        bool colors = false;
        bool repeatUVRegion = false;
        bool indices = false;
    };

    void OnCreate() override;
    void OnStart() override;
    void Update() override { m_Hook_Update(); }
    void OnDestroy() override;
    void Resize(MeshChannels& channels, int vertexCount, int indexCount) const;
    void Append(MeshBuffer& block);

    Ref<Mesh> m_Mesh;
    MeshChannels m_Channels;
    Changes m_Changed;
    /// In the order in which they lie in the mesh.
    std::vector<Ref<MeshBuffer>> m_MeshBufferList;
    Event<> m_Hook_Update;
    /// Not an Event, which would copy the list at every draw.
    std::vector<Callback<Camera&>> m_Hook_OnWillRender;
};
