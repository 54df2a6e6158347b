#pragma once

#include "platform/render/Mesh.h"

class Node;

/// A mesh in the screen's proportions, which fills the view of an orthographic camera of the size `halfHeight`.
namespace ScreenQuad {

/// Gives the node a mesh filter with such a quad, in white.
Ref<Mesh> Build(Node& node, float halfHeight);
void Resize(Mesh& quad, float halfHeight);
void Paint(Mesh& quad, const Color& color);

} // namespace ScreenQuad
