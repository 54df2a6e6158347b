#pragma once

#include "platform/scene/Node.h"

class Material;

namespace Utility {

inline void SetLayerRecursively(const Handle<Node>& obj, int layer) {
    obj->SetLayerRecursively(layer);
}

/// False when some other part of the interface covers the node's position. The back key asks it, so that a button
/// under a window does not answer.
bool CheckTapUI(const Handle<Node>& obj);

/// Every descendant, depth first, a parent before its children.
std::vector<Handle<Node>> GetAllSceneObject(const Handle<Node>& obj);
void GetChildrenSceneObjects(const Handle<Node>& obj, std::vector<Handle<Node>>& list);

/// None on every platform that the game runs on.
inline std::optional<std::string> GetiOSVersion() {
    return std::nullopt;
}

// Packed materials arrive with their shaders, so these have nothing to do.
inline void ReassignShader(const Ref<Material>&) {}
inline void ReassignShader(const Handle<Node>&) {}
inline void ReassignImageShader(const Handle<Node>&) {}
inline void ReassignSharedShader(const Handle<Node>&) {}

} // namespace Utility
