#pragma once

#include "platform/scene/Component.h"

namespace SceneObject_Ext {

/// Does nothing without a node.
inline void SetLayer(const Handle<Node>& obj, int layerNo, bool needSetChildrens = true) {
    if (obj) {
        needSetChildrens ? obj->SetLayerRecursively(layerNo) : obj->SetLayer(layerNo);
    }
}

/// Destroys the node's first T, if it has one, at the end of the frame.
template <class T>
void RemoveComponent(const Handle<Node>& obj) {
    if (const Handle<T> component = obj->GetComponent<T>()) {
        component->DestroyComponent();
    }
}

} // namespace SceneObject_Ext
