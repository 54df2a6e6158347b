#pragma once

#include "platform/core/Core.h"

struct UIVertex {
    Vector2 position; ///< In the node's own space.
    Color color{1, 1, 1, 1};
    Vector2 uv;
    float outlineShift = 0; ///< For a character: how far right of `uv` the picture of its outline lies.
};

/// The triangles of one graphic.
struct UIMesh {
    void Clear();
    void AddVertex(Vector2 position, const Color& color, Vector2 uv) { vertices.push_back({position, color, uv}); }
    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    /// Four vertices, clockwise from the top left.
    void AddQuad(const Rect& place, const Color& color, const Rect& uv);

    /// The box around the vertices.
    Rect GetBounds() const;

    /// Three vertices a triangle. A quad gives six, of which the first is its top left and the fourth its bottom right.
    std::vector<UIVertex> Stream() const;
    void SetStream(const std::vector<UIVertex>& stream);

    std::vector<UIVertex> vertices;
    std::vector<int> indices;
};
