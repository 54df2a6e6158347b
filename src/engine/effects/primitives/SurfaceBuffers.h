#pragma once

#include "engine/effects/primitives/PrimBuffer.h"

/// Directions by quarter degrees, as (sine, cosine): from +y towards +x.
namespace CircleVertexBase {
inline constexpr int CircleVertexNum = 1440;
int GetIndexFromAngle(float angle);
Vector2 GetVertexFromAngle(float angle);
} // namespace CircleVertexBase

/// A group that is one surface, shaped by its fields. Angles are degrees.
class SurfaceGroup : public PrimGroup {
public:
    Vector3 m_Position;
    Vector3 m_Rotation;
    Vector3 m_Scale = Vector3::One();
    Rect m_UVRect{0, 0, 1, 1};
    /// Swaps the axes of the texture.
    bool m_UVReverse = false;

protected:
    Matrix4 Placement() const { return Matrix4::TRS(m_Position, Quaternion::Euler(m_Rotation), m_Scale); }
    /// Both run from 0 to 1.
    Vector2 UVAt(float along, float across) const;
};

/// A ring, an arc or a disc: the strip between two edges.
class CircleBuffer : public SurfaceGroup {
public:
    /// A value that changes from the start of an edge to its end.
    template <class T>
    struct Sweep {
        T At(float t) const { return LerpUnclamped(start, end, t); }
        T start{};
        T end{};
    };
    struct Edge {
        Vector3 PointAt(float t, float zigzag) const;

        Sweep<float> m_Angle{0, 360};
        float m_R = 0;
        /// Along z.
        float m_H = 0;
        Sweep<float> m_OffsetR;
        Sweep<float> m_OffsetH;
        // Subtracted and added by turns, for a jagged edge.
        Sweep<float> m_AddRandomOffsetR;
        Sweep<float> m_AddRandomOffsetH;
        Sweep<Color> m_Color{Color::White(), Color::White()};
    };

    explicit CircleBuffer(int steps) : vtxNum(steps) { m_Out.m_R = 100; }

    const int vtxNum;
    Edge m_In;
    Edge m_Out;

private:
    void WriteIndices(std::vector<int>& indices) const override { WriteStripIndices(indices.begin(), 0, vtxNum - 1); }
    void Build(MeshBuffer& block, int channels, const Camera* camera) override;
};

/// A sphere, or a part of one. Its scale is its three radii.
class SphereBuffer : public SurfaceGroup {
public:
    SphereBuffer(int ringPoints, int innerRings) : holyzonVtxNum(ringPoints), verticalDivideNum(innerRings) {
        m_Scale = {100, 100, 100};
    }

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
    void Build(MeshBuffer& block, int channels, const Camera* camera) override;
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
