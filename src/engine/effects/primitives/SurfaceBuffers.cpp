/*
 * Fills the meshes of circles and spheres from the fields of their groups. AddBuffer makes a group
 * and passes AddGroup the sizes it needs; WriteIndices lays down the quads, and Rebuild walks the
 * vertices and writes the channels whose dirty flags are set. Finish then sends those channels on
 * and clears the flags, so it has to come after the loop that tests them. Directions come from one
 * shared table rather than from a sine and cosine for each vertex.
 */
#include "engine/effects/primitives/SurfaceBuffers.h"

FIELDS(PrimCircleBuffer);
FIELDS(PrimSphereBuffer);

namespace {

// The last step gives exactly 1. A lastStep of 0 is raised to 1, so a lone step gives 0 instead of
// a division by zero.
float Fraction(int step, int lastStep) {
    return static_cast<float>(step) / static_cast<float>(std::max(lastStep, 1));
}

// The table is filled by the first call, so a direction can be asked for during static
// initialization, even before m_Vertices is bound.
const std::array<Vector2, CircleVertexBase::CircleVertexNum>& MakeVertices() {
    static const auto vertices = [] {
        std::array<Vector2, CircleVertexBase::CircleVertexNum> table;
        for (int i = 0; i < CircleVertexBase::CircleVertexNum; ++i) {
            const float radians = 2 * (Fraction(i, CircleVertexBase::CircleVertexNum) * PI);
            table[i] = {std::sin(radians), std::cos(radians)};
        }
        return table;
    }();
    return vertices;
}

} // namespace

const std::array<Vector2, CircleVertexBase::CircleVertexNum>& CircleVertexBase::m_Vertices = MakeVertices();

int CircleVertexBase::GetIndexFromAngle(float angle) {
    // Scaling by 1439 keeps the index inside the table: 90 gives 359.75 and so entry 359. A full
    // turn wraps to 0, which puts the end of a closed circle exactly on its start.
    return TruncToInt(Repeat(angle, 360) / 360 * (CircleVertexNum - 1));
}

Vector2 CircleVertexBase::GetVertexFromAngle(float angle) {
    return MakeVertices()[GetIndexFromAngle(angle)];
}

void SurfaceGroup::Finish(MeshBuffer& block) {
    // The exchange clears the mark as it reads it, so the next rebuild does not send an unchanged
    // channel again.
    if (std::exchange(isDirtyPositions, false))
        block.UpdateVertices();
    if (std::exchange(isDirtyUVs, false))
        block.UpdateUVs();
    if (std::exchange(isDirtyColors, false))
        block.UpdateColors();
}

namespace {

/// What changes along one edge of a circle, from its start to its end.
struct Sweep {
    float start = 0;
    float end = 0;

    float At(float t) const { return LerpUnclamped(start, end, t); }
};

/// `zigzag` is -1 and 1 by turns.
Vector3 EdgePoint(float t, float zigzag, Sweep angle, float radius, float height, Sweep offsetR, Sweep offsetH,
                  Sweep zigzagR, Sweep zigzagH) {
    // For a radius of 100, an offset from 0 to 20 and a zigzag of 5 at both ends, the middle of
    // the edge lies at 100 + 10 - 5 = 105 on a step whose zigzag is -1, and at 115 on one whose
    // zigzag is 1.
    const float r = radius + offsetR.At(t) + zigzag * zigzagR.At(t);
    const float h = height + offsetH.At(t) + zigzag * zigzagH.At(t);
    return Vector3(CircleVertexBase::GetVertexFromAngle(angle.At(t)) * r, h);
}

} // namespace

Vector3 CircleBuffer::InnerPoint(float t, float zigzag) const {
    return EdgePoint(t, zigzag, {m_InStartAngle, m_InEndAngle}, m_InR, m_InH, {m_OffsetStartInR, m_OffsetEndInR},
                     {m_OffsetStartInH, m_OffsetEndInH}, {m_AddRandomOffsetStartInR, m_AddRandomOffsetEndInR},
                     {m_AddRandomOffsetStartInH, m_AddRandomOffsetEndInH});
}

Vector3 CircleBuffer::OuterPoint(float t, float zigzag) const {
    return EdgePoint(t, zigzag, {m_OutStartAngle, m_OutEndAngle}, m_OutR, m_OutH, {m_OffsetStartOutR, m_OffsetEndOutR},
                     {m_OffsetStartOutH, m_OffsetEndOutH}, {m_AddRandomOffsetStartOutR, m_AddRandomOffsetEndOutR},
                     {m_AddRandomOffsetStartOutH, m_AddRandomOffsetEndOutH});
}

void CircleBuffer::Rebuild(MeshBuffer& block, const Camera*) {
    const Matrix4 placement = Placement();
    const auto& [x, y, w, h] = m_UVRect;
    for (int step = 0; step < vtxNum; ++step) {
        // Divided by vtxNum - 1 so that the last step reaches the end of the edge: five steps give
        // 0, 0.25, 0.5, 0.75 and 1.
        const float t = Fraction(step, vtxNum - 1);
        const float zigzag = step % 2 == 0 ? -1.0f : 1.0f;
        Vector3* pair = &block.vertices[2 * step];
        if (isDirtyPositions) {
            pair[0] = placement.TransformPoint(InnerPoint(t, zigzag));
            pair[1] = placement.TransformPoint(OuterPoint(t, zigzag));
        }
        if (isDirtyUVs) {
            // Halfway along the edge with a full rect, the pair gets (0.5, 0) and (0.5, 1), or (0,
            // 0.5) and (1, 0.5) when reversed.
            block.UVs[2 * step] = m_UVReverse ? Vector2(x, y + t * h) : Vector2(x + t * w, y);
            block.UVs[2 * step + 1] = m_UVReverse ? Vector2(x + w, y + t * h) : Vector2(x + t * w, y + h);
        }
        if (isDirtyColors) {
            block.colors[2 * step] = LerpUnclamped(m_ColorStartInR, m_ColorEndInR, t);
            block.colors[2 * step + 1] = LerpUnclamped(m_ColorStartOutR, m_ColorEndOutR, t);
        }
    }
    Finish(block);
}

// Joins each point and its neighbour to the two below them. With 5 points on a ring, point 2 of
// ring 1 gives 7, 12, 13 and 8. A ring's last point starts no quad, since its neighbour by number
// is already on the next ring.
void SphereBuffer::WriteIndices(std::vector<int>& indices) const {
    auto out = indices.begin();
    for (int ring = 0; ring <= verticalDivideNum; ++ring) {
        for (int point = 0; point < holyzonVtxNum - 1; ++point) {
            for (const int corner : {0, holyzonVtxNum, holyzonVtxNum + 1, 1})
                *out++ = ring * holyzonVtxNum + point + corner;
        }
    }
}

void SphereBuffer::Rebuild(MeshBuffer& block, const Camera*) {
    using CircleVertexBase::GetVertexFromAngle;
    const Matrix4 placement = Placement();
    const auto& [x, y, w, h] = m_UVRect;
    for (int vertex = 0; vertex < Count(block.vertices); ++vertex) {
        // Vertices lie ring after ring. With 5 points and 3 inner rings, vertex 12 is point 2 of
        // ring 2, and both fractions are 0.5.
        const float down = Fraction(vertex / holyzonVtxNum, verticalDivideNum + 1);
        const float around = Fraction(vertex % holyzonVtxNum, holyzonVtxNum - 1);
        if (isDirtyPositions) {
            // The table holds the sine first, so an angle of 0 gives radius 0 and height 1, the
            // top of the sphere.
            const auto [radius, height] = GetVertexFromAngle(Lerp(m_VerticalStartAngle, m_VerticalEndAngle, down));
            const auto [sine, cosine] = GetVertexFromAngle(Lerp(m_HorizonStartAngle, m_HorizonEndAngle, around));
            block.vertices[vertex] = placement.TransformPoint({cosine * radius, height, sine * radius});
        }
        if (isDirtyUVs)
            block.UVs[vertex] = {x + w * (m_UVReverse ? down : around), y + h * (m_UVReverse ? around : down)};
        if (isDirtyColors) {
            // The gradients are multiplied, so one left white lets the other through unchanged.
            block.colors[vertex] = Lerp(m_ColorStartVertical, m_ColorEndVertical, down) *
                                   Lerp(m_ColorStartHorizon, m_ColorEndHorizon, around);
        }
    }
    Finish(block);
}

Ref<CircleBuffer> PrimCircleBuffer::AddBuffer(int vtxNum) {
    // Two vertices for each step and four indices for each gap between steps: 5 steps take 10 and
    // 16.
    return AddGroup(MakeRef<CircleBuffer>(vtxNum), 2 * vtxNum, 4 * (vtxNum - 1));
}

Ref<SphereBuffer> PrimSphereBuffer::AddBuffer(int holyzonVtxNum, int verticalDivideNum) {
    // The 2 adds the first and last rings. 5 points and 3 inner rings take 25 vertices and 64
    // indices, exactly as many as WriteIndices writes, which does not check for room.
    return AddGroup(MakeRef<SphereBuffer>(holyzonVtxNum, verticalDivideNum), holyzonVtxNum * (verticalDivideNum + 2),
                    4 * (holyzonVtxNum - 1) * (verticalDivideNum + 1));
}
