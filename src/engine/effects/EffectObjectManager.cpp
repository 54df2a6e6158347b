/*
 * Keeps the one root node for drawn effects, and the lists of mesh buffers and renderers that
 * register with it. The first manager created becomes the shared instance and moves to the origin.
 */
#include "engine/effects/EffectObjectManager.h"

#include "engine/core/Helper.h"

FIELDS(EffectObjectManager, m_IsDontDestroyOnLoad);

void ResetPlacement(Node& node) {
    node.SetLocalPosition({});
    node.SetLocalRotation({});
    node.SetLocalScale(Vector3::One());
}

void EffectObjectManager::OnCreate() {
    // A later manager destroys its own node and returns before it can replace the instance, so
    // what has registered with the first stays with the one in use.
    if (m_Instance) {
        Helper::DestroyAll(GetNode());
        return;
    }
    m_Instance = this;
    m_ThisTransform = GetNode();
    GetNode()->SetPosition({});
    GetNode()->SetRotation({});
    GetNode()->SetLocalScale(Vector3::One());
    // Under the root object it lasts as long as that does.
    if (m_IsDontDestroyOnLoad && !GetNode()->Parent())
        GetNode()->KeepAcrossScenes();
}

bool EffectObjectManager::RegisterMeshBufferComponent(const Handle<EffectMeshBuffer>& meshBuffer) {
    // Duplicates are not looked for: a buffer registered twice is listed twice.
    m_MeshBufferList.push_back(meshBuffer);
    return true;
}

bool EffectObjectManager::RemoveMeshBufferComponent(const Handle<EffectMeshBuffer>& meshBuffer) {
    return RemoveFirst(m_MeshBufferList, meshBuffer);
}

bool EffectObjectManager::RegisterRendererComponent(const Handle<EffectRenderer>& renderer) {
    m_RendererList.push_back(renderer);
    return true;
}

bool EffectObjectManager::RemoveRendererComponent(const Handle<EffectRenderer>& renderer) {
    return RemoveFirst(m_RendererList, renderer);
}
