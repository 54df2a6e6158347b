#pragma once

#include "engine/effects/primitives/PrimBuffer.h"

/// Single pixels.
class PointBuffer : public PrimGroup {
public:
    explicit PointBuffer(int count) : positions(count), sizes(count), UVs(count), colors(count) {}

    void UpdateSizes() { Mark(GEOMETRY); }

    std::vector<Vector3> positions;
    /// Only kept: a mesh has no channel for them.
    std::vector<float> sizes;
    /// The corner of each is sampled.
    std::vector<Rect> UVs;
    std::vector<Color> colors;

private:
    void WriteIndices(std::vector<int>& indices) const override;
    void Build(MeshBuffer& block, int channels, const Camera* camera) override;
};

class PrimPointBuffer : public PrimBuffer {
    COMPONENT(PrimPointBuffer, PrimBuffer);

public:
    Ref<PointBuffer> AddBuffer(int pointNum) { return AddGroup(MakeRef<PointBuffer>(pointNum), pointNum, pointNum); }

private:
    EffectMeshBuffer::Topology GetTopology() const override { return EffectMeshBuffer::Topology::Points; }
};
