#pragma once

class CsbArticulatedDynamicsHandler;
class CsbHierarchyNode;

struct CsbADJointParam {
    RECORD(CsbADJointParam);

    std::string m_HieName;
    int m_ParentIdxOfADHierarchy = -1;
    /// For a root, the joints of its chain: itself and those directly after it.
    int m_NumOfIKGroup = 0;
    /// It follows the animated node, and is not simulated.
    bool m_bLock = false;
    bool m_bRoot = false;
    bool m_bGravity = true;
    bool m_bAirFrictiion = true;
    bool m_bILKinkStretch = false;
};

/// A point mass that stands for one node of a swinging chain. Its set owns it.
class CsbADJoint {
public:
    /// The joint's own copy of its node's placement.
    struct AD_HIE_CALC {
        void Init(const Handle<CsbHierarchyNode>& csbHieNode);
        void StartFromScratch();
        void MakeMatrix();
        Matrix4 GetParentMatrix() const;
        const Matrix4& GetMatrix() const { return m_Matrix; }

        Handle<CsbHierarchyNode> m_HierarchyNode;
        const AD_HIE_CALC* m_HieCalcParent = nullptr;
        float m_ScaleOfDistance = 1;
        Vector3 m_Position;
        Quaternion m_Rotation;
        Vector3 m_Scale;
        /// To the world.
        Matrix4 m_Matrix;
    };

    void Init(CsbArticulatedDynamicsHandler& owner, const CsbADJointParam& src);
    void SetParent(const CsbADJoint& parent) { m_ADHieCalc.m_HieCalcParent = &parent.m_ADHieCalc; }
    void StartFromScratch() { m_ADHieCalc.StartFromScratch(); }
    void CopyFromHierarchy();

    // The parts of a step, in order.
    void Prepare(Vector3 translateToDiscard, bool bStartFromScratch);
    void ExternalForce(float fDt);
    void Collided(bool bCollided) { m_bCollided = bCollided; }
    void Finalyze(float fDtRepci, bool bAfterIKSolve);
    void Flush(bool bAnimBlend);

    const std::string& GetHieName() const { return m_Work.m_HieName; }
    AD_HIE_CALC& GetADHieCalc() { return m_ADHieCalc; }
    const Handle<CsbHierarchyNode>& GetHierarchyNode() const { return m_ADHieCalc.m_HierarchyNode; }
    Node& GetNode() const;
    CsbArticulatedDynamicsHandler& GetOwner() const { return *m_Owner; }
    bool IsLock() const { return m_Work.m_bLock; }
    void SetLock(bool bLock) { m_Work.m_bLock = bLock; }
    bool IsRoot() const { return m_Work.m_bRoot; }
    bool IsHasGravity() const { return m_Work.m_bGravity; }
    bool IsHasAirFriction() const { return m_Work.m_bAirFrictiion; }
    bool IsIKLinkStretch() const { return m_Work.m_bILKinkStretch; }
    void EnableIKLinkStrecth(bool bStretch) { m_Work.m_bILKinkStretch = bStretch; }
    int GetNumberOfIKGroup() const { return m_Work.m_NumOfIKGroup; }
    int GetParentIdxOfADHierarchy() const { return m_Work.m_ParentIdxOfADHierarchy; }
    Vector3 GetWorldPosition() const { return m_WorldPosition; }
    void SetWorldPosition(Vector3 vPos) { m_WorldPosition = vPos; }
    Vector3 GetOldWorldPosition() const { return m_OldWorldPosition; }
    void SetOldWorldPosition(Vector3 vPos) { m_OldWorldPosition = vPos; }
    Vector3 GetVelocity() const { return m_Velocity; }
    void SetVelocity(Vector3 vVelocity) { m_Velocity = vVelocity; }
    Vector3 GetGravity() const { return m_Gravity; }
    void SetGravity(Vector3 gravity) { m_Gravity = gravity; }
    float GetMass() const { return m_Mass; }
    float GetAirfrictionCoef() const { return m_AirFrictionCoef; }
    float GetAirfrictionCoefDivideByMass() const { return m_AirFrictionCoef / m_Mass; }
    bool IsCollided() const { return m_bCollided; }
    bool IsStable() const;

private:
    void PlaceAt(Vector3 position) { m_WorldPosition = m_OldWorldPosition = position; }
    void Halt();

    CsbArticulatedDynamicsHandler* m_Owner = nullptr;
    CsbADJointParam m_Work;
    AD_HIE_CALC m_ADHieCalc;
    Vector3 m_WorldPosition;
    Vector3 m_OldWorldPosition;
    Vector3 m_Velocity;
    Vector3 m_Gravity;
    /// One gravity along the rest direction from the parent, in its own space.
    Vector3 m_KeepShapeAccel;
    float m_Mass = 1;
    float m_AirFrictionCoef = 0;
    /// The speed that the forces gave it, which the constraints may not raise.
    float m_fVelocity = 0;
    bool m_bCollided = false;
};
