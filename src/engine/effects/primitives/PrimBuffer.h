#pragma once

#include "engine/effects/primitives/EffectMeshBuffer.h"

class PrimBuffer;

/// Primitives of one kind that fill one block of an effect mesh. The producer writes the group's arrays in place and
/// marks what it changed; only marked channels are rebuilt.
class PrimGroup {
public:
    virtual ~PrimGroup() = default;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    // Whatever shapes a primitive is one channel: its vertices.
    void UpdatePositions() { Mark(GEOMETRY); }
    void UpdateUVs() { Mark(TEXTURE); }
    void UpdateColors() { Mark(COLOR); }

    Handle<PrimBuffer> parent;
    /// None once the group has been removed.
    Ref<MeshBuffer> meshBuffer;

protected:
    friend class PrimBuffer;

    enum Channel { GEOMETRY = 1, TEXTURE = 2, COLOR = 4, SUB_TEXTURE = 8 };

    void Mark(int channels) { m_Marks |= channels; }
    virtual void WriteIndices(std::vector<int>& indices) const = 0;
    /// Computes those channels of the block. There is a camera for the kinds that face it.
    virtual void Build(MeshBuffer& block, int channels, const Camera* camera) = 0;

    int m_Marks = 0;

private:
    void Rebuild(const Camera* camera);

    bool m_enabled = false;
};

/// The base of the components that turn groups of primitives into blocks of an effect mesh: one of their own, or one
/// that they share. The component is enabled while any group is.
class PrimBuffer : public Component {
    COMPONENT(PrimBuffer, Component);

public:
    /// Ignored once a mesh buffer is in use.
    void SetExternalMeshBuffer(const Handle<EffectMeshBuffer>& meshBuffer);
    void Setup();
    void RemoveBuffer(const Ref<PrimGroup>& group);
    /// Takes its blocks out of a shared mesh buffer.
    void ClearExternalMeshBuffer();
    /// Runs by itself: for each camera when the kind faces it, and otherwise late in each frame.
    void UpdateMesh(const Camera* camera = nullptr);
    const Handle<EffectMeshBuffer>& GetMeshBuffer() const { return m_EffectMeshBuffer; }

protected:
    virtual EffectMeshBuffer::Topology GetTopology() const { return EffectMeshBuffer::Topology::Quads; }
    virtual bool FacesCamera() const { return false; }

    /// The group starts disabled.
    template <class Group>
    Ref<Group> AddGroup(Ref<Group> group, int vertexCount, int indexCount) {
        Register(group, vertexCount, indexCount);
        return group;
    }

private:
    void OnStart() override { Setup(); }
    void LateUpdate() override;
    void OnDestroy() override;
    void Register(const Ref<PrimGroup>& group, int vertexCount, int indexCount);
    void UpdateAlways();

    Handle<EffectMeshBuffer> m_EffectMeshBuffer;
    bool m_MeshBufferIsSelf = false;
    Callback<Camera&> m_DrawHook;
    std::vector<Ref<PrimGroup>> m_Groups;
    /// The camera that the geometry faces.
    Handle<const Camera> m_FacedCamera;
};

/// The indices of `quadCount` quads along a strip whose vertices alternate between its two edges.
std::vector<int>::iterator WriteStripIndices(std::vector<int>::iterator out, int firstVertex, int quadCount);
