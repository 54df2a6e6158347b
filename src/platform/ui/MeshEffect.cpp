/*
 * Builds rims and shadows by putting recoloured copies of a graphic's triangles ahead of the
 * originals in the mesh, so that they are drawn first and end up beneath. A setter that changes a
 * value marks the graphic's mesh dirty, and ModifyMesh then works on the rebuilt triangles.
 */
#include "platform/ui/MeshEffect.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ShortFields.h"

FIELDS(MeshEffect);
SHORT_FIELDS(Outline, m_Color, m_Width);
SHORT_FIELDS(Shadow, m_Color, m_Offset);

namespace {

/// A copy of a mesh in `color`, as faint as the original, made ready to be drawn behind it.
UIMesh Silhouette(const UIMesh& mesh, const Color& color, Vector2 offset) {
    UIMesh copy = mesh;
    for (auto& vertex : copy.vertices) {
        vertex.position += offset;
        // Alphas multiply, so a half-clear vertex under a 0.35 shadow gets 0.175.
        vertex.color = {color.r, color.g, color.b, color.a * vertex.color.a};
    }
    return copy;
}

void PutBehind(UIMesh& mesh, UIMesh back) {
    const int first = static_cast<int>(back.vertices.size());
    back.vertices.insert(back.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    // The front's vertices now follow the back's, so its indices move up by that count: behind one
    // quad of 4 vertices, index 0 becomes 4.
    for (const int index : mesh.indices)
        back.indices.push_back(first + index);
    mesh = std::move(back);
}

} // namespace

Handle<Graphic> MeshEffect::GetGraphic() const {
    return GetNode()->GetComponent<Graphic>();
}

void MeshEffect::SetMeshDirty() {
    if (const auto graphic = GetGraphic())
        graphic->SetMeshDirty();
}

void Outline::SetColor(const Color& color) {
    if (std::exchange(m_Color, color) != color)
        SetMeshDirty();
}

void Outline::SetWidth(float width) {
    if (std::exchange(m_Width, width) != width)
        SetMeshDirty();
}

void Outline::ModifyMesh(UIMesh& mesh) {
    if (m_Width <= 0 || m_Color.a <= 0)
        return;
    // A non-zero shift leads from a glyph to its stroke in the same texture, so one copy with
    // moved uv is enough.
    if (std::ranges::any_of(mesh.vertices, &UIVertex::outlineShift)) {
        UIMesh stroke = Silhouette(mesh, m_Color, {});
        for (auto& vertex : stroke.vertices)
            vertex.uv.x += vertex.outlineShift;
        PutBehind(mesh, std::move(stroke));
        return;
    }
    // Each corner copies this untouched shape, as the mesh already holds the earlier copies: one
    // quad grows from 4 to 20 vertices, not to 64.
    const UIMesh shape = mesh;
    for (const Vector2 corner : {Vector2{1, 1}, Vector2{1, -1}, Vector2{-1, 1}, Vector2{-1, -1}}) {
        PutBehind(mesh, Silhouette(shape, m_Color, corner * m_Width));
    }
}

void Shadow::SetColor(const Color& color) {
    if (std::exchange(m_Color, color) != color)
        SetMeshDirty();
}

void Shadow::SetOffset(Vector2 offset) {
    if (std::exchange(m_Offset, offset) != offset)
        SetMeshDirty();
}

void Shadow::ModifyMesh(UIMesh& mesh) {
    if (m_Color.a > 0)
        PutBehind(mesh, Silhouette(mesh, m_Color, m_Offset));
}
