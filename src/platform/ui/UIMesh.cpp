/*
 * Collects coloured, textured triangles as shared vertices plus indices, and turns them into a
 * flat run of vertices and back. Stream repeats a shared vertex for each index that names it,
 * while SetStream keeps the repeats and numbers them in order.
 */
#include "platform/ui/UIMesh.h"

#include <numeric>

void UIMesh::Clear() {
    vertices.clear();
    indices.clear();
}

void UIMesh::AddQuad(const Rect& place, const Color& color, const Rect& uv) {
    // Taken before the four vertices go in, so that a quad added to a mesh of 8 vertices uses 8 to
    // 11.
    const int first = static_cast<int>(vertices.size());
    AddVertex({place.x, place.Max().y}, color, {uv.x, uv.Max().y});
    AddVertex({place.Max().x, place.Max().y}, color, {uv.Max().x, uv.Max().y});
    AddVertex({place.Max().x, place.y}, color, {uv.Max().x, uv.y});
    AddVertex({place.x, place.y}, color, {uv.x, uv.y});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

std::vector<UIVertex> UIMesh::Stream() const {
    std::vector<UIVertex> stream;
    stream.reserve(indices.size());
    for (const int index : indices)
        stream.push_back(vertices.at(index));
    return stream;
}

void UIMesh::SetStream(const std::vector<UIVertex>& stream) {
    vertices = stream;
    // Whole triangles only: 7 vertices give 6 indices, and the seventh stays in `vertices`, where
    // GetBounds still counts it.
    indices.resize(stream.size() / 3 * 3);
    std::iota(indices.begin(), indices.end(), 0);
}

Rect UIMesh::GetBounds() const {
    if (vertices.empty())
        return {};
    Vector2 low = vertices.front().position;
    Vector2 high = low;
    for (const UIVertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return Rect::FromCorners(low, high);
}
