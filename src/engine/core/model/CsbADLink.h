#pragma once

class CsbADJoint;
class CsbArticulatedDynamicsHandler;

enum eADLinkType : int { eADLinkType_Standard, eADLinkType_Spring, eADLinkType_Max };

struct CsbADLinkParam {
    RECORD(CsbADLinkParam);

    int m_SrcADJointIdx = 0;
    int m_DstADJointIdx = 0;
    float m_Radius = 0;
    /// At rest and at scale 1.
    float m_Length = 0;
    eADLinkType m_LinkType = eADLinkType_Standard;
};

/// Keeps two joints of its set from parting further than its length. It may go slack.
class CsbADLink {
public:
    void Init(CsbArticulatedDynamicsHandler& owner, const CsbADLinkParam& src);
    /// Scales its length as the model is scaled.
    void Prepare();
    // Each gives the correction that it made. One of the joints must be free.
    float ConstraintForce(float fDt);
    float ConstraintForceStandard();
    float ConstraintForceSpring(float fDt);

    int GetSrcJointIndex() const { return m_Work.m_SrcADJointIdx; }
    int GetTgtJointIndex() const { return m_Work.m_DstADJointIdx; }
    CsbADJoint& GetSrcJoint() const;
    CsbADJoint& GetTgtJoint() const;
    float GetLength() const { return m_Work.m_Length; }
    float GetRadius() const { return m_Work.m_Radius; }
    eADLinkType GetLinkType() const { return m_Work.m_LinkType; }

private:
    float Stretch() const;
    /// The weights of the source and the target; each joint moves by the other's.
    Vector2 Weights() const;
    void PullTogether(float distance);

    CsbArticulatedDynamicsHandler* m_Owner = nullptr;
    CsbADLinkParam m_Work;
    float m_InternalForceCoef = 1;
    float m_LengthForConstraint = 0;
};
