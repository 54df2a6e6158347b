#include "engine/core/filters/ScreenQuad.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Screen.h"

Ref<Mesh> ScreenQuad::Build(Node& node, float halfHeight) {
    const Ref<Mesh> quad = node.GetOrAddComponent<MeshFilter>()->GetMesh();
    Resize(*quad, halfHeight);
    quad->SetUVs({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    Paint(*quad, Color::White());
    quad->SetIndices({0, 1, 3, 2}, Topology::Quads);
    return quad;
}

void ScreenQuad::Resize(Mesh& quad, float halfHeight) {
    const float h = halfHeight;
    const float w = h * Screen::Size().x / Screen::Size().y;
    quad.EditPositions() = {{-w, -h, 0}, {w, -h, 0}, {-w, h, 0}, {w, h, 0}};
}

void ScreenQuad::Paint(Mesh& quad, const Color& color) {
    quad.EditColors().assign(quad.VertexCount(), color);
}
