#pragma once

#include "engine/effects/primitives/BillboardRotateType.h"
#include "engine/effects/primitives/PrimBuffer.h"

/// Rectangles, each around its position. Their corners run anticlockwise from the lower left.
class QuadGroup : public PrimGroup {
public:
    explicit QuadGroup(int count) : positions(count), sizes(count), UVs(count), colors(count) {}

    void UpdateSizes() { Mark(GEOMETRY); }
    void UpdateRots() { Mark(GEOMETRY); }

    std::vector<Vector3> positions;
    std::vector<Vector2> sizes;
    std::vector<Rect> UVs;
    std::vector<Color> colors;

protected:
    void WriteIndices(std::vector<int>& indices) const override;
    /// `right` and `up` are the unit axes of rectangle i.
    void WriteCorners(MeshBuffer& block, int i, Vector3 right, Vector3 up) const;
    void WriteSurface(MeshBuffer& block, int channels) const;
};

class BillboardBuffer : public QuadGroup {
public:
    BillboardBuffer(int count, bool isShareVertexColor, bool hasSubUVs);

    void UpdateSubUVs() { Mark(SUB_TEXTURE); }

    /// Degrees, in the billboard's plane.
    std::vector<float> rots;
    /// Empty unless the mesh buffer has that channel.
    std::vector<Rect> SubUVs;
    // The other three corners. Empty when all share `colors`.
    std::vector<Color> colors1;
    std::vector<Color> colors2;
    std::vector<Color> colors3;
    eRotateType rotateType = eRotateType::BillboardXYZ;

private:
    void Build(MeshBuffer& block, int channels, const Camera* camera) override;
    Quaternion Facing(const Camera& camera) const;
};

/// Rectangles that tumble freely, whatever the camera does.
class ConfettiBuffer : public QuadGroup {
public:
    explicit ConfettiBuffer(int count) : QuadGroup(count), rots(count) {}

    /// Euler degrees.
    std::vector<Vector3> rots;

private:
    void Build(MeshBuffer& block, int channels, const Camera* camera) override;
};

class PrimBillboardBuffer : public PrimBuffer {
    COMPONENT(PrimBillboardBuffer, PrimBuffer);

public:
    Ref<BillboardBuffer> AddBuffer(int billboardNum, bool isShareVetexColor);

private:
    bool FacesCamera() const override { return true; }
};

class PrimConfettiBuffer : public PrimBuffer {
    COMPONENT(PrimConfettiBuffer, PrimBuffer);

public:
    Ref<ConfettiBuffer> AddBuffer(int confettiNum);
};
