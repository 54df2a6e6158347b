/*
 * Clones a template node and gives the clone the place and size of a marking rectangle.
 */
#include "ui/framework/layout/CloneInfo.h"

Handle<Node> BCloneInfo::CloneOnto(const Node& source, Node& mark, const Handle<Node>& parent) {
    const Vector2 size = mark.Size();
    mark.SetAnchors(source.AnchorMin(), source.AnchorMax());
    // New anchors can change the mark's size, so the size read before is put back; the size delta
    // is then measured from the source's anchors and suits the clone.
    mark.SetSize(size);

    const Handle<Node> clone = source.Clone(parent);
    clone->SetLocalPosition(mark.LocalPosition());
    clone->SetSizeDelta(mark.SizeDelta());
    return clone;
}

void BCloneInfo::SetLocalAxis(Node& node, int axis, float value) {
    Vector3 position = node.LocalPosition();
    position[axis] = value;
    node.SetLocalPosition(position);
}
