/*
 * Keeps points in parallel arrays, one element for each point, and gives such groups a mesh of
 * point topology. A producer writes the arrays in place and marks what it changed; the component's
 * next LateUpdate copies those channels if the group is enabled.
 */
#pragma once

#include "engine/effects/primitives/PrimBuffer.h"

/// Single pixels.
class PointBuffer : public PrimGroup {
public:
    explicit PointBuffer(int count) : positions(count), sizes(count), UVs(count), colors(count), pointNum(count) {}

    void UpdatePositions() { isDirtyPositions = true; }
    void UpdateSizes() { isDirtySizes = true; }
    void UpdateUVs() { isDirtyUVs = true; }
    void UpdateColors() { isDirtyColors = true; }

    std::vector<Vector3> positions;
    /// Only kept: a mesh has no channel for them.
    std::vector<float> sizes;
    /// The corner of each is sampled.
    std::vector<Rect> UVs;
    std::vector<Color> colors;
    // The block is made for this many points and Rebuild copies whole arrays into it, so the
    // arrays must not grow.
    const int pointNum;
    bool isDirtyPositions = false;
    bool isDirtySizes = false;
    bool isDirtyUVs = false;
    bool isDirtyColors = false;

private:
    void WriteIndices(std::vector<int>& indices) const override;
    void MarkAll() override { isDirtyPositions = isDirtySizes = isDirtyUVs = isDirtyColors = true; }
    // The UVs are left out, and a mark already set on them stays.
    void MarkShape() override { isDirtyPositions = isDirtySizes = isDirtyColors = true; }
    void Rebuild(MeshBuffer& block, const Camera* camera) override;
};

class PrimPointBuffer : public PrimBuffer {
    COMPONENT(PrimPointBuffer, PrimBuffer);

public:
    Ref<PointBuffer> AddBuffer(int pointNum) { return AddGroup(MakeRef<PointBuffer>(pointNum), pointNum, pointNum); }

private:
    EffectMeshBuffer::Topology GetTopology() const override { return EffectMeshBuffer::Topology::Points; }
};
