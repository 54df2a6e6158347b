#pragma once

#include "engine/effects/primitives/EffectMeshBuffer.h"

class PrimBuffer;

/// Primitives of one kind that fill one block of an effect mesh. The producer writes the group's arrays in place and
/// marks each channel that it changed; only marked channels are rebuilt and copied.
class PrimGroup {
public:
    virtual ~PrimGroup() = default;

    bool enabled() const { return m_enabled; }
    /// Enabling switches the component on. Either way the shape and the colours are marked.
    void SetEnabled(bool enabled);
    // Nothing to give back: the arrays live as long as the group.
    void Remove() {}
    void Minimize() {}

    Handle<PrimBuffer> parent;
    /// None once the group has been removed.
    Ref<MeshBuffer> meshBuffer;

protected:
    friend class PrimBuffer;

    virtual void WriteIndices(std::vector<int>& indices) const = 0;
    /// Every channel, as a new group needs.
    virtual void MarkAll() = 0;
    /// What a change of `enabled` needs: the shape and the colours.
    virtual void MarkShape() = 0;
    /// What a kind that faces the camera must redo for another camera.
    virtual void MarkFacing() {}
    /// Computes the marked channels into the block, copies them into the mesh and clears their marks. There is a
    /// camera for the kinds that face it.
    virtual void Rebuild(MeshBuffer& block, const Camera* camera) = 0;

private:
    bool m_enabled = false;
};

/// The base of the components that turn groups of primitives into blocks of an effect mesh: one of their own, or one
/// that they share. The component is enabled while any group is.
class PrimBuffer : public Component {
    COMPONENT(PrimBuffer, Component);

public:
    static constexpr int MAX_ACTIVE_MESHBUFFER = 32;

    PrimBuffer();

    /// Ignored once a mesh buffer is in use.
    virtual void SetExternalMeshBuffer(const Handle<EffectMeshBuffer>& meshBuffer);
    /// Makes a mesh buffer of its own when it was given none.
    void Setup();
    virtual void RemoveBuffer(const Ref<PrimGroup>& group);
    /// Takes its blocks out of a shared mesh buffer, and forgets it.
    virtual void ClearExternalMeshBuffer();
    /// Runs by itself: for each camera when the kind faces it, and otherwise late in each frame.
    void UpdateMesh(const Camera* camera = nullptr);
    const Handle<EffectMeshBuffer>& GetMeshBuffer() const { return m_EffectMeshBuffer; }

    bool RenderFlg() const { return IsEnabled(); }
    void SetRenderFlg(bool on) { SetEnabled(on); }
    bool maxTriangleBufferChanged() const { return m_maxTriangleBufferChanged; }
    bool BufferChangeFlg() const { return bufferChangeFlg; }
    /// In the order in which they were enabled.
    std::span<PrimGroup* const> ActiveGroups() const { return m_ActiveGroups; }
    int GroupCount() const { return Count(m_Groups); }

protected:
    friend class PrimGroup;

    virtual EffectMeshBuffer::Topology GetTopology() const { return EffectMeshBuffer::Topology::Quads; }
    /// Rebuilt for each camera that draws it, and only then.
    virtual bool FacesCamera() const { return false; }
    bool MeshBufferIsSelf() const { return m_MeshBufferIsSelf; }
    void ForgetMeshBuffer() { m_EffectMeshBuffer = nullptr; }

    /// The group starts disabled, with every channel marked.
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
    void OnGroupEnabled(PrimGroup& group);

    Handle<EffectMeshBuffer> m_EffectMeshBuffer;
    bool m_MeshBufferIsSelf = false;
    /// The draw-time hook is in place.
    bool m_SetupIsEnd = false;
    Callback<Camera&> m_DrawHook;
    /// In the order of their creation, which is their order in the mesh.
    std::vector<Ref<PrimGroup>> m_Groups;
    std::vector<PrimGroup*> m_ActiveGroups;
    bool m_maxTriangleBufferChanged = false;
    bool bufferChangeFlg = false;
    /// The camera that the geometry faces.
    Handle<const Camera> m_FacedCamera;
};

/// The indices of `quadCount` quads along a strip whose vertices alternate between its two edges.
std::vector<int>::iterator WriteStripIndices(std::vector<int>::iterator out, int firstVertex, int quadCount);
