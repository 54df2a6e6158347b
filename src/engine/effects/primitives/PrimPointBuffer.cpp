/*
 * Copies points into their mesh block, one vertex for each point, touching only the marked
 * channels.
 */
#include "engine/effects/primitives/PrimPointBuffer.h"

#include <numeric>

FIELDS(PrimPointBuffer);

void PointBuffer::WriteIndices(std::vector<int>& indices) const {
    // Point i is vertex i, so three points give 0, 1, 2.
    std::iota(indices.begin(), indices.end(), 0);
}

void PointBuffer::Rebuild(MeshBuffer& block, const Camera*) {
    // A size mark alone also copies the positions again.
    if (isDirtyPositions || isDirtySizes) {
        std::ranges::copy(positions, block.vertices.begin());
        block.UpdateVertices();
        isDirtyPositions = isDirtySizes = false;
    }
    if (std::exchange(isDirtyUVs, false)) {
        std::ranges::transform(UVs, block.UVs.begin(), &Rect::Min);
        block.UpdateUVs();
    }
    if (std::exchange(isDirtyColors, false)) {
        std::ranges::copy(colors, block.colors.begin());
        block.UpdateColors();
    }
}
