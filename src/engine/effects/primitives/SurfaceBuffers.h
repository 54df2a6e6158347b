#pragma once

// The SurfaceBuffers family: PrimCircleBuffer and PrimSphereBuffer.

#include "engine/effects/primitives/PrimBuffer.h"

/// Directions by quarter degrees, as (sine, cosine): from +y towards +x.
namespace CircleVertexBase {
inline constexpr int CircleVertexNum = 1440;
/// Made once, before the first use.
extern const std::array<Vector2, CircleVertexNum>& m_Vertices;
int GetIndexFromAngle(float angle);
Vector2 GetVertexFromAngle(float angle);
} // namespace CircleVertexBase

/// A group that is one surface, shaped by its fields. Angles are degrees.
class SurfaceGroup : public PrimGroup {
public:
    void UpdatePositions() { isDirtyPositions = true; }
    void UpdateUVs() { isDirtyUVs = true; }
    void UpdateColors() { isDirtyColors = true; }

    bool isDirtyPositions = false;
    bool isDirtyUVs = false;
    bool isDirtyColors = false;
    Vector3 m_Position;
    /// Euler degrees.
    Vector3 m_Rotation;
    Vector3 m_Scale = Vector3::One();
    Rect m_UVRect{0, 0, 1, 1};
    /// Swaps the axes of the texture.
    bool m_UVReverse = false;

protected:
    Matrix4 Placement() const { return Matrix4::TRS(m_Position, Quaternion::Euler(m_Rotation), m_Scale); }
    void MarkAll() override { isDirtyPositions = isDirtyUVs = isDirtyColors = true; }
    void MarkShape() override { isDirtyPositions = isDirtyColors = true; }
    /// Copies the marked channels and clears their marks.
    void Finish(MeshBuffer& block);
};

/// A ring, an arc or a disc: the strip between an inner and an outer edge, each with its own angles, radius, height
/// and offsets. A step's vertices are its inner and then its outer one.
class CircleBuffer : public SurfaceGroup {
public:
    explicit CircleBuffer(int steps) : vtxNum(steps) {}

    const int vtxNum;
    float m_InStartAngle = 0;
    float m_InEndAngle = 360;
    float m_OutStartAngle = 0;
    float m_OutEndAngle = 360;
    float m_InR = 0;
    float m_OutR = 100;
    /// Along the circle's z.
    float m_InH = 0;
    float m_OutH = 0;
    // From the start of an edge to its end.
    float m_OffsetStartInR = 0;
    float m_OffsetEndInR = 0;
    float m_OffsetStartOutR = 0;
    float m_OffsetEndOutR = 0;
    float m_OffsetStartInH = 0;
    float m_OffsetEndInH = 0;
    float m_OffsetStartOutH = 0;
    float m_OffsetEndOutH = 0;
    // Taken off and added by turns along an edge, for a jagged one.
    float m_AddRandomOffsetStartInR = 0;
    float m_AddRandomOffsetEndInR = 0;
    float m_AddRandomOffsetStartOutR = 0;
    float m_AddRandomOffsetEndOutR = 0;
    float m_AddRandomOffsetStartInH = 0;
    float m_AddRandomOffsetEndInH = 0;
    float m_AddRandomOffsetStartOutH = 0;
    float m_AddRandomOffsetEndOutH = 0;
    Color m_ColorStartInR = Color::White();
    Color m_ColorEndInR = Color::White();
    Color m_ColorStartOutR = Color::White();
    Color m_ColorEndOutR = Color::White();

private:
    void WriteIndices(std::vector<int>& indices) const override { WriteStripIndices(indices.begin(), 0, vtxNum - 1); }
    void Rebuild(MeshBuffer& block, const Camera* camera) override;
    Vector3 InnerPoint(float t, float zigzag) const;
    Vector3 OuterPoint(float t, float zigzag) const;
};

/// A sphere, or a part of one: rings of points from the top down. Its scale is its three radii.
class SphereBuffer : public SurfaceGroup {
public:
    SphereBuffer(int ringPoints, int innerRings) : holyzonVtxNum(ringPoints), verticalDivideNum(innerRings) {
        m_Scale = {100, 100, 100};
    }

    /// Points on each ring.
    const int holyzonVtxNum;
    /// The rings between the first and the last.
    const int verticalDivideNum;
    // Around the y axis.
    float m_HorizonStartAngle = 0;
    float m_HorizonEndAngle = 360;
    // Down from the top.
    float m_VerticalStartAngle = 0;
    float m_VerticalEndAngle = 180;
    Color m_ColorStartHorizon = Color::White();
    Color m_ColorEndHorizon = Color::White();
    Color m_ColorStartVertical = Color::White();
    Color m_ColorEndVertical = Color::White();

private:
    void WriteIndices(std::vector<int>& indices) const override;
    void Rebuild(MeshBuffer& block, const Camera* camera) override;
};

class PrimCircleBuffer : public PrimBuffer {
    COMPONENT(PrimCircleBuffer, PrimBuffer);

public:
    /// At least two steps.
    Ref<CircleBuffer> AddBuffer(int vtxNum);
};

class PrimSphereBuffer : public PrimBuffer {
    COMPONENT(PrimSphereBuffer, PrimBuffer);

public:
    /// At least two points on a ring.
    Ref<SphereBuffer> AddBuffer(int holyzonVtxNum, int verticalDivideNum);
};
