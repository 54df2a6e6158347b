/*
 * Moves one point mass of a chain through a step and turns the outcome into a pose for its node.
 * Prepare resets the pose and carries or places the mass, ExternalForce moves it, Finalyze works
 * the velocity out from the distance covered, and Flush writes rotation and stretch to the node.
 * The mass is kept in world space as a current and a previous position, while AD_HIE_CALC keeps
 * the local placement. Matrices build on the parent joint's matrix, so parents must be handled
 * before their children.
 */
#include "engine/core/model/CsbADJoint.h"

#include "engine/core/CorvelDefs.h"
#include "engine/core/model/CsbArticulatedDynamicsHandler.h"
#include "engine/core/model/CsbHandler.h"
#include "engine/core/model/CsbHierarchyNode.h"

using CorvelDefs::CORVEL_GRAVITY;
using CorvelDefs::F_EPSILON6;

FIELDS(CsbADJointParam, m_HieName, m_ParentIdxOfADHierarchy, m_NumOfIKGroup, m_bLock, m_bRoot, m_bGravity,
       m_bAirFrictiion, m_bILKinkStretch);

void CsbADJoint::AD_HIE_CALC::Init(const Handle<CsbHierarchyNode>& csbHieNode) {
    m_HierarchyNode = csbHieNode;
    // Reverts the node first, so the placement copied below is the one that Revert leaves.
    StartFromScratch();
    const Node& node = *m_HierarchyNode->GetNode();
    m_Position = node.LocalPosition();
    m_Rotation = node.LocalRotation();
    m_Scale = node.LocalScale();
}

void CsbADJoint::AD_HIE_CALC::StartFromScratch() {
    m_HierarchyNode->Revert();
    m_ScaleOfDistance = 1;
}

// A parent joint's matrix from the current step comes first; the scene parent serves only joints
// without one, such as the top of a chain.
Matrix4 CsbADJoint::AD_HIE_CALC::GetParentMatrix() const {
    if (m_HieCalcParent)
        return m_HieCalcParent->m_Matrix;
    const Node* parent = m_HierarchyNode ? m_HierarchyNode->GetNode()->ParentOrNull() : nullptr;
    return parent ? parent->LocalToWorld() : Matrix4();
}

void CsbADJoint::AD_HIE_CALC::MakeMatrix() {
    m_Matrix =
        CsbHierarchyNode::EzMatrixCalcFunction(m_Position, m_Rotation, m_Scale, m_ScaleOfDistance, GetParentMatrix());
}

void CsbADJoint::Init(CsbArticulatedDynamicsHandler& owner, const CsbADJointParam& src) {
    m_Owner = &owner;
    m_Work = src;
    // Also among inactive nodes, which the model's own lookup leaves out.
    const Handle<Node> node = owner.GetOwner()->GetNode()->FindDescendant(src.m_HieName);
    m_ADHieCalc.Init(node->GetComponent<CsbHierarchyNode>());
    const Vector3 offset = m_ADHieCalc.m_Position;
    // An offset of almost no length has no direction to normalise, so such a joint gets no pull
    // towards its shape.
    m_KeepShapeAccel = offset.SqrLength() > F_EPSILON6 ? offset.Normalized() * CORVEL_GRAVITY : Vector3();
    m_Gravity = {0, -CORVEL_GRAVITY, 0};
    m_AirFrictionCoef = owner.GetAirFrictionCoef();
}

Node& CsbADJoint::GetNode() const {
    return *GetHierarchyNode()->GetNode();
}

void CsbADJoint::CopyFromHierarchy() {
    m_ADHieCalc.m_Rotation = GetNode().LocalRotation();
    m_ADHieCalc.m_ScaleOfDistance = GetHierarchyNode()->GetScaleOfDistance();
    m_ADHieCalc.MakeMatrix();
    PlaceAt(m_ADHieCalc.m_Matrix.Translation());
}

void CsbADJoint::Halt() {
    m_Velocity = {};
    m_fVelocity = 0;
}

void CsbADJoint::Prepare(Vector3 translateToDiscard, bool bStartFromScratch) {
    // Each sub-step starts again from an unturned, unstretched pose. Otherwise the turns that the
    // solver multiplies in would pile up from one sub-step to the next.
    m_ADHieCalc.m_Rotation = {};
    m_ADHieCalc.m_ScaleOfDistance = 1;
    m_ADHieCalc.MakeMatrix();
    if (bStartFromScratch || IsLock()) {
        Halt();
        // A restart puts the mass at the unturned pose, even for a locked joint; a locked joint
        // otherwise goes to where its node is now.
        PlaceAt(bStartFromScratch ? m_ADHieCalc.m_Matrix.Translation() : GetNode().Position());
        return;
    }
    // Shifting both positions alike carries the mass without giving it speed, because Finalyze
    // looks only at their difference.
    m_WorldPosition += translateToDiscard;
    m_OldWorldPosition += translateToDiscard;
}

void CsbADJoint::ExternalForce(float fDt) {
    m_bCollided = false;
    if (IsLock())
        return;
    Vector3 acceleration = IsHasGravity() ? m_Gravity : Vector3();
    // At a share of 0.25, a quarter of the shape pull is mixed with three quarters of gravity; at
    // 1 gravity is gone. Drag is taken off afterwards, so the share does not weaken it.
    if (const float keep = m_Owner->GetKeepShapeCoef(); keep > 0 && !IsRoot())
        acceleration = m_ADHieCalc.m_Matrix.TransformVector(m_KeepShapeAccel) * keep + acceleration * (1 - keep);
    if (IsHasAirFriction())
        acceleration -= m_Velocity * GetAirfrictionCoefDivideByMass();
    m_Velocity += acceleration * fDt;
    // Kept from before the links act, as the ceiling that Finalyze puts on the speed.
    m_fVelocity = m_Velocity.Length();
    // Written as a negated comparison so that a velocity that is not a number also stops the
    // joint.
    if (!(m_Velocity.SqrLength() > F_EPSILON6))
        Halt();
    m_WorldPosition += m_Velocity * fDt;
}

void CsbADJoint::Finalyze(float fDtRepci, bool bAfterIKSolve) {
    // The mass moves to where the solved pose put its node, so turn limits and fixed lengths also
    // shape the velocity worked out below.
    if (bAfterIKSolve) {
        m_ADHieCalc.MakeMatrix();
        m_WorldPosition = m_ADHieCalc.m_Matrix.Translation();
    }
    const Vector3 moved = (m_WorldPosition - std::exchange(m_OldWorldPosition, m_WorldPosition)) * fDtRepci;
    if (!(moved.SqrLength() > F_EPSILON6))
        return Halt();
    const float speed = moved.Length();
    // A move of 0.02 in 1/60 s is a speed of 1.2. If the forces gave only 1.0, the direction of
    // the move is kept and its speed cut to 1.0. A locked joint has 0 here and so gains no
    // velocity from being pulled.
    m_fVelocity = std::min(m_fVelocity, speed);
    m_Velocity = moved * m_fVelocity / speed;
}

void CsbADJoint::Flush(bool bAnimBlend) {
    GetNode().SetLocalRotation(m_ADHieCalc.m_Rotation);
    GetHierarchyNode()->SetScaleOfDistance(m_ADHieCalc.m_ScaleOfDistance);
    // Both positions take the written pose, so the jump to it is not counted as movement.
    if (bAnimBlend)
        PlaceAt(m_ADHieCalc.m_Matrix.Translation());
}

bool CsbADJoint::IsStable() const {
    constexpr float STABLE_SPEED = 0.05f;
    // Each axis is tested by itself: (0.04, 0.04, 0.04) is stable, though its speed is about 0.07.
    return std::max({std::abs(m_Velocity.x), std::abs(m_Velocity.y), std::abs(m_Velocity.z)}) <= STABLE_SPEED;
}
