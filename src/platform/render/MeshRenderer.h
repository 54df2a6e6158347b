#pragma once

// The MeshRenderer family: MeshFilter and MeshRenderer.

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

/// Holds the mesh that the MeshRenderer on the same node draws.
class MeshFilter : public Component {
    COMPONENT(MeshFilter, Component);

public:
    const Ref<Mesh>& SharedMesh() const { return m_Mesh; }
    /// The mesh, first replaced by a copy of this node's own named "X Instance"; a new one when there is none.
    const Ref<Mesh>& GetMesh();
    /// Uses the very mesh given, and counts it as this node's own.
    void SetMesh(Ref<Mesh> mesh);
    void SetSharedMesh(Ref<Mesh> mesh);

private:
    Ref<Mesh> m_Mesh;
    bool m_OwnsMesh = false;
};

class MeshRenderer : public Renderer {
    COMPONENT(MeshRenderer, Renderer);

private:
    Bounds LocalBounds() const override;
    void Draw(DrawList& list) override;
    const Mesh* FindMesh() const;
};
