/*
 * Builds a four-cornered mesh on its node and sizes it to a camera's view; Fit stores its
 * arguments so that OnWillRender can repeat it after a resize.
 */
#include "engine/core/filters/ScreenQuad.h"

FIELDS(ScreenQuad);

Mesh& ScreenQuad::Quad() {
    Mesh& quad = *GetNode()->GetOrAddComponent<MeshFilter>()->GetMesh();
    if (quad.Indices().empty()) {
        quad.SetUVs({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        // The corners are stored row by row, so 0, 1, 3, 2 walks around the edge without crossing.
        quad.SetIndices({0, 1, 3, 2}, Topology::Quads);
    }
    return quad;
}

void ScreenQuad::Fit(const Handle<Camera>& camera, float scale) {
    m_Camera = camera;
    m_Scale = scale;
    m_ScreenSize = Screen::Size();
    // Half extents: size 5 at 1920x1080 gives h = 5 and w = 8.89.
    const float h = camera->OrthographicSize() * scale;
    const float w = h * m_ScreenSize.x / m_ScreenSize.y;
    Quad().EditPositions() = {{-w, -h, 0}, {w, -h, 0}, {-w, h, 0}, {w, h, 0}};
}

void ScreenQuad::Paint(const Color& color) {
    Quad().EditColors().assign(4, color);
}

void ScreenQuad::OnWillRender(Camera&) {
    if (m_Camera && m_ScreenSize != Screen::Size())
        Fit(m_Camera, m_Scale);
}
