/*
 * Gives a particle its values at birth and works out its motion, colour, texture block and age in
 * each frame. The rule's flags decide which steps go into two lists: one is run at birth, the
 * other holds a frame's steps in the order in which they depend on each other. Steps hand their
 * results on through the ParticleUnit: forces change the velocity, the velocity moves the
 * position, and the age drives growth, fade and curve colour. The age is renewed late in the list,
 * so earlier steps still see that of the previous update. m_Time and m_FrameRate must be set
 * before the list runs.
 */
#include "engine/effects/CorvelParticleEmitter.h"

#include "engine/core/Helper.h"
#include "engine/core/MathFunc.h"
#include "engine/effects/ParticleRule.h"

namespace {

/// The share of a life that a fade takes.
constexpr float FADE_SPAN = 0.2f;
// Three spans of this length end at 0.99 of a life, so CalcFunc_Move_PathMove has to clamp the
// progress in what is left.
constexpr float PATH_SEGMENT = 0.33f;
/// How far from the plane a bounce leaves a particle, at least.
constexpr float BOUNCE_CLEARANCE = 0.001f;

float Square(float value) {
    return value * value;
}

Vector3 RandomVector(const RangePareFloat& range) {
    return {range.Random(), range.Random(), range.Random()};
}

// An empty set gives 0 instead of a division by zero, so a caller that indexes with the result
// must still check it.
int RandomIndex(int count) {
    return count > 0 ? Helper::GetIRandom() % count : 0;
}

/// One draw serves both ranges.
Vector2 RandomPair(const RangePareFloat& first, const RangePareFloat& second) {
    // Sharing the draw keeps the two values in step: ranges of 1 to 3 and 2 to 6 with t = 0.5 give
    // 2 and 4, never a small first with a large second.
    const float t = Helper::GetFRandom();
    return {first.Lerp(t), second.Lerp(t)};
}

// Blocks run from left to right, then on to the next row at a lower y, and from below zero back to
// the top row. With a width and height of 0.25, a block at x = 1, y = 0.75 goes to x = 0, y = 0.5.
void WrapBlock(Rect& block, const Rect& top) {
    if (block.x + block.width <= 1)
        return;
    block.x = 0;
    block.y -= block.height;
    if (block.y < 0)
        block.y = top.y;
}

// Each round wraps before it steps, so the last step may still end past the edge and needs the
// wrap after the loop. With a top block at (0, 0.75) and sides of 0.25, index 4 reaches x = 1 and
// is wrapped to (0, 0.5); index 5 gives (0.25, 0.5).
Rect BlockAt(const Rect& top, int index) {
    Rect block = top;
    for (int i = 0; i < index; ++i) {
        WrapBlock(block, top);
        block.x += block.width;
    }
    if (index > 0)
        WrapBlock(block, top);
    return block;
}

/// A whole that is nothing is used up at once.
float ShareOf(float part, float whole) {
    return whole > 0 ? part / whole : 1;
}

/// What is kept over that many fixed steps. A frame is usually exactly one.
float PerFixedSteps(float share, float fixedSteps) {
    // The power makes drag independent of the frame's length: a share of 0.9 over two steps keeps
    // 0.81, as two single steps would.
    return fixedSteps == 1 ? share : std::pow(share, fixedSteps);
}

// Time and frame lives add to the rate so far, while distance and height lives are measured afresh
// from the birth position and can therefore go down again.
float LifeRate(const ParticleUnit& unit, float seconds, float fixedSteps) {
    const auto [limit, upperLimit] = unit.m_lifeSpanParam;
    switch (unit.m_lifeSpanType) {
    case eParticleLifeSpanType_Distance: return ShareOf(Distance(unit.m_pos, unit.m_birthPos), limit);
    case eParticleLifeSpanType_AnimFrame: return unit.m_lifeSpanRate + ShareOf(fixedSteps, limit);
    // Rising is measured against the upper limit and falling against the lower one. Born at y = 2
    // with limits 0 and 6, a rise of 1 gives 0.25 and a fall of 1 gives 0.5. A birth at or beyond
    // the limit it moves towards gives 1, which ends the life.
    case eParticleLifeSpanType_HeightRange: {
        const float rise = unit.m_pos.y - unit.m_birthPos.y;
        return ShareOf(std::abs(rise), rise >= 0 ? upperLimit - unit.m_birthPos.y : unit.m_birthPos.y - limit);
    }
    default: return unit.m_lifeSpanRate + ShareOf(seconds, limit);
    }
}

/// A fade-out holds what it had reached while a life that runs back (by distance or height) is short of its fade.
float FadeAt(eParticleLifeSpanAlpha fade, float t, float current) {
    // Both fades are quadratic and take a fifth of the life: at t = 0.1 a fade-in has reached 1 -
    // 0.5 * 0.5 = 0.75, and at t = 0.9 a fade-out is down to the same 0.75.
    const bool both = fade == eParticleLifeSpanAlpha_FadeInOut;
    if (t < FADE_SPAN && (both || fade == eParticleLifeSpanAlpha_FadeIn))
        return 1 - Square(1 - t / FADE_SPAN);
    if (t >= 1 - FADE_SPAN && (both || fade == eParticleLifeSpanAlpha_FadeOut))
        return 1 - Square((t - (1 - FADE_SPAN)) / FADE_SPAN);
    return fade == eParticleLifeSpanAlpha_FadeOut ? current : 1;
}

void Bounce(ParticleUnit& unit, float oldY, const CollisionTypeParam::Height& plane) {
    const float height = plane.m_height;
    const float beyond = height - unit.m_pos.y;
    // A particle that starts exactly on the plane counts as crossing it whichever way it moves.
    // Hence the clearance: were it put back on the plane itself, its next move away would be taken
    // for another crossing.
    if (oldY >= height && beyond > 0) {
        // The overshoot is mirrored: with the plane at 0, a particle that got to -0.3 is put at
        // 0.3.
        unit.m_pos.y = height + std::max(beyond, BOUNCE_CLEARANCE);
    } else if (oldY <= height && beyond < 0) {
        unit.m_pos.y = height + std::min(beyond, -BOUNCE_CLEARANCE);
    } else {
        return;
    }
    unit.m_velocity = unit.m_velocity *
                      Vector3(plane.m_frictionCoefficient, -plane.m_reflectionCoefficient, plane.m_frictionCoefficient);
}

} // namespace

// The flags are read only here, so a changed flag has no effect on the steps until the lists are
// built again.
void CorvelParticleEmitter::BuildFuncLists() {
    const ParticleRule& rule = *m_Rule;
    const auto chosen = [](std::initializer_list<std::pair<bool, CalcFuncList::value_type>> steps) {
        CalcFuncList list;
        for (const auto& [isOn, step] : steps) {
            if (isOn)
                list.push_back(step);
        }
        return list;
    };
    m_AttachFuncList = chosen({
        {rule.m_UsingAccelerationFlg, &Self::AttachFunc_Move_Acceleration},
        {rule.m_UsingRotationFlg, &Self::AttachFunc_Move_Rotation},
        {rule.m_UsingTailFlg, &Self::AttachFunc_Move_Tail},
        {rule.m_UsingPathMoveFlg, &Self::AttachFunc_Move_PathMove},
        {rule.m_UsingColorCurveFlg, &Self::AttachFunc_ColorAnim_ColorCurve},
        {rule.m_UsingBlinkFlg, &Self::AttachFunc_ColorAnim_Blink},
        {rule.m_UsingUVAnimationFlg, &Self::AttachFunc_UVAnim_UVAnimation},
        {!rule.m_UsingUVAnimationFlg, &Self::AttachFunc_UVAnim},
    });
    // The order matters. Velocity changes come before CalcFuncMerge, which moves by them; blink
    // scales the alpha that a colour step has just set; the writers come after the life span and
    // the move, because they read m_activeFlg and the final position. The tail comes last, as it
    // follows what the writer drew.
    m_CalcFuncList = chosen({
        {rule.m_UsingAccelerationFlg, &Self::CalcFunc_Move_Acceleration},
        {rule.m_UsingRotationFlg, &Self::CalcFunc_Move_Rotation},
        {rule.m_UsingPathMoveFlg, &Self::CalcFunc_Move_PathMove},
        {true, &Self::CalcFunc_Move},
        {rule.m_UsingColorCurveFlg, &Self::CalcFunc_ColorAnim_ColorCurve},
        {!rule.m_UsingColorCurveFlg, &Self::CalcFunc_ColorAnim_NotColorCurve},
        {rule.m_UsingBlinkFlg, &Self::CalcFunc_ColorAnim_Blink},
        {rule.m_UsingUVAnimationFlg, &Self::CalcFunc_UVAnim_UVAnimation},
        {true, &Self::CalcFunc_LifeSpan},
        {true, &Self::CalcFuncMerge},
        {rule.m_UsingRotationFlg, &Self::CalcFuncMerge_Rotation},
        {!rule.m_UsingRotationFlg, &Self::CalcFuncMerge_NotRotation},
        {rule.m_UsingTailFlg, &Self::CalcFuncMerge_Tail},
    });
}

// At birth

void CorvelParticleEmitter::AttachFunc(ParticleUnit& unit) {
    // The unit's m_pos must be set before this, since the history of a strand starts from it.
    // Lengths are scaled by the node's world scale as it is at birth.
    const ParticleRule& rule = *m_Rule;
    const ParticleTypeParam& shape = rule.m_particleTypeParam;
    const float scale = WorldScale();
    unit.m_lifeScaleMax = rule.m_lifeScaleRange.Random();
    unit.m_gravityForce = rule.m_gravityDir * rule.m_gravityForceRange.Random().m_Value * scale;
    unit.m_gravityForce.x = -unit.m_gravityForce.x;

    ParticleUnit::ParticleTypeParam& own = unit.m_particleTypeParam;
    const auto widths = [&](const ParticleTypeParam::PolyLine& strip, ParticleUnit::ParticleTypeParam::PolyLine& to) {
        const Vector2 drawn = RandomPair(strip.m_topWidthRange, strip.m_endWidthRange) * scale;
        to.m_topWidth = drawn.x;
        to.m_endWidth = drawn.y;
    };
    const auto sides = [&](const ParticleTypeParam::Confetti& quad, ParticleUnit::ParticleTypeParam::Billboard& to) {
        const Vector2 drawn = RandomPair(quad.m_widthRange, quad.m_heightRange) * scale;
        to.m_width = drawn.x;
        to.m_height = drawn.y;
    };
    // The default must stay in line with WriteUnit, which also treats a kind it does not name as a
    // billboard.
    switch (unit.m_particleType) {
    case eParticleType_Point: own.m_point.m_size = shape.m_point.m_sizeRange.Random().m_Value * scale; break;
    case eParticleType_Line: own.m_line.m_width = shape.m_line.m_width * scale; break;
    case eParticleType_PolyLine: widths(shape.m_polyLine, own.m_polyLine); break;
    case eParticleType_Ribbon: widths(shape.m_ribbon, own.m_ribbon); break;
    case eParticleType_Confetti: sides(shape.m_confetti, own.m_confetti); break;
    default: sides(shape.m_billboard, own.m_billboard);
    }
    if (ParticleUnit::ParticleTypeParam::Strand* strand = unit.GetStrand())
        std::ranges::fill(strand->m_pPos, unit.m_pos);
    // Units are used again, so velocities from an earlier life must not carry over.
    std::ranges::fill(own.m_ribbon.m_pVelocity, Vector3());

    for (const auto step : m_AttachFuncList)
        (this->*step)(unit);
}

void CorvelParticleEmitter::AttachFunc_Move_Acceleration(ParticleUnit& unit) {
    const AccelerationComponent& ranges = m_Rule->m_AccelerationComponent;
    // Only the acceleration is a length and takes the scale; the drag is the share of velocity
    // kept in a fixed step.
    unit.m_AccelerationComponent = {ranges.m_accelerationRange.Random() * WorldScale(),
                                    ranges.m_dragForceRange.Random()};
}

void CorvelParticleEmitter::AttachFunc_Move_Rotation(ParticleUnit& unit) {
    const RotationComponent& ranges = m_Rule->m_RotationComponent;
    ParticleUnit::Rotation& rotation = unit.m_RotationComponent;
    rotation.m_rot = RandomVector(ranges.m_rotRange);
    rotation.m_rotAnchorOffset = RandomVector(ranges.m_rotAnchorOffsetRange) * WorldScale();
    // A second draw for each axis shortens the offset, so 2 with a draw of 0.25 becomes 0.5. The
    // offsets thus fill the space towards the centre.
    rotation.m_rotAnchorOffset = rotation.m_rotAnchorOffset * RandomVector({0.0f, 1.0f});
    rotation.m_rotVelocity = RandomVector(ranges.m_rotSpeedRange);
    rotation.m_rotAcceleration = RandomVector(ranges.m_rotAccelerationRange);
    rotation.m_rotDragForce = ranges.m_rotDragForceRange.Random();
}

void CorvelParticleEmitter::AttachFunc_Move_Tail(ParticleUnit& unit) {
    unit.m_TailComponent.m_tailUVRect = m_Rule->m_TailComponent.m_tailUVRect;
}

void CorvelParticleEmitter::AttachFunc_Move_PathMove(ParticleUnit& unit) {
    const Vector3 scale = GetNode()->WorldScale();
    // Each control point has a radius range of its own, so m_FocusRadiusRange needs an entry for
    // every point of m_offsetPos.
    for (int k = 0; k < Count(unit.m_offsetPos); ++k) {
        const Vector3 direction = RandomParticleDirection();
        unit.m_offsetPos[k] = direction * m_Rule->m_PathMoveComponent.m_FocusRadiusRange[k].Random().m_Value * scale;
    }
}

void CorvelParticleEmitter::AttachFunc_ColorAnim_ColorCurve(ParticleUnit& unit) {
    unit.m_colorCurveIndex = RandomIndex(Count(m_Rule->m_ColorCurveComponent.m_pColorCurveArray));
}

void CorvelParticleEmitter::AttachFunc_ColorAnim_Blink(ParticleUnit& unit) {
    // The random starting phase keeps particles born together from blinking in unison.
    unit.m_BlinkComponent = {Helper::GetFRandom(), m_Rule->m_BlinkComponent.m_blinkSpanSecRange.Random()};
}

void CorvelParticleEmitter::AttachFunc_UVAnim(ParticleUnit& unit) {
    unit.m_uvRect = BlockAt(m_Rule->m_uvRect_TopBlock, RandomIndex(m_Rule->m_uvBlockNum));
}

void CorvelParticleEmitter::AttachFunc_UVAnim_UVAnimation(ParticleUnit& unit) {
    const UVAnimationComponent& settings = m_Rule->m_UVAnimationComponent;
    ParticleUnit::UVAnimation& animation = unit.m_UVAnimationComponent;
    animation.m_nowBlock = settings.m_randomStartBlockFlg ? RandomIndex(m_Rule->m_uvBlockNum) : 0;
    animation.m_switchSec = animation.m_switchSecWork = settings.m_switchBlockSecRange.Random();
    unit.m_uvRect = BlockAt(m_Rule->m_uvRect_TopBlock, animation.m_nowBlock);
}

// In each frame

void CorvelParticleEmitter::CalcFunc_Move_Acceleration(ParticleUnit& unit) {
    // Acceleration works along the direction of travel, and a particle at rest has none. Gravity
    // can still set it going in CalcFunc_Move.
    if (unit.m_velocity == Vector3())
        return;
    const auto [acceleration, drag] = unit.m_AccelerationComponent;
    // Both tests only spare the work of a step that changes nothing.
    if (acceleration != 0)
        unit.m_velocity += unit.m_velocity.Normalized() * acceleration * m_Time;
    if (drag != 1)
        unit.m_velocity *= PerFixedSteps(drag, m_FrameRate);
}

void CorvelParticleEmitter::CalcFunc_Move_Rotation(ParticleUnit& unit) {
    ParticleUnit::Rotation& rotation = unit.m_RotationComponent;
    // A particle without spin stays so, whatever its acceleration, because that works along the
    // spin it already has.
    if (rotation.m_rotVelocity == Vector3())
        return;
    rotation.m_rot += rotation.m_rotVelocity * m_Time;
    // The product goes axis by axis: an axis that does not turn gets nothing, and a positive
    // acceleration speeds up a turn in either direction.
    if (rotation.m_rotAcceleration != Vector3())
        rotation.m_rotVelocity += rotation.m_rotAcceleration * m_Time * rotation.m_rotVelocity.Normalized();
    if (rotation.m_rotDragForce < 1)
        rotation.m_rotVelocity *= PerFixedSteps(rotation.m_rotDragForce, m_FrameRate);
}

void CorvelParticleEmitter::CalcFunc_Move_PathMove(ParticleUnit& unit) {
    // At t = 0.5 this is segment 1 with a progress of 0.17 / 0.33, about 0.52. The offset is set
    // anew and not added up, and the writers put it on top of m_pos.
    const float t = unit.m_lifeSpanRate;
    const int segment = t < PATH_SEGMENT ? 0 : t < 2 * PATH_SEGMENT ? 1 : 2;
    const float progress = (t - static_cast<float>(segment) * PATH_SEGMENT) / PATH_SEGMENT;
    unit.m_offset = PointOnSpline(unit.m_offsetPos, segment, Clamp01(progress));
}

void CorvelParticleEmitter::CalcFunc_Move(ParticleUnit& unit) {
    // Halfway through life, with a final scale of 3, the accelerating curve gives 1.5, the linear
    // one 2 and the slowing one 2.5.
    float growth = unit.m_lifeSpanRate;
    if (m_Rule->m_LifeScaleType == eParticleLifeScaleType_CurveAcceleration) {
        growth = Square(growth);
    } else if (m_Rule->m_LifeScaleType == eParticleLifeScaleType_CurveSlowdonw) {
        growth = 1 - Square(1 - growth);
    }
    unit.m_scale = Lerp(1, unit.m_lifeScaleMax, growth);
    unit.m_velocity += unit.m_gravityForce * m_Time;
}

void CorvelParticleEmitter::CalcFunc_ColorAnim_NotColorCurve(ParticleUnit& unit) {
    // Starting from white in each frame keeps the factors of the curve and the blink from piling
    // up over time.
    unit.m_color = Color::White().WithAlpha(unit.m_lifeSpanFadeAlphaRate * m_Rule->m_AlphaScale);
}

void CorvelParticleEmitter::CalcFunc_ColorAnim_ColorCurve(ParticleUnit& unit) {
    CalcFunc_ColorAnim_NotColorCurve(unit);
    const std::vector<RangeValueColor>& curves = m_Rule->m_ColorCurveComponent.m_pColorCurveArray;
    // Without a curve at that index, as with an empty list, the particle stays white with its
    // fade.
    if (HasIndex(curves, unit.m_colorCurveIndex))
        unit.m_color = unit.m_color * curves[unit.m_colorCurveIndex].Lerp(unit.m_lifeSpanRate).m_Value;
}

void CorvelParticleEmitter::CalcFunc_ColorAnim_Blink(ParticleUnit& unit) {
    auto& [rate, span] = unit.m_BlinkComponent;
    if (span == 0)
        return;
    // The rate runs from 0 to 2 and is folded back at 1, so a full blink takes two spans. The
    // fourth power keeps the particle bright for most of it: the factor is 0.94 at 0.5 and at 1.5,
    // and 0 at 1.
    rate = Repeat(rate + m_Time / span, 2);
    unit.m_color.a *= 1 - Square(Square(rate > 1 ? 2 - rate : rate));
}

void CorvelParticleEmitter::CalcFunc_UVAnim_UVAnimation(ParticleUnit& unit) {
    ParticleUnit::UVAnimation& animation = unit.m_UVAnimationComponent;
    animation.m_switchSecWork -= m_Time;
    // One update moves on by one block at most, however long the frame was.
    if (animation.m_switchSecWork > 0)
        return;
    animation.m_switchSecWork = animation.m_switchSec;
    animation.m_nowBlock = m_Rule->m_uvBlockNum > 0 ? (animation.m_nowBlock + 1) % m_Rule->m_uvBlockNum : 0;
    // It runs on through the whole sheet, whatever the count says.
    unit.m_uvRect.x += unit.m_uvRect.width;
    WrapBlock(unit.m_uvRect, m_Rule->m_uvRect_TopBlock);
}

void CorvelParticleEmitter::CalcFunc_LifeSpan(ParticleUnit& unit) {
    // The first update does not age the particle. The writers later in the list read the same flag
    // to start their histories, so it must not be set before they have run.
    if (!unit.m_initializedFlg)
        return;
    unit.m_lifeSpanRate = Clamp01(LifeRate(unit, m_Time, m_FrameRate));
    unit.m_lifeSpanFadeAlphaRate = FadeAt(m_Rule->m_lifeSpanAlpha, unit.m_lifeSpanRate, unit.m_lifeSpanFadeAlphaRate);
    unit.m_activeFlg = unit.m_lifeSpanRate < 1;
}

void CorvelParticleEmitter::CalcFuncMerge(ParticleUnit& unit) {
    // For a ribbon the height does not change here, so Bounce finds no crossing and leaves it
    // alone.
    const float oldY = unit.m_pos.y;
    // A ribbon moves point by point.
    if (unit.m_particleType != eParticleType_Ribbon)
        unit.m_pos += unit.m_velocity * m_Time;
    if (m_Rule->m_collisionType == eParticleCollisionType_Height)
        Bounce(unit, oldY, m_Rule->m_collisionParam.m_height);
}

Vector3 CorvelParticleEmitter::PointOnSpline(std::span<const Vector3> points, int segment, float progress) {
    // The four points run from the one before the segment to the second after it, with the ends
    // repeated: of four points, segment 0 uses 0, 0, 1, 2 and segment 2 uses 1, 2, 3, 3. `points`
    // must not be empty.
    for (int k = 0; k < Count(m_WorkPaths); ++k)
        m_WorkPaths[k] = points[Clamp(segment - 1 + k, 0, Count(points) - 1)];
    return MathFunc::CatmullRom(m_WorkPaths, progress);
}
