#include "engine/effects/primitives/SurfaceBuffers.h"

FIELDS(PrimCircleBuffer);
FIELDS(PrimSphereBuffer);

namespace {

float Fraction(int step, int lastStep) {
    return static_cast<float>(step) / static_cast<float>(std::max(lastStep, 1));
}

} // namespace

int CircleVertexBase::GetIndexFromAngle(float angle) {
    return TruncToInt(Repeat(angle, 360) / 360 * (CircleVertexNum - 1));
}

Vector2 CircleVertexBase::GetVertexFromAngle(float angle) {
    static const auto vertices = [] {
        std::array<Vector2, CircleVertexNum> table;
        for (int i = 0; i < CircleVertexNum; ++i) {
            const float radians = 2 * (Fraction(i, CircleVertexNum) * PI);
            table[i] = {std::sin(radians), std::cos(radians)};
        }
        return table;
    }();
    return vertices[GetIndexFromAngle(angle)];
}

Vector2 SurfaceGroup::UVAt(float along, float across) const {
    return m_UVRect.Min() + m_UVRect.Size() * (m_UVReverse ? Vector2(across, along) : Vector2(along, across));
}

Vector3 CircleBuffer::Edge::PointAt(float t, float zigzag) const {
    const float radius = m_R + m_OffsetR.At(t) + zigzag * m_AddRandomOffsetR.At(t);
    const float height = m_H + m_OffsetH.At(t) + zigzag * m_AddRandomOffsetH.At(t);
    return Vector3(CircleVertexBase::GetVertexFromAngle(m_Angle.At(t)) * radius, height);
}

void CircleBuffer::Build(MeshBuffer& block, int channels, const Camera*) {
    const Matrix4 placement = Placement();
    for (int vertex = 0; vertex < 2 * vtxNum; ++vertex) {
        const int step = vertex / 2;
        const bool isOuter = vertex % 2 == 1;
        const Edge& edge = isOuter ? m_Out : m_In;
        const float t = Fraction(step, vtxNum - 1);
        if (channels & GEOMETRY)
            block.vertices[vertex] = placement.TransformPoint(edge.PointAt(t, step % 2 == 0 ? -1 : 1));
        if (channels & TEXTURE)
            block.UVs[vertex] = UVAt(t, isOuter ? 1 : 0);
        if (channels & COLOR)
            block.colors[vertex] = edge.m_Color.At(t);
    }
}

void SphereBuffer::WriteIndices(std::vector<int>& indices) const {
    auto out = indices.begin();
    for (int ring = 0; ring <= verticalDivideNum; ++ring) {
        for (int point = 0; point < holyzonVtxNum - 1; ++point) {
            for (const int corner : {0, holyzonVtxNum, holyzonVtxNum + 1, 1})
                *out++ = ring * holyzonVtxNum + point + corner;
        }
    }
}

void SphereBuffer::Build(MeshBuffer& block, int channels, const Camera*) {
    using CircleVertexBase::GetVertexFromAngle;
    const Matrix4 placement = Placement();
    for (int vertex = 0; vertex < Count(block.vertices); ++vertex) {
        const float down = Fraction(vertex / holyzonVtxNum, verticalDivideNum + 1);
        const float around = Fraction(vertex % holyzonVtxNum, holyzonVtxNum - 1);
        if (channels & GEOMETRY) {
            const auto [radius, height] = GetVertexFromAngle(Lerp(m_VerticalStartAngle, m_VerticalEndAngle, down));
            const auto [sine, cosine] = GetVertexFromAngle(Lerp(m_HorizonStartAngle, m_HorizonEndAngle, around));
            block.vertices[vertex] = placement.TransformPoint({cosine * radius, height, sine * radius});
        }
        if (channels & TEXTURE)
            block.UVs[vertex] = UVAt(around, down);
        if (channels & COLOR) {
            block.colors[vertex] = Lerp(m_ColorStartVertical, m_ColorEndVertical, down) *
                                   Lerp(m_ColorStartHorizon, m_ColorEndHorizon, around);
        }
    }
}

Ref<CircleBuffer> PrimCircleBuffer::AddBuffer(int vtxNum) {
    return AddGroup(MakeRef<CircleBuffer>(vtxNum), 2 * vtxNum, 4 * (vtxNum - 1));
}

Ref<SphereBuffer> PrimSphereBuffer::AddBuffer(int holyzonVtxNum, int verticalDivideNum) {
    return AddGroup(MakeRef<SphereBuffer>(holyzonVtxNum, verticalDivideNum), holyzonVtxNum * (verticalDivideNum + 2),
                    4 * (holyzonVtxNum - 1) * (verticalDivideNum + 1));
}
