/*
 * Simulates a set of chains in fixed steps and turns the moved point masses back into node
 * rotations. A caller runs CalculateHierarchyMatrix, DoWork and Flush in that order; within DoWork
 * each sub-step prepares, applies forces, tightens links, solves rotations and finalises
 * velocities. All chains share one joint array, where a root is followed directly by the rest of
 * its group, so root index plus offset finds a joint. The start-from-scratch flag set by Init
 * makes the first sub-step place the masses instead of carrying them on.
 */
#include "engine/core/model/CsbArticulatedDynamicsHandler.h"

#include "engine/core/CorvelDefs.h"
#include "engine/core/MathFunc.h"
#include "engine/core/model/CsbHandler.h"

FIELDS(CsbADParam, m_AnimBlendRatio, m_KeepShapeCoef, m_LinkConstraintForce, m_LimitationAngle, m_AirFrictionCoef,
       m_JntNum, m_LinkNum, m_RootJntNum, m_HierachyDepth, m_RefID, m_CollisionNum);
FIELDS(CsbArticulatedDynamicsHandler, m_Name, m_Src, m_SrcCsbADJointParamArray, m_SrcCsbADLinkParamArray);

namespace {

// Two sub-steps of 1/60 s make one DoWork worth 1/30 s, whatever time the frame took.
constexpr int SUB_STEPS = 2;
constexpr float SUB_STEP_SECONDS = 1.0f / 60;
/// The cosine of the least angle worth turning by.
constexpr float ALIGNED = 0.9999f;

} // namespace

void CsbArticulatedDynamicsHandler::Init(CsbHandler& csbHandler) {
    m_Owner = &csbHandler;
    // Setters change only this working copy, so another Init brings the source values back.
    m_Work = m_Src;
    m_DiscardTranslateFlags = 0;
    m_bStartFromScratch = true;
    m_LimitationAngleMode = eLimitationAngleMode_Standard;

    m_RootIndexArray.clear();
    // Sized in one go, because joints keep pointers to their parents' data inside this array;
    // growing it later would leave them dangling.
    m_CsbADJointArray.assign(m_SrcCsbADJointParamArray.size(), {});
    for (int i = 0; i < GetJointNum(); ++i) {
        CsbADJoint& joint = GetJoint(i);
        joint.Init(*this, m_SrcCsbADJointParamArray[i]);
        if (joint.IsRoot())
            m_RootIndexArray.push_back(i);
        if (joint.GetParentIdxOfADHierarchy() >= 0)
            joint.SetParent(GetJoint(joint.GetParentIdxOfADHierarchy()));
        // Builds the joint's matrix on its parent's, which is why a parent needs the lower index.
        joint.Prepare({}, true);
    }
    m_OldRootPosition.assign(m_RootIndexArray.size(), {});
    // Links come after all joints, since a link's Init asks its target joint for its parent.
    m_CsbADLinkArray.assign(m_SrcCsbADLinkParamArray.size(), {});
    for (int i = 0; i < GetLinkNum(); ++i)
        GetLink(i).Init(*this, m_SrcCsbADLinkParamArray[i]);
}

bool CsbArticulatedDynamicsHandler::IsAnimationBlend() const {
    return m_Work.m_AnimBlendRatio > CorvelDefs::F_EPSILON6;
}

void CsbArticulatedDynamicsHandler::CalculateHierarchyMatrix() {
    // An ordinary step has nothing to do here; only a restart puts the nodes back.
    if (!m_bStartFromScratch)
        return;
    for (CsbADJoint& joint : m_CsbADJointArray)
        joint.StartFromScratch();
    // Read once every joint has reverted its node, so that the positions belong to the reverted
    // pose.
    for (int slot = 0; slot < GetRootNum(); ++slot)
        m_OldRootPosition[slot] = GetRoot(slot).GetNode().Position();
}

void CsbArticulatedDynamicsHandler::DoWork() {
    for (int step = 0; step < SUB_STEPS; ++step) {
        Prepare();
        for (CsbADJoint& joint : m_CsbADJointArray)
            joint.ExternalForce(SUB_STEP_SECONDS);
        // One repetition: a pass forwards over the links and, if that moved anything, one
        // backwards.
        LinkConstraintForce(SUB_STEP_SECONDS, 1);
        IKSolve(false, false);
        Finalyze(1 / SUB_STEP_SECONDS, true);
        // Cleared between the sub-steps, or the second would put the masses back at the start and
        // lose the first one's motion.
        m_bStartFromScratch = false;
        // After each sub-step, or the second would carry the chain by the root's movement once more.
        for (int slot = 0; slot < GetRootNum(); ++slot)
            m_OldRootPosition[slot] = GetRoot(slot).GetWorldPosition();
    }
}

void CsbArticulatedDynamicsHandler::Flush() {
    for (CsbADJoint& joint : m_CsbADJointArray)
        joint.Flush(IsAnimationBlend());
    m_bStartFromScratch = false;
}

void CsbArticulatedDynamicsHandler::Prepare() {
    // Each flag becomes 1 or 0 and masks one axis. With only X discarded, a root that moved by
    // (0.5, 0.2, 0) carries its chain by (0.5, 0, 0).
    const Vector3 carriedAxes(IsDiscardTranslateX(), IsDiscardTranslateY(), IsDiscardTranslateZ());
    for (int slot = 0; slot < GetRootNum(); ++slot) {
        CsbADJoint& root = GetRoot(slot);
        // The root goes first, as the matrices of its joints build on its own.
        root.Prepare({}, m_bStartFromScratch);
        const Vector3 carried = (root.GetNode().Position() - m_OldRootPosition[slot]) * carriedAxes;
        // The group size counts the root itself, so a group of 4 covers the three joints after it.
        for (int i = 1; i < root.GetNumberOfIKGroup(); ++i)
            GetJoint(m_RootIndexArray[slot] + i).Prepare(carried, m_bStartFromScratch);
    }
    // Must follow the joints: a link takes its scale from its source joint's fresh matrix.
    for (CsbADLink& link : m_CsbADLinkArray)
        link.Prepare();
}

bool CsbArticulatedDynamicsHandler::ApplyLink(int index, float fDt) {
    CsbADLink& link = GetLink(index);
    // The weights of a link assume that one end is free, so a link between two locked joints is
    // passed over.
    if (link.GetSrcJoint().IsLock() && link.GetTgtJoint().IsLock())
        return false;
    return link.ConstraintForce(fDt) >= CorvelDefs::F_EPSILON6;
}

// For three links and one repetition the order is 0, 1, 2, 1, 0. The link at each turning point is
// not applied twice in a row. A repetition count below 1 gives a single forward pass, and a
// forward pass that moves nothing ends the work early.
void CsbArticulatedDynamicsHandler::LinkConstraintForce(float fDt, int linkConstraintForceRep) {
    int passes = 0;
    do {
        bool hasMoved = false;
        // A backward pass has just ended with the first link.
        for (int i = passes == 0 ? 0 : 1; i < GetLinkNum(); ++i)
            hasMoved |= ApplyLink(i, fDt);
        if (linkConstraintForceRep < 1 || !hasMoved)
            return;
        for (int i = GetLinkNum() - 2; i >= 0; --i)
            ApplyLink(i, fDt);
    } while (++passes < linkConstraintForceRep);
}

void CsbArticulatedDynamicsHandler::IKSolve(bool bEnableIKLinkStretch, bool bAnimBlend) {
    // Works outwards from each root, because turning a parent moves everything below it, and each
    // joint must be measured against the parent's final matrix so far.
    for (const int root : m_RootIndexArray) {
        GetJoint(root).GetADHieCalc().MakeMatrix();
        for (int i = 1; i < GetJoint(root).GetNumberOfIKGroup(); ++i)
            SolveJoint(GetJoint(root + i), bEnableIKLinkStretch, bAnimBlend);
    }
}

/// Turns the joint's parent until the joint lies towards its simulated place.
void CsbArticulatedDynamicsHandler::SolveJoint(CsbADJoint& joint, bool bEnableIKLinkStretch, bool bAnimBlend) {
    // A joint that is not a root needs a parent index here; with -1 the lookup would throw.
    CsbADJoint& parent = GetJoint(joint.GetParentIdxOfADHierarchy());
    CsbADJoint::AD_HIE_CALC &own = joint.GetADHieCalc(), &above = parent.GetADHieCalc();
    // Made again from the parent's present rotation. A parent with two children is turned twice,
    // the second turn starting where the first ended.
    own.MakeMatrix();
    const Vector3 posed = own.m_Matrix.Translation() - above.m_Matrix.Translation();
    const Vector3 simulated = joint.GetWorldPosition() - above.m_Matrix.Translation();
    const float posedLength = posed.Length(), simulatedLength = simulated.Length();
    // Without a length there is no direction to turn from or to. Lengths that are not numbers stop
    // here too.
    if (!(posedLength > 0 && simulatedLength > 0))
        return;

    const Vector3 from = posed / posedLength, to = simulated / simulatedLength;
    const float cosine = Dot(from, to);
    // Skips turns of less than about 0.8 degrees, and directions exactly opposite, whose cross
    // product is zero and gives no axis.
    if (cosine < ALIGNED && Cross(from, to) != Vector3()) {
        // A mirror reverses the sense of a turn, and characters are mirrored to face the other way.
        const Vector3 axis =
            above.m_Matrix.Inverse().TransformVector(Cross(from, to)).Normalized() * Sign(above.m_Matrix.Determinant());
        const float angle = MathFunc::AngleOfCosine(cosine);
        // A collided joint may turn past the limit. The limit is in radians, so the conversion to
        // degrees comes after it.
        Quaternion turn = Quaternion::AngleAxis((joint.IsCollided() ? angle : LimitAngle(angle)) * RAD_TO_DEG, axis);
        // A ratio of 0.25 goes a quarter of the way from the solved turn to the node's present
        // local rotation.
        if (bAnimBlend)
            turn = Quaternion::Slerp(turn, parent.GetNode().LocalRotation(), m_Work.m_AnimBlendRatio);
        // The axis was brought into the parent's own space, so the turn is multiplied on the
        // right. The matrix must follow at once, as the joint's own is built on it below.
        above.m_Rotation = above.m_Rotation * turn;
        above.MakeMatrix();
    }
    // The posed length was measured with the scale of distance that Prepare reset to 1, so the
    // ratio can be stored as it is: 1.2 simulated over 1 posed gives 1.2.
    if (bEnableIKLinkStretch || joint.IsIKLinkStretch())
        own.m_ScaleOfDistance = simulatedLength / posedLength;
    // Takes in the parent's turn and the new stretch, ready for this joint's children.
    own.MakeMatrix();
}

float CsbArticulatedDynamicsHandler::LimitAngle(float angle) const {
    const float limit = m_Work.m_LimitationAngle;
    if (angle <= limit)
        return angle;
    // With a limit of 0.5 and an angle of 0.9, the Disable mode gives 0.7 and the other modes give
    // 0.5.
    return m_LimitationAngleMode == eLimitationAngleMode_Disable ? (limit + angle) / 2 : limit;
}

void CsbArticulatedDynamicsHandler::Finalyze(float fDtRepci, bool bAfterIKSolve) {
    // Array order matters after the solve, since each joint rebuilds its matrix from its parent's.
    for (CsbADJoint& joint : m_CsbADJointArray)
        joint.Finalyze(fDtRepci, bAfterIKSolve);
}
