#pragma once

#include "platform/core/Color.h"
#include "platform/core/Handle.h"
#include "platform/core/Vector.h"

class Material;
class Node;

/// The flat translucent marks of the edit mode.
namespace RoomHitMark {

Ref<Material> MakeMarkMaterial(Color color, int queue);
/// A mesh of those triangles, drawn at that order, on a new node.
Handle<Node> MakeMarkNode(const std::string& name, std::vector<Vector3> verts, std::vector<int> triangles,
                          const Ref<Material>& material, int order);

} // namespace RoomHitMark
