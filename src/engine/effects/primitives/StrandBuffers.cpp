/*
 * Turns lines of points into mesh blocks, either as plain segments or as strips with a width. Each
 * line has its own marks, so a rebuild recomputes only the lines that changed and then copies the
 * channel once. A plain line has one vertex for each point; a strip has two, at 2 * point and 2 *
 * point + 1, one on either edge. Strips need the camera to find their sideways direction, while
 * plain lines ignore it.
 */
#include "engine/effects/primitives/StrandBuffers.h"

#include "platform/render/Camera.h"

FIELDS(PrimLineBuffer);
FIELDS(PrimPolyLineBuffer);

// The other arrays take their size from positions, which must stay declared before them. Three
// lines of 4 points give 12 elements in each array, and the lines start at 0, 4 and 8.
StrandGroup::StrandGroup(int lines, int points)
    : lineNum(lines), pointNum(points), positions(lines * points), widths(positions.size()), UVs(positions.size()),
      UWidths(positions.size()), colors(positions.size()) {
    this->lines.reserve(lines);
    for (int i = 0; i < lines; ++i)
        this->lines.emplace_back(*this, i);
}

void StrandGroup::UpdatePositions() {
    for (Line& line : lines)
        line.isDirtyPositions = true;
}

void StrandGroup::UpdateWidths() {
    for (Line& line : lines)
        line.isDirtyWidths = true;
}

void StrandGroup::UpdateUVs() {
    for (Line& line : lines)
        line.isDirtyUVs = true;
}

void StrandGroup::UpdateColors() {
    for (Line& line : lines)
        line.isDirtyColors = true;
}

void StrandGroup::MarkAll() {
    UpdatePositions();
    UpdateWidths();
    UpdateUVs();
    UpdateColors();
}

// The UVs are left out, and marks already set on them stay.
void StrandGroup::MarkShape() {
    UpdatePositions();
    UpdateWidths();
    UpdateColors();
}

void LineBuffer::WriteIndices(std::vector<int>& indices) const {
    auto out = indices.begin();
    for (int vertex = 0; vertex < Count(positions); ++vertex) {
        // The last point of a line starts no segment, or it would be joined to the next line. Two
        // lines of 3 points give the pairs 0 1, 1 2, 3 4, 4 5.
        if (vertex % pointNum != pointNum - 1) {
            *out++ = vertex;
            *out++ = vertex + 1;
        }
    }
}

void LineBuffer::Rebuild(MeshBuffer& block, const Camera*) {
    // A point has the same index in the group's array and in the block, so one offset serves both.
    const auto copyLine = [&](const auto& from, auto& to) {
        return [this, source = &from, target = &to](const Line& line) {
            std::copy_n(source->begin() + line.topPointIdx, pointNum, target->begin() + line.topPointIdx);
        };
    };
    RebuildChannel(lines, &Line::isDirtyPositions, copyLine(positions, block.vertices), block,
                   &MeshBuffer::UpdateVertices);
    RebuildChannel(lines, &Line::isDirtyUVs, copyLine(UVs, block.UVs), block, &MeshBuffer::UpdateUVs);
    RebuildChannel(lines, &Line::isDirtyColors, copyLine(colors, block.colors), block, &MeshBuffer::UpdateColors);
}

void PolyLineBuffer::WriteIndices(std::vector<int>& indices) const {
    auto out = indices.begin();
    for (int line = 0; line < lineNum; ++line)
        out = WriteStripIndices(out, 2 * line * pointNum, pointNum - 1);
}

void PolyLineBuffer::BuildEdges(MeshBuffer& block, const Line& line, Vector3 outer) const {
    const int first = line.topPointIdx;
    const int last = first + pointNum - 1;
    for (int point = first; point <= last; ++point) {
        // The last point has no segment after it and reuses the one before: for points 4 to 7,
        // both 6 and 7 take segment 6.
        const int segment = std::min(point, last - 1);
        // The cross product is at right angles to both the segment and the outer axis. It is
        // normalized so that the segment's length does not affect the width, half of which goes to
        // each side.
        const Vector3 side = Cross(positions[segment] - positions[segment + 1], outer).Normalized() * widths[point] / 2;
        block.vertices[2 * point] = positions[point] + side;
        block.vertices[2 * point + 1] = positions[point] - side;
    }
}

void PolyLineBuffer::Rebuild(MeshBuffer& block, const Camera* camera) {
    if (!camera)
        return;
    // The third row of a world-to-camera matrix in which the camera looks down its -z.
    const Vector3 eye = -camera->GetNode()->Forward();
    // The order must match eOuterElement, whose value is the index into this array.
    const std::array axes = {eye, Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    const auto lineIndex = [&](const Line& line) { return line.topPointIdx / pointNum; };
    RebuildChannel(
        lines, &Line::isDirtyPositions,
        [&](const Line& line) {
            const eOuterElement outer = outerElement[lineIndex(line)];
            // A value outside the array falls back to the eye axis.
            BuildEdges(block, line, HasIndex(axes, ToInt(outer)) ? axes[ToInt(outer)] : eye);
        },
        block, &MeshBuffer::UpdateVertices);
    RebuildChannel(
        lines, &Line::isDirtyUVs,
        [&](const Line& line) {
            for (int point = line.topPointIdx; point < line.topPointIdx + pointNum; ++point) {
                // With a UWidth of 0.5, the second edge lies 0.5 further along V, or along U when
                // reversed.
                const Vector2 across = m_UVReverse ? Vector2(UWidths[point], 0) : Vector2(0, UWidths[point]);
                block.UVs[2 * point] = UVs[point];
                block.UVs[2 * point + 1] = UVs[point] + across;
            }
        },
        block, &MeshBuffer::UpdateUVs);
    RebuildChannel(
        lines, &Line::isDirtyColors,
        [&](const Line& line) {
            for (int point = line.topPointIdx; point < line.topPointIdx + pointNum; ++point)
                block.colors[2 * point] = block.colors[2 * point + 1] = colors[point];
        },
        block, &MeshBuffer::UpdateColors);
}

// Each segment takes two indices: 2 lines of 3 points need 6 vertices and 8 indices.
Ref<LineBuffer> PrimLineBuffer::AddBuffer(int lineNum, int pointNum) {
    return AddGroup(MakeRef<LineBuffer>(lineNum, pointNum), lineNum * pointNum, 2 * lineNum * (pointNum - 1));
}

// Two vertices for each point and four indices for each quad: 2 lines of 3 points need 12 vertices
// and 16 indices.
Ref<PolyLineBuffer> PrimPolyLineBuffer::AddBuffer(int lineNum, int pointNum) {
    return AddGroup(MakeRef<PolyLineBuffer>(lineNum, pointNum), 2 * lineNum * pointNum, 4 * lineNum * (pointNum - 1));
}
