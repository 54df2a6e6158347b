/*
 * Writes a particle's state into the slot or line that its m_Index gives it in the drawing
 * buffers. A step with or without rotation works out the displacement and hands it to WriteUnit,
 * which clears the slot of a dead particle, feeds the history of a line, poly-line or ribbon, or
 * fills a point, confetti or billboard slot. The writer leaves the drawn position and width in
 * m_TailComponent, and the tail step builds its own history from them, so it has to run
 * afterwards.
 */
#include "engine/effects/CorvelParticleEmitter.h"

#include "engine/effects/primitives/PrimPointBuffer.h"
#include "engine/effects/primitives/QuadBuffers.h"
#include "engine/effects/primitives/StrandBuffers.h"

namespace {

constexpr float TAIL_WIDTH_SHARE = 0.75f;
/// A point of a line stays hidden until the history has reached it, and for this many updates more.
constexpr int REVEAL_DELAY = 2;

/// Makes `head` the newest point. On a particle's first update it is the whole history.
void PushHistory(std::vector<Vector3>& history, Vector3 head, bool isFirstUpdate) {
    // Filling it all draws the line as a single point, so that it does not stretch back to where
    // an earlier particle was.
    if (isFirstUpdate)
        return void(std::ranges::fill(history, head));
    std::shift_right(history.begin(), history.end(), 1);
    history.front() = head;
}

void WriteQuad(QuadGroup& group, const ParticleUnit& unit, Vector3 position, Vector2 size) {
    group.positions[unit.m_Index] = position;
    group.sizes[unit.m_Index] = size;
    group.UVs[unit.m_Index] = unit.m_uvRect;
    group.colors[unit.m_Index] = unit.m_color;
}

// The clear colour also serves the next particle on this line: the writers set no colour on points
// that are still hidden, which therefore keep what is left here.
void ClearLine(StrandGroup& group, int lineIdx) {
    StrandGroup::Line& line = group.GetLine(lineIdx);
    for (int j = 0; j < group.pointNum; ++j) {
        line.SetPosition({}, j);
        line.SetWidth(0, j);
        line.SetColor(Color::Clear(), j);
    }
}

// Runs from 0 at the head to 1 at the end, so point 1 of 5 gives 0.25. A line needs at least two
// points.
float ShareAlong(const StrandGroup& group, int pointIdx) {
    return static_cast<float>(pointIdx) / static_cast<float>(group.pointNum - 1);
}

} // namespace

// One of the three buffers must exist, since the ribbon's is used without a check. ClearUnit tests
// for that first.
StrandGroup& CorvelParticleEmitter::Strands() const {
    if (m_LineBuffer)
        return *m_LineBuffer;
    return m_PolylineBuffer ? *m_PolylineBuffer : *m_RibbonBuffer;
}

void CorvelParticleEmitter::CalcFuncMerge_NotRotation(ParticleUnit& unit) {
    WriteUnit(unit, unit.m_offset, {});
}

void CorvelParticleEmitter::CalcFuncMerge_Rotation(ParticleUnit& unit) {
    const ParticleUnit::Rotation& rotation = unit.m_RotationComponent;
    Vector3 displacement = unit.m_offset;
    // The offset turns with the particle, which so circles m_pos at that distance.
    if (rotation.m_rotAnchorOffset != Vector3())
        displacement += Quaternion::Euler(rotation.m_rot) * rotation.m_rotAnchorOffset;
    WriteUnit(unit, displacement, rotation.m_rot);
}

void CorvelParticleEmitter::WriteUnit(ParticleUnit& unit, Vector3 displacement, Vector3 rotation) {
    if (!unit.m_activeFlg)
        return ClearUnit(unit);
    Vector3 position = unit.m_pos + displacement;
    if (unit.m_particleType == eParticleType_Ribbon) {
        // The head of a ribbon is taken from the emitter's place, not from m_pos, which does not
        // move for this kind.
        AdvanceRibbon(unit, m_Matrix.Translation() + displacement);
        return WriteStrand(unit);
    }
    if (ParticleUnit::ParticleTypeParam::Strand* strand = unit.GetStrand()) {
        // The history is kept before the matrix is applied. WriteStrand transforms each point, so
        // a local line follows the emitter as a whole.
        PushHistory(strand->m_pPos, position, !unit.m_initializedFlg);
        return WriteStrand(unit);
    }

    if (unit.m_isLocal)
        position = m_Matrix.TransformPoint(position);
    const int slot = unit.m_Index;
    const ParticleUnit::ParticleTypeParam& shape = unit.m_particleTypeParam;
    float width = 0;
    if (unit.m_particleType == eParticleType_Point) {
        // Its size does not grow with life.
        PointBuffer& points = *m_PointBuffer;
        width = shape.m_point.m_size;
        points.positions[slot] = position;
        points.sizes[slot] = width;
        points.colors[slot] = unit.m_color;
    } else if (unit.m_particleType == eParticleType_Confetti) {
        ConfettiBuffer& confetti = *m_ConfettiBuffer;
        const Vector2 size = Vector2(shape.m_confetti.m_width, shape.m_confetti.m_height) * unit.m_scale;
        WriteQuad(confetti, unit, position, size);
        confetti.rots[slot] = rotation;
        width = size.x;
    } else {
        BillboardBuffer& billboards = *m_BillboardBuffer;
        const Vector2 size = Vector2(shape.m_billboard.m_width, shape.m_billboard.m_height) * unit.m_scale;
        WriteQuad(billboards, unit, position, size);
        // A billboard turns only about z, while confetti takes all three angles.
        billboards.rots[slot] = rotation.z;
        width = size.x;
    }
    unit.m_TailComponent.m_TopPos = position;
    unit.m_TailComponent.m_width = width;
}

void CorvelParticleEmitter::AdvanceRibbon(ParticleUnit& unit, Vector3 head) const {
    std::vector<Vector3>& points = unit.m_particleTypeParam.m_ribbon.m_pPos;
    std::vector<Vector3>& velocities = unit.m_particleTypeParam.m_ribbon.m_pVelocity;
    if (unit.m_initializedFlg) {
        // Going from the end to the front lets each point read its neighbour before that one is
        // overwritten. Each takes over the neighbour's velocity too, and so keeps drifting as it
        // was sent out.
        for (int k = Count(points) - 1; k >= 1; --k) {
            velocities[k] = velocities[k - 1];
            points[k] = points[k - 1] + velocities[k] * m_Time;
        }
    } else {
        std::ranges::fill(points, head);
        std::ranges::fill(velocities, Vector3());
    }
    // Once the emitter is inactive the head gets no new place or velocity, while the points behind
    // it still move on.
    if (m_isActive) {
        points[0] = head;
        velocities[0] = unit.m_velocity;
    }
}

void CorvelParticleEmitter::WriteStrand(ParticleUnit& unit) {
    StrandGroup& group = Strands();
    StrandGroup::Line& line = group.GetLine(unit.m_Index);
    const std::vector<Vector3>& history = unit.GetStrand()->m_pPos;
    const Rect& uv = unit.m_uvRect;
    const bool isHairline = unit.m_particleType == eParticleType_Line;
    // Tells how many drawn points one history entry covers. With 20 points and 5 entries it is 4,
    // so point 8 shows once m_aliveCount is above 8 / 4 + 2 = 4.
    const float pointsPerUpdate =
        std::max(static_cast<float>(group.pointNum) / static_cast<float>(history.size()), 1.0f);
    for (int j = 0; j < group.pointNum; ++j) {
        const float along = ShareAlong(group, j);
        // The whole part picks the segment and the rest the progress in it: with 9 points over 5
        // entries, point 3 has an age of 1.5, halfway between entries 1 and 2.
        const float age = along * static_cast<float>(history.size() - 1);
        const Vector3 point = group.pointNum == Count(history)
                                  ? history[j]
                                  : PointOnSpline(history, TruncToInt(age), age - std::trunc(age));
        line.SetPosition(unit.m_isLocal ? m_Matrix.TransformPoint(point) : point, j);
        if (isHairline) {
            line.SetUV({uv.x, uv.y + uv.height * along}, j);
            line.SetWidth(1, j);
        } else {
            line.SetUV({uv.x + uv.width * along, uv.y}, uv.height, j);
            const ParticleUnit::ParticleTypeParam::PolyLine& strip = unit.GetStrip();
            line.SetWidth(Lerp(strip.m_topWidth, strip.m_endWidth, along) * unit.m_scale, j);
        }
        if (static_cast<float>(j) / pointsPerUpdate + REVEAL_DELAY < static_cast<float>(unit.m_aliveCount))
            line.SetColor(unit.m_color, j);
    }
    // Read back from the line, this is the position after the matrix, which is what the tail has
    // to follow.
    unit.m_TailComponent.m_TopPos = line.GetPosition(0);
    // The line itself holds a width of 1 for this kind, so the tail needs the particle's own.
    unit.m_TailComponent.m_width = isHairline ? unit.m_particleTypeParam.m_line.m_width : line.GetWidth(0);
}

void CorvelParticleEmitter::CalcFuncMerge_Tail(ParticleUnit& unit) {
    if (!unit.m_activeFlg)
        return ClearTail(unit);
    ParticleUnit::Tail& tail = unit.m_TailComponent;
    StrandGroup::Line& line = m_TailBuffer->GetLine(unit.m_Index);
    const Rect& uv = tail.m_tailUVRect;
    // These are drawn positions, so the tail marks where the particle has been even when the
    // particle is local.
    PushHistory(tail.m_pTailPos, tail.m_TopPos, !unit.m_initializedFlg);
    for (int j = 0; j < Count(tail.m_pTailPos); ++j) {
        line.SetPosition(tail.m_pTailPos[j], j);
        line.SetUV({uv.x, uv.y + uv.height * ShareAlong(*m_TailBuffer, j)}, uv.width, j);
        line.SetWidth(tail.m_width * TAIL_WIDTH_SHARE, j);
        if (j + REVEAL_DELAY < unit.m_aliveCount)
            line.SetColor(unit.m_color, j);
    }
}

void CorvelParticleEmitter::ClearUnit(const ParticleUnit& unit) {
    // Covers what the three groups have in common. The rotations differ in type, a vector for
    // confetti and a number for billboards, and are reset apart.
    const auto clearSlot = [slot = unit.m_Index](auto& group) {
        group.positions[slot] = {};
        group.sizes[slot] = {};
        group.colors[slot] = Color::Clear();
    };
    if (m_LineBuffer || m_PolylineBuffer || m_RibbonBuffer) {
        ClearLine(Strands(), unit.m_Index);
    } else if (m_PointBuffer) {
        clearSlot(*m_PointBuffer);
    } else if (m_ConfettiBuffer) {
        clearSlot(*m_ConfettiBuffer);
        m_ConfettiBuffer->rots[unit.m_Index] = {};
    } else if (m_BillboardBuffer) {
        clearSlot(*m_BillboardBuffer);
        m_BillboardBuffer->rots[unit.m_Index] = 0;
    }
}

void CorvelParticleEmitter::ClearTail(const ParticleUnit& unit) {
    if (m_TailBuffer)
        ClearLine(*m_TailBuffer, unit.m_Index);
}
