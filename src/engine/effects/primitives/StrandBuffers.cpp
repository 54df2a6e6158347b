#include "engine/effects/primitives/StrandBuffers.h"

#include "platform/render/Camera.h"

FIELDS(PrimLineBuffer);
FIELDS(PrimPolyLineBuffer);

StrandGroup::StrandGroup(int lines, int points)
    : lineNum(lines), pointNum(points), positions(lines * points), widths(positions.size()), UVs(positions.size()),
      UWidths(positions.size()), colors(positions.size()) {}

void LineBuffer::WriteIndices(std::vector<int>& indices) const {
    auto out = indices.begin();
    for (int vertex = 0; vertex < Count(positions); ++vertex) {
        if (vertex % pointNum != pointNum - 1) {
            *out++ = vertex;
            *out++ = vertex + 1;
        }
    }
}

void LineBuffer::Build(MeshBuffer& block, int channels, const Camera*) {
    if (channels & GEOMETRY)
        block.vertices = positions;
    if (channels & TEXTURE)
        block.UVs = UVs;
    if (channels & COLOR)
        block.colors = colors;
}

void PolyLineBuffer::WriteIndices(std::vector<int>& indices) const {
    auto out = indices.begin();
    for (int line = 0; line < lineNum; ++line)
        out = WriteStripIndices(out, 2 * line * pointNum, pointNum - 1);
}

void PolyLineBuffer::BuildEdges(MeshBuffer& block, int line, Vector3 outer) const {
    const int first = line * pointNum;
    const int last = first + pointNum - 1;
    for (int point = first; point <= last; ++point) {
        const int segment = std::min(point, last - 1);
        const Vector3 side = Cross(positions[segment] - positions[segment + 1], outer).Normalized() * widths[point] / 2;
        block.vertices[2 * point] = positions[point] + side;
        block.vertices[2 * point + 1] = positions[point] - side;
    }
}

void PolyLineBuffer::Build(MeshBuffer& block, int channels, const Camera* camera) {
    if (channels & GEOMETRY) {
        const std::array axes = {-camera->GetNode()->Forward(), Vector3::Right(), Vector3::Up(), Vector3::Forward()};
        for (int line = 0; line < lineNum; ++line)
            BuildEdges(block, line, axes.at(ToInt(outerElement[line])));
    }
    for (int point = 0; point < Count(positions); ++point) {
        if (channels & TEXTURE) {
            block.UVs[2 * point] = UVs[point];
            block.UVs[2 * point + 1] = UVs[point] + (m_UVReverse ? Vector2(UWidths[point], 0) : Vector2(0, UWidths[point]));
        }
        if (channels & COLOR)
            block.colors[2 * point] = block.colors[2 * point + 1] = colors[point];
    }
}

Ref<LineBuffer> PrimLineBuffer::AddBuffer(int lineNum, int pointNum) {
    return AddGroup(MakeRef<LineBuffer>(lineNum, pointNum), lineNum * pointNum, 2 * lineNum * (pointNum - 1));
}

Ref<PolyLineBuffer> PrimPolyLineBuffer::AddBuffer(int lineNum, int pointNum) {
    return AddGroup(MakeRef<PolyLineBuffer>(lineNum, pointNum), 2 * lineNum * pointNum, 4 * lineNum * (pointNum - 1));
}
