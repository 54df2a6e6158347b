/*
 * Lists the fields and enumerators of a particle rule by name, and draws the place and direction
 * of a particle's birth. CalcEmitionTransform reads only the settings of the shape that it is
 * given and hands the longer cases to the helpers above it. Nothing is remembered between calls,
 * so each one is a new draw. GetStrand picks the settings that belong to the rule's particle type.
 */
#include "engine/effects/ParticleRule.h"

#include "engine/core/Helper.h"
#include "engine/effects/CorvelParticleEmitter.h"

FIELDS(ParticleTypeParam::Confetti, m_widthRange, m_heightRange);
// A record with a base lists only what it adds: the width and height ranges stand in the list of
// Confetti.
FIELDS(ParticleTypeParam::Billboard, m_RotateType);
FIELDS(ParticleTypeParam::Point, m_sizeRange);
FIELDS(ParticleTypeParam::Strand, m_jointNum, m_HistoryPointNum);
FIELDS(ParticleTypeParam::Line, m_width);
FIELDS(ParticleTypeParam::PolyLine, m_topWidthRange, m_endWidthRange);
FIELDS(ParticleTypeParam::Ribbon);
FIELDS(ParticleTypeParam, m_billboard, m_point, m_line, m_polyLine, m_confetti, m_ribbon);
FIELDS(EmitionParam::Point, m_angleRange);
FIELDS(EmitionParam::PlaneQuad, m_widthRange, m_heightRange);
FIELDS(EmitionParam::Box, m_depthRange);
FIELDS(EmitionParam::PlaneCircle, m_radiusRange);
FIELDS(EmitionParam::Sphere, m_angleRange, m_radiusRange);
FIELDS(EmitionParam::Torus, m_angleRange, m_bigRadiusRange, m_smallRadiusRange);
FIELDS(EmitionParam::Cylinder, m_RadiusRange, m_HeightRange);
FIELDS(EmitionParam, m_point, m_box, m_planeQuad, m_planeCircle, m_sphere, m_torus, m_cylinder);
FIELDS(LifeSpanParam::Time, m_lifeSpanSecRange);
FIELDS(LifeSpanParam::Distance, m_lifeSpanDistanceMaxRange);
FIELDS(LifeSpanParam::Height, m_lifeSpanHeightRange);
FIELDS(LifeSpanParam, m_Time, m_Distance, m_Height);
FIELDS(CollisionTypeParam::Height, m_height, m_reflectionCoefficient, m_frictionCoefficient, m_isLocalHeight);
FIELDS(CollisionTypeParam::Collision, m_reflectionCoefficient);
FIELDS(CollisionTypeParam, m_height, m_collision);
FIELDS(AccelerationComponent, m_accelerationRange, m_dragForceRange);
FIELDS(RotationComponent, m_rotSpeedRange, m_rotAccelerationRange, m_rotDragForceRange, m_rotAnchorOffsetRange,
       m_rotRange);
FIELDS(UVAnimationComponent, m_uvAnimeType, m_switchBlockSecRange, m_randomStartBlockFlg);
FIELDS(ColorCurveComponent, m_pColorCurveArray, m_colorCurveNum);
FIELDS(ParticleColorCurve, m_Color);
FIELDS(TailComponent, m_tailUVRect, m_tailJointNum);
FIELDS(BlinkComponent, m_blinkSpanSecRange);
FIELDS(PathMoveComponent, m_startFocusRadiusRange, m_endFocusRadiusRange, m_FocusRadiusRange);
FIELDS(ParticleRule, m_particleNum, m_particleTypeParam, m_particleType, m_emitionParam, m_emitionType,
       m_uvRect_TopBlock, m_uvBlockNum, m_LifeScaleType, m_lifeScaleRange, m_speedRange, m_gravityDir,
       m_gravityForceRange, m_lifeSpanType, m_lifeSpanAlpha, m_LifeSpanParam, m_collisionType, m_collisionParam,
       m_incidentNumberPerSec, m_incidentRandomLevel, m_HDR_Factor, m_AlphaScale, m_frameSpeedScale, m_usingLight,
       m_isLocalTrans, m_isRandomEmitDir, m_UsingAccelerationFlg, m_AccelerationComponent, m_UsingRotationFlg,
       m_RotationComponent, m_UsingUVAnimationFlg, m_UVAnimationComponent, m_UsingColorCurveFlg, m_ColorCurveComponent,
       m_UsingTailFlg, m_TailComponent, m_UsingBlinkFlg, m_BlinkComponent, m_UsingPathMoveFlg, m_PathMoveComponent);

// eParticleType_Invalid is left out, so the list holds only the kinds that can be drawn.
ENUM(eParticleType, eParticleType_Billboard, eParticleType_Point, eParticleType_Line, eParticleType_PolyLine,
     eParticleType_Confetti, eParticleType_Ribbon);
ENUM(eParticleEmitionType, eParticleEmitionType_Point, eParticleEmitionType_Box, eParticleEmitionType_PlaneQuad,
     eParticleEmitionType_PlaneCircle, eParticleEmitionType_Sphere, eParticleEmitionType_Torus,
     eParticleEmitionType_MeshVertex, eParticleEmitionType_Cylinder);
ENUM(eParticleLifeSpanType, eParticleLifeSpanType_Time, eParticleLifeSpanType_Distance,
     eParticleLifeSpanType_HeightRange, eParticleLifeSpanType_AnimFrame);
ENUM(eParticleLifeScaleType, eParticleLifeScaleType_Linear, eParticleLifeScaleType_CurveAcceleration,
     eParticleLifeScaleType_CurveSlowdonw);
ENUM(eParticleLifeSpanAlpha, eParticleLifeSpanAlpha_None, eParticleLifeSpanAlpha_FadeInOut,
     eParticleLifeSpanAlpha_FadeIn, eParticleLifeSpanAlpha_FadeOut);
ENUM(eParticleCollisionType, eParticleCollisionType_None, eParticleCollisionType_Height,
     eParticleCollisionType_Collision);
ENUM(eParticleTextureAnim, eParticleTextureAnim_None, eParticleTextureAnim_Step);
ENUM(eParticleEmitDirection, eParticleEmitDirection_ShapeAlong, eParticleEmitDirection_Random);

namespace {

/// (sine, cosine) of a random angle.
Vector2 RandomTurn() {
    // Both values come from one angle, so that the pair lies on the unit circle; two separate
    // draws would not.
    const float angle = CorvelParticleEmitter::GetRandomRadian();
    return {std::sin(angle), std::cos(angle)};
}

bool RandomBit() {
    return Helper::GetIRandom() % 2 == 1;
}

/// Anywhere across the largest size of the range.
float RandomAcross(const RangePareFloat& size) {
    // Centred on the origin: a largest size of 4 gives -2 to 2. The minimum plays no part.
    const float half = size.ValueMax() / 2.0f;
    return Helper::GetFRandom(-half, half);
}

/// More often near the maximum, where there is more room.
float RandomRadius(const RangePareFloat& radius) {
    // The square pushes the result outwards: a draw of 0.5 gives 1 - 0.25, three quarters of the
    // way from the minimum to the maximum.
    const float u = Helper::GetFRandom();
    return radius.Lerp(1 - u * u);
}

Vector3 ConeDirection(const RangePareFloat& angleRange) {
    // The turn chooses the side around the z axis, the angle how far to lean away from it. An
    // angle of 0 gives (0, 0, 1) whatever the turn, 90 lies in the xy plane, and 180 points to -z.
    // The squares add up to one, so the result needs no normalizing.
    const Vector2 turn = RandomTurn();
    const float angle = angleRange.Random() * DEG_TO_RAD;
    return {-std::sin(angle) * turn.x, std::sin(angle) * turn.y, std::cos(angle)};
}

Ray BornOnBox(const EmitionParam::Box& box) {
    const std::array sizes = {box.m_widthRange, box.m_heightRange, box.m_depthRange};
    // Faces 0 and 1 are +z and -z, 2 and 3 are +y and -y, 4 and 5 are +x and -x. Face 3, for
    // example, gives axis 2 - 1 = 1 and an odd remainder, so -y. The choice ignores the area of
    // the faces, so a small face gets as many births as a large one.
    const int face = Helper::GetIRandom() % 6;
    const int faceAxis = 2 - face / 2;
    Ray birth;
    birth.direction[faceAxis] = face % 2 == 0 ? 1 : -1;
    for (int axis = 0; axis < 3; ++axis) {
        // Only the axis of the face uses the minimum size: a range of 2 to 4 puts the birth 1 to 2
        // from the centre, on the side of the direction. The other two axes spread over the full
        // largest size.
        const float faceDistance = axis == faceAxis ? sizes[axis].Random().m_Value / 2 : 0;
        birth.origin[axis] = axis == faceAxis ? birth.direction[axis] * faceDistance : RandomAcross(sizes[axis]);
    }
    return birth;
}

Ray BornOnQuad(const EmitionParam::PlaneQuad& quad) {
    const std::array sizes = {quad.m_widthRange, quad.m_heightRange};
    // One axis, 0 for x or 1 for y, takes a distance between the inner and the outer edge, and the
    // other spreads over its whole size. With a width of 2 to 4 and axis 0, x lies 1 to 2 from the
    // centre, on a side that the second random bit chooses.
    const int edgeAxis = RandomBit() ? 1 : 0;
    Ray birth{{}, Vector3::Forward()};
    birth.origin[1 - edgeAxis] = RandomAcross(sizes[1 - edgeAxis]);
    birth.origin[edgeAxis] = sizes[edgeAxis].Random() / 2.0f;
    birth.origin[edgeAxis] *= RandomBit() ? 1 : -1;
    return birth;
}

Ray BornOnTorus(const EmitionParam::Torus& torus) {
    // The ring lies in the xy plane and starts at +x; a drawn 90 becomes half a turn, which is -x.
    const float angle = torus.m_angleRange.Random() * (2 * DEG_TO_RAD);
    const Vector3 outward(std::cos(angle), std::sin(angle), 0);
    const Vector2 turn = RandomTurn();
    // The tube's cross-section is spanned by the outward direction and z, so this offset circles
    // the core of the ring at the small radius.
    const Vector3 offCore =
        (outward * turn.y + Vector3::Forward() * turn.x) * torus.m_smallRadiusRange.Random().m_Value;
    const Vector3 position = outward * torus.m_bigRadiusRange + offCore;
    // A small radius of 0 leaves no offset to normalize. The direction then points from the core
    // back to the ring's centre and is as long as the big radius.
    return {position, offCore == Vector3() ? -position : offCore.Normalized()};
}

} // namespace

Ray EmitionParam::CalcEmitionTransform(eParticleEmitionType shape) const {
    switch (shape) {
    case eParticleEmitionType_Point: return {{}, ConeDirection(m_point.m_angleRange)};
    case eParticleEmitionType_Box: return BornOnBox(m_box);
    case eParticleEmitionType_PlaneQuad: return BornOnQuad(m_planeQuad);
    case eParticleEmitionType_Torus: return BornOnTorus(m_torus);
    case eParticleEmitionType_PlaneCircle: {
        const Vector2 turn = RandomTurn();
        // The radius comes straight from the range, not through RandomRadius, so births are not
        // pushed towards the rim as they are for the sphere and the cylinder.
        return {Vector3(-turn.x, turn.y, 0) * m_planeCircle.m_radiusRange.Random().m_Value, Vector3::Forward()};
    }
    case eParticleEmitionType_Sphere: {
        // One direction serves as both place and normal, so particles leave straight away from the
        // centre. Angles from 0 to 180 cover the whole sphere, smaller ranges a cap or a band.
        const Vector3 direction = ConeDirection(m_sphere.m_angleRange);
        return {direction * RandomRadius(m_sphere.m_radiusRange), direction};
    }
    case eParticleEmitionType_Cylinder: {
        const Vector2 turn = RandomTurn();
        // The cylinder stands along y. The direction is level, so the radius moves only x and z,
        // and the height is written in afterwards without tilting the direction.
        const Vector3 direction(turn.x, 0, turn.y);
        Vector3 position = direction * RandomRadius(m_cylinder.m_RadiusRange);
        position.y = m_cylinder.m_HeightRange.Random();
        return {position, direction};
    }
    // MeshVertex ends here, as does a value outside the enumeration.
    default: return {};
    }
}

Vector3 RandomParticleDirection() {
    // Pitch and yaw are drawn as angles, which crowds the results at the poles: a pitch of 90
    // degrees gives (0, -1, 0) for every yaw.
    const Vector2 pitch = RandomTurn();
    const Vector2 yaw = RandomTurn();
    return {pitch.y * yaw.x, -pitch.x, pitch.y * yaw.y};
}

const ParticleTypeParam::Strand* ParticleRule::GetStrand() const {
    // The result points into this rule and must not outlive it. A ribbon has settings of its own,
    // apart from those of the poly-line whose type it extends.
    switch (m_particleType) {
    case eParticleType_Line: return &m_particleTypeParam.m_line;
    case eParticleType_PolyLine: return &m_particleTypeParam.m_polyLine;
    case eParticleType_Ribbon: return &m_particleTypeParam.m_ribbon;
    default: return nullptr;
    }
}
