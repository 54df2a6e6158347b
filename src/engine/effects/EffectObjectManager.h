#pragma once

class EffectMeshBuffer;
class EffectRenderer;

/// Puts a node exactly where its parent is.
void ResetPlacement(Node& node);

/// The one root of all that particle emitters draw. It stands at the origin, so that their meshes hold world
/// coordinates.
class EffectObjectManager : public Component {
    COMPONENT(EffectObjectManager, Component);

public:
    static const Handle<EffectObjectManager>& Instance() { return m_Instance; }

    bool RegisterMeshBufferComponent(const Handle<EffectMeshBuffer>& meshBuffer);
    bool RemoveMeshBufferComponent(const Handle<EffectMeshBuffer>& meshBuffer);
    bool RegisterRendererComponent(const Handle<EffectRenderer>& renderer);
    bool RemoveRendererComponent(const Handle<EffectRenderer>& renderer);

    /// Where particle emitters put what they draw.
    Handle<Node> m_ThisTransform;

private:
    void OnCreate() override;

    static inline Handle<EffectObjectManager> m_Instance;
    std::vector<Handle<EffectMeshBuffer>> m_MeshBufferList;
    std::vector<Handle<EffectRenderer>> m_RendererList;
    bool m_IsDontDestroyOnLoad = true;
};
