#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

/// Draws a mesh bent by bones. It is never culled, so its bounds need not cover its poses.
class SkinnedMeshRenderer : public Renderer {
    COMPONENT(SkinnedMeshRenderer, Renderer);

public:
    const Ref<Mesh>& SharedMesh() const { return m_Mesh; }
    void SetSharedMesh(Ref<Mesh> mesh);

    /// One node for each bind pose of the mesh. A missing bone leaves its vertices at rest.
    const std::vector<Handle<Node>>& Bones() const { return m_Bones; }
    void SetBones(std::vector<Handle<Node>> bones) { m_Bones = std::move(bones); }

    /// The mesh's box at rest, or the one last set.
    Bounds LocalBounds() const override;
    void SetLocalBounds(const Bounds& bounds) { m_LocalBounds = bounds; }

    /// The mesh in the bones' present pose, in this node's space; none without a mesh.
    const Mesh* Pose();

private:
    using Transformer = Vector3 (Matrix4::*)(Vector3) const;

    void Draw(DrawList& list) override;
    void UpdateBoneMatrices();
    Vector3 Bend(Vector3 rest, const BoneWeights& influence, Transformer transform) const;

    Ref<Mesh> m_Mesh;
    std::vector<Handle<Node>> m_Bones;
    std::optional<Bounds> m_LocalBounds;
    Ref<Mesh> m_Posed;
    std::vector<Matrix4> m_BoneMatrices;
};
