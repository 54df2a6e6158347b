#pragma once

/// Carried from the source; nothing reads it.
struct CsbHierarchyNodeAttr {
    RECORD(CsbHierarchyNodeAttr);

    bool m_bSegmentScale = false;
    bool m_bSkeleton = false;
    bool m_bJustTransAffectedByParent = false;
    bool m_bLinkConstraint = false;
};

/// On every node of a model: its rest pose, for the joint dynamics.
class CsbHierarchyNode : public Component {
    COMPONENT(CsbHierarchyNode, Component);

public:
    static Matrix4 EzMatrixCalcFunction(Vector3 position, Quaternion rot, Vector3 scale, float scaleOfDistance,
                                        const Matrix4& parentMtx);

    Node* GetTransform() const { return GetNode(); }
    /// How far the dynamics stretch its offset from its parent.
    float GetScaleOfDistance() const { return m_ScaleOfDistance; }
    void SetScaleOfDistance(float scale) { m_ScaleOfDistance = scale; }
    /// Back to its offset, neither turned nor scaled.
    void Revert();

    /// The offset from the parent, with x mirrored.
    Vector3 m_Distance;
    int m_RefID = 0;
    CsbHierarchyNodeAttr m_Src;

private:
    float m_ScaleOfDistance = 1;
};
