#include "engine/effects/primitives/PrimPointBuffer.h"

#include <numeric>

FIELDS(PrimPointBuffer);

void PointBuffer::WriteIndices(std::vector<int>& indices) const {
    std::iota(indices.begin(), indices.end(), 0);
}

void PointBuffer::Build(MeshBuffer& block, int channels, const Camera*) {
    if (channels & GEOMETRY)
        block.vertices = positions;
    if (channels & TEXTURE)
        std::ranges::transform(UVs, block.UVs.begin(), &Rect::Min);
    if (channels & COLOR)
        block.colors = colors;
}
