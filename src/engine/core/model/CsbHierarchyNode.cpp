/*
 * Puts a node back into its rest pose and builds a node's matrix from its local parts and its
 * parent's matrix.
 */
#include "engine/core/model/CsbHierarchyNode.h"

FIELDS(CsbHierarchyNodeAttr, m_bSegmentScale, m_bSkeleton, m_bJustTransAffectedByParent, m_bLinkConstraint);
FIELDS(CsbHierarchyNode, m_Distance, m_RefID, m_Src);

Matrix4 CsbHierarchyNode::EzMatrixCalcFunction(Vector3 position, Quaternion rot, Vector3 scale, float scaleOfDistance,
                                               const Matrix4& parentMtx) {
    // Stretches the offset and not the scale: an offset of 2 with a factor of 1.5 becomes 3.
    return parentMtx * Matrix4::TRS(position * scaleOfDistance, rot, scale);
}

void CsbHierarchyNode::Revert() {
    // A distance of (1, 2, 3) gives the local position (-1, 2, 3).
    GetNode()->SetLocalPosition({-m_Distance.x, m_Distance.y, m_Distance.z});
    GetNode()->SetLocalRotation({});
    GetNode()->SetLocalScale(Vector3::One());
}
