#pragma once

// The QuadBuffers family: PrimBillboardBuffer and PrimConfettiBuffer.

#include "engine/effects/primitives/BillboardRotateType.h"
#include "engine/effects/primitives/PrimBuffer.h"

/// Rectangles, each around its position. Their corners run anticlockwise from the lower left.
class QuadGroup : public PrimGroup {
public:
    explicit QuadGroup(int count) : positions(count), sizes(count), UVs(count), colors(count) {}

    void UpdatePositions() { isDirtyPositions = true; }
    void UpdateSizes() { isDirtySizes = true; }
    void UpdateRots() { isDirtyRots = true; }
    void UpdateUVs() { isDirtyUVs = true; }
    void UpdateColors() { isDirtyColors = true; }

    std::vector<Vector3> positions;
    /// Width and height.
    std::vector<Vector2> sizes;
    std::vector<Rect> UVs;
    std::vector<Color> colors;
    bool isDirtyPositions = false;
    bool isDirtySizes = false;
    bool isDirtyRots = false;
    bool isDirtyUVs = false;
    bool isDirtyColors = false;

protected:
    bool IsShapeDirty() const { return isDirtyPositions || isDirtySizes || isDirtyRots; }
    void WriteIndices(std::vector<int>& indices) const override;
    void MarkShape() override { isDirtyPositions = isDirtySizes = isDirtyRots = isDirtyColors = true; }
    /// `right` and `up` are the unit axes of rectangle i.
    void WriteCorners(MeshBuffer& block, int i, Vector3 right, Vector3 up) const;
    /// The shape must have been written.
    void FinishShape(MeshBuffer& block);
    /// The UVs and the colours of the first corner, and the copies of the marked channels.
    void FinishSurface(MeshBuffer& block);
};

class BillboardBuffer : public QuadGroup {
public:
    BillboardBuffer(int count, bool isShareVertexColor, bool hasSubUVs);

    void UpdateSubUVs() { isDirtySubUVs = true; }
    bool isShareVertexColor() const { return m_isShareVertexColor; }

    /// Degrees, in the billboard's plane.
    std::vector<float> rots;
    /// Empty unless the mesh buffer has that channel.
    std::vector<Rect> SubUVs;
    // The other three corners. Empty when all share `colors`.
    std::vector<Color> colors1;
    std::vector<Color> colors2;
    std::vector<Color> colors3;
    eRotateType rotateType = eRotateType::BillboardXYZ;
    const int billboardNum;
    bool isDirtySubUVs = false;

private:
    void MarkAll() override;
    void MarkFacing() override { isDirtyPositions = true; }
    void Rebuild(MeshBuffer& block, const Camera* camera) override;
    Quaternion Facing(const Camera& camera) const;
    const Color& CornerColor(int corner, int i) const;

    const bool m_isShareVertexColor;
};

/// Rectangles that tumble freely, whatever the camera does.
class ConfettiBuffer : public QuadGroup {
public:
    explicit ConfettiBuffer(int count) : QuadGroup(count), rots(count), confettiNum(count), m_Turned(count) {}

    /// Euler degrees.
    std::vector<Vector3> rots;
    const int confettiNum;

private:
    /// A piece's axes as its last rebuild turned them, and the turn they were made for.
    struct Turned {
        std::optional<Vector3> rot;
        Vector3 right, up;
    };

    void MarkAll() override { isDirtyPositions = isDirtySizes = isDirtyRots = isDirtyUVs = isDirtyColors = true; }
    void Rebuild(MeshBuffer& block, const Camera* camera) override;
    /// The piece's axes, made again only when its turn is not, bit for bit, the one they were made for.
    const Turned& AxesOf(int i);

    std::vector<Turned> m_Turned;
};

class PrimBillboardBuffer : public PrimBuffer {
    COMPONENT(PrimBillboardBuffer, PrimBuffer);

public:
    /// With `isShareVetexColor` the four corners of a billboard take one colour.
    Ref<BillboardBuffer> AddBuffer(int billboardNum, bool isShareVetexColor);

private:
    bool FacesCamera() const override { return true; }
};

class PrimConfettiBuffer : public PrimBuffer {
    COMPONENT(PrimConfettiBuffer, PrimBuffer);

public:
    Ref<ConfettiBuffer> AddBuffer(int confettiNum);
};
