/*
 * Keeps a node's place and, for a rectangle, derives it from anchors, pivot and the parent's size.
 * Setters store local values and mark the world matrix stale from the node downwards, with the
 * world scale too when a scale changes; getters work them out again on demand, going up through
 * the parents. Rectangle setters end in RefreshRect, which hands a new size on to the children.
 */
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

// Marks nothing stale and calls no hook, so the target's matrix and scale must still be stale, as
// they are in a new node.
void Node::CopyPlacement(const Node& source) {
    m_Layer = source.m_Layer;
    m_IsActiveSelf = source.m_IsActiveSelf;
    m_LocalPosition = source.m_LocalPosition;
    m_LocalRotation = source.m_LocalRotation;
    m_LocalScale = source.m_LocalScale;
    m_IsRect = source.m_IsRect;
    m_AnchorMin = source.m_AnchorMin;
    m_AnchorMax = source.m_AnchorMax;
    m_Pivot = source.m_Pivot;
    m_AnchoredPosition = source.m_AnchoredPosition;
    m_SizeDelta = source.m_SizeDelta;
    m_Size = source.m_Size;
}

void Node::MarkMoved() {
    // Below a node whose matrix and scale are both stale, everything is stale already (each is worked out from the
    // parent's, so a fresh one has fresh ones above it).
    const bool wasMatrixStale = std::exchange(m_IsMatrixStale, true);
    const bool wasScaleStale = std::exchange(m_IsScaleStale, true);
    // Both count: after a turn the matrix is stale but scales may be fresh, and a change of scale
    // must still go down to reach them.
    if (wasMatrixStale && wasScaleStale) {
        return;
    }
    for (const auto& child : m_Children) {
        child->MarkMoved();
    }
    if (m_MayHearMoves) {
        NotifyMoved();
    }
}

void Node::MarkMovedKeepingScale() {
    // The world scale is the product of the local scales alone, so a move or a turn leaves it, and every scale below,
    // as they were: a clip that turns a model's joints marks only the matrices, and those who keep a scale (a model's
    // pieces) are not made to look at it again. Below a stale matrix every matrix is stale already.
    if (std::exchange(m_IsMatrixStale, true)) {
        return;
    }
    for (const auto& child : m_Children) {
        child->MarkMovedKeepingScale();
    }
    if (m_MayHearMoves) {
        NotifyMoved();
    }
}

const Matrix4& Node::LocalToWorld() const {
    if (m_IsMatrixStale) {
        const Matrix4 local = Matrix4::TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
        m_LocalToWorld = ParentOrNull() ? m_Parent->LocalToWorld() * local : local;
        m_IsMatrixStale = false;
    }
    return m_LocalToWorld;
}

void Node::SetLocalPosition(Vector3 position) {
    if (std::exchange(m_LocalPosition, position) != position) {
        // Kept in step, or the next RefreshRect would put the node back. With the anchor point at
        // 100, a position of 90 gives -10.
        m_AnchoredPosition = position.XY() - AnchorPoint();
        MarkMovedKeepingScale();
    }
}

void Node::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(m_LocalRotation, rotation) != rotation) {
        MarkMovedKeepingScale();
    }
}

void Node::SetLocalScale(Vector3 scale) {
    if (std::exchange(m_LocalScale, scale) != scale) {
        MarkMoved();
    }
}

void Node::SetPosition(Vector3 position) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

Quaternion Node::Rotation() const {
    return ParentOrNull() ? m_Parent->Rotation() * m_LocalRotation : m_LocalRotation;
}

void Node::SetRotation(Quaternion rotation) {
    SetLocalRotation(ParentOrNull() ? m_Parent->Rotation().Inverse() * rotation : rotation);
}

Vector3 Node::WorldScale() const {
    if (m_IsScaleStale) {
        m_WorldScale = m_Parent ? m_Parent->WorldScale() * m_LocalScale : m_LocalScale;
        m_IsScaleStale = false;
    }
    return m_WorldScale;
}

void Node::LookAt(Vector3 target, Vector3 up) {
    SetRotation(Quaternion::LookRotation(target - Position(), up));
}

Vector3 Node::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = ParentOrNull() ? m_Parent->InverseTransformPoint(world) : world;
    // Undoes TRS in reverse: move, turn, then scale.
    Vector3 local = m_LocalRotation.Inverse() * (inParent - m_LocalPosition);
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] = m_LocalScale[axis] == 0 ? 0 : local[axis] / m_LocalScale[axis];
    }
    return local;
}

Vector2 Node::AnchorSpan() const {
    return m_Parent ? m_Parent->m_Size * (m_AnchorMax - m_AnchorMin) : Vector2();
}

Vector2 Node::AnchorPoint() const {
    if (!m_IsRect || !m_Parent) {
        return {};
    }
    // Measured from the parent's pivot. In a parent 400 wide with pivot 0.5, anchors 0.25 and 0.75
    // and an own pivot of 0 give 400 * (0.25 - 0.5) = -100.
    return m_Parent->m_Size * (m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot - m_Parent->m_Pivot);
}

void Node::RefreshRect(bool pivotMoved) {
    if (!m_IsRect) {
        return;
    }
    const Vector3 position(AnchorPoint() + m_AnchoredPosition, m_LocalPosition.z);
    // Not through SetLocalPosition, which would work the anchored position out again from the
    // rounded sum.
    if (std::exchange(m_LocalPosition, position) != position) {
        MarkMovedKeepingScale();
    }
    const Vector2 size = AnchorSpan() + m_SizeDelta;
    // The children's places depend on this size and pivot, not on this position, so a mere move
    // stops here.
    if (std::exchange(m_Size, size) == size && !pivotMoved) {
        return;
    }
    for (const auto& child : m_Children) {
        child->RefreshRect();
    }
    Notify(&Component::OnRectChanged);
}

void Node::MakeRect() {
    if (!std::exchange(m_IsRect, true)) {
        RefreshRect();
    }
}

void Node::SetAnchors(Vector2 min, Vector2 max) {
    m_IsRect = true;
    m_AnchorMin = min;
    m_AnchorMax = max;
    RefreshRect();
}

void Node::SetPivot(Vector2 pivot) {
    m_IsRect = true;
    // The exchange runs before the call, so RefreshRect already reads the new pivot.
    RefreshRect(std::exchange(m_Pivot, pivot) != pivot);
}

void Node::SetAnchoredPosition(Vector2 position) {
    m_IsRect = true;
    m_AnchoredPosition = position;
    RefreshRect();
}

void Node::SetSizeDelta(Vector2 sizeDelta) {
    m_IsRect = true;
    m_SizeDelta = sizeDelta;
    RefreshRect();
}

void Node::SetOffsets(Vector2 min, Vector2 max) {
    // The inverse of OffsetMin: offsets 10 and -30 with pivot 0.5 give a size delta of -40 and a
    // position of -10.
    m_AnchoredPosition = min + (max - min) * m_Pivot;
    SetSizeDelta(max - min);
}

void Node::Stretch() {
    // Set directly, so that SetOffsets refreshes once, with anchors and offsets both in place.
    m_AnchorMin = {};
    m_AnchorMax = Vector2::One();
    SetOffsets({}, {});
}

std::array<Vector3, 4> Node::WorldCorners() const {
    const Vector2 min = LocalRect().Min();
    const Vector2 max = LocalRect().Max();
    return {TransformPoint({min.x, min.y, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max.x, max.y, 0}),
            TransformPoint({max.x, min.y, 0})};
}
