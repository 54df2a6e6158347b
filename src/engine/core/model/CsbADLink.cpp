/*
 * Draws two joints together when they are further apart than the link allows, by moving their
 * world positions directly; the joints work out their velocities from that later. Prepare fits the
 * length to the present scale and must run before the constraint in each sub-step. Joints are
 * looked up by index in the owner, so the owner's joints must be initialised before its links.
 */
#include "engine/core/model/CsbADLink.h"

#include "engine/core/CorvelDefs.h"
#include "engine/core/model/CsbArticulatedDynamicsHandler.h"

FIELDS(CsbADLinkParam, m_SrcADJointIdx, m_DstADJointIdx, m_Radius, m_Length, m_LinkType);

void CsbADLink::Init(CsbArticulatedDynamicsHandler& owner, const CsbADLinkParam& src) {
    m_Owner = &owner;
    m_Work = src;
    m_LengthForConstraint = src.m_Length;
    const bool isToChild = GetTgtJoint().GetParentIdxOfADHierarchy() == GetSrcJointIndex();
    // Links from a parent to its child hold at full strength; the owner's stiffness weakens or
    // strengthens only the cross links.
    m_InternalForceCoef = isToChild ? 1 : owner.GetLinkConstraintForce();
    if (isToChild && src.m_LinkType == eADLinkType_Spring)
        GetTgtJoint().EnableIKLinkStrecth(true);
}

CsbADJoint& CsbADLink::GetSrcJoint() const {
    return m_Owner->GetJoint(GetSrcJointIndex());
}

CsbADJoint& CsbADLink::GetTgtJoint() const {
    return m_Owner->GetJoint(GetTgtJointIndex());
}

void CsbADLink::Prepare() {
    // Measures scale by how long the vector (1, 1, 1) becomes. A uniform scale of 2 doubles the
    // length, (1, 1, 2) gives about 1.41 times, and a mirrored axis changes nothing.
    const Vector3 diagonal = GetSrcJoint().GetADHieCalc().GetMatrix().TransformVector(Vector3::One());
    m_LengthForConstraint = m_Work.m_Length * diagonal.Length() / Vector3::One().Length();
}

float CsbADLink::ConstraintForce(float fDt) {
    switch (m_Work.m_LinkType) {
    case eADLinkType_Standard: return ConstraintForceStandard();
    case eADLinkType_Spring: return ConstraintForceSpring(fDt);
    default: return 0;
    }
}

float CsbADLink::ConstraintForceStandard() {
    // With a length of 1, a distance of 1.2 and a coefficient of 0.5, the gap closes by 0.1, which
    // is 0.05 for each of two equal masses. A slack link gives a negative value and is left alone.
    const float force = Stretch() * m_InternalForceCoef;
    if (force <= 0)
        return 0;
    PullTogether(force);
    return force;
}

float CsbADLink::ConstraintForceSpring(float fDt) {
    const float stretch = Stretch();
    if (stretch <= CorvelDefs::F_EPSILON6)
        return 0;
    const Vector2 weights = Weights();
    const float force = stretch * m_InternalForceCoef / (weights.x + weights.y) * fDt;
    // The time step enters a second time here to make a distance of the force, so one pass closes
    // only a small part of the stretch.
    PullTogether(force * fDt);
    return force;
}

float CsbADLink::Stretch() const {
    return Distance(GetTgtJoint().GetWorldPosition(), GetSrcJoint().GetWorldPosition()) - m_LengthForConstraint;
}

// The weights are used crosswise. A locked source gives (1, 0), so the source moves by 0 and the
// target takes the whole correction. With both locked the target would still move, so ApplyLink
// leaves such links out.
Vector2 CsbADLink::Weights() const {
    if (GetSrcJoint().IsLock())
        return {1, 0};
    return GetTgtJoint().IsLock() ? Vector2(0, 1) : Vector2(GetSrcJoint().GetMass(), GetTgtJoint().GetMass());
}

void CsbADLink::PullTogether(float distance) {
    CsbADJoint &source = GetSrcJoint(), &target = GetTgtJoint();
    const Vector2 weights = Weights();
    const Vector3 pull =
        (target.GetWorldPosition() - source.GetWorldPosition()).Normalized() * (distance / (weights.x + weights.y));
    source.SetWorldPosition(source.GetWorldPosition() + pull * weights.y);
    target.SetWorldPosition(target.GetWorldPosition() - pull * weights.x);
}
