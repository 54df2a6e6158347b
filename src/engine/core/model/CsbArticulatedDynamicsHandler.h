#pragma once

#include "engine/core/model/CsbADJoint.h"
#include "engine/core/model/CsbADLink.h"

class CsbHandler;

struct CsbADParam {
    RECORD(CsbADParam);

    /// Towards the animated pose.
    float m_AnimBlendRatio = 0;
    /// The share of gravity that pulls towards the rest shape instead.
    float m_KeepShapeCoef = 0;
    /// The stiffness of links between joints that are not parent and child.
    float m_LinkConstraintForce = 1;
    /// The most that one joint turns, in radians.
    float m_LimitationAngle = PI;
    float m_AirFrictionCoef = 0;
    int m_JntNum = 0;
    int m_LinkNum = 0;
    int m_RootJntNum = 0;
    int m_HierachyDepth = 0;
    int m_RefID = 0;
    int m_CollisionNum = 0;
};

/// A set of swinging chains: point masses held by links, from which the nodes get their rotations back. Its joints and
/// links point at it, so it must stay where it is after Init.
class CsbArticulatedDynamicsHandler {
    RECORD(CsbArticulatedDynamicsHandler);

    enum eLimitationAngleMode {
        /// Half of what is beyond the limit is kept.
        eLimitationAngleMode_Disable,
        eLimitationAngleMode_Standard,
        eLimitationAngleMode_ExceptCollide,
    };

    void Init(CsbHandler& csbHandler);
    // One fixed step, in order. It allocates nothing.
    void CalculateHierarchyMatrix();
    void DoWork();
    void Flush();

    // The parts of DoWork.
    void Prepare();
    void LinkConstraintForce(float fDt, int linkConstraintForceRep);
    void IKSolve(bool bEnableIKLinkStretch, bool bAnimBlend);
    void Finalyze(float fDtRepci, bool bAfterIKSolve);

    const Handle<CsbHandler>& GetOwner() const { return m_Owner; }
    const std::string& GetName() const { return m_Name; }
    int GetRefID() const { return m_Work.m_RefID; }
    int GetJointNum() const { return Count(m_CsbADJointArray); }
    CsbADJoint& GetJoint(int index) { return m_CsbADJointArray.at(index); }
    int GetLinkNum() const { return Count(m_CsbADLinkArray); }
    CsbADLink& GetLink(int index) { return m_CsbADLinkArray.at(index); }
    int GetRootNum() const { return Count(m_RootIndexArray); }
    CsbADJoint& GetRoot(int index) { return GetJoint(m_RootIndexArray.at(index)); }

    float GetAirFrictionCoef() const { return m_Work.m_AirFrictionCoef; }
    float GetKeepShapeCoef() const { return m_Work.m_KeepShapeCoef; }
    void SetKeepShapeCoef(float coef) { m_Work.m_KeepShapeCoef = coef; }
    float GetLinkConstraintForce() const { return m_Work.m_LinkConstraintForce; }
    float GetLimitationAngle() const { return m_Work.m_LimitationAngle; }
    float GetAnimBlendRatio() const { return m_Work.m_AnimBlendRatio; }
    void SetAnimBlendRatio(float ratio) { m_Work.m_AnimBlendRatio = ratio; }
    bool IsAnimationBlend() const;
    eLimitationAngleMode GetLimitationAngleMode() const { return m_LimitationAngleMode; }
    void SetLimitationAngleMode(eLimitationAngleMode mode) { m_LimitationAngleMode = mode; }
    /// Along these axes a chain is carried with its root, and does not swing behind it.
    void SetDiscardTranslate(bool bX, bool bY, bool bZ) { m_DiscardTranslateFlags = bX + 2 * bY + 4 * bZ; }
    bool IsDiscardTranslateX() const { return m_DiscardTranslateFlags & 1; }
    bool IsDiscardTranslateY() const { return m_DiscardTranslateFlags & 2; }
    bool IsDiscardTranslateZ() const { return m_DiscardTranslateFlags & 4; }

    std::string m_Name;
    CsbADParam m_Src;
    /// Parents before their children.
    std::vector<CsbADJointParam> m_SrcCsbADJointParamArray;
    std::vector<CsbADLinkParam> m_SrcCsbADLinkParamArray;

private:
    /// Whether it moved anything.
    bool ApplyLink(int index, float fDt);
    void SolveJoint(CsbADJoint& joint, bool bEnableIKLinkStretch, bool bAnimBlend);
    float LimitAngle(float angle) const;

    std::vector<CsbADJoint> m_CsbADJointArray;
    std::vector<CsbADLink> m_CsbADLinkArray;
    Handle<CsbHandler> m_Owner;
    CsbADParam m_Work;
    std::vector<Vector3> m_OldRootPosition;
    std::vector<int> m_RootIndexArray;
    int m_DiscardTranslateFlags = 0;
    bool m_bStartFromScratch = true;
    eLimitationAngleMode m_LimitationAngleMode = eLimitationAngleMode_Standard;
};
