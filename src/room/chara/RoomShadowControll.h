#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Vector.h"

/// Shrinks a character's drop shadow as its hips rise above their resting height.
class RoomShadowControll {
public:
    /// `scale` is the character's room scale; `size` the shadow's resting scale.
    void SetControllTrs(const Handle<Node>& shadow, const Handle<Node>& hips, const Handle<Node>& root, float scale,
                        Vector3 size);
    /// The rise is taken from `node`'s height. The factor has no lower bound, so a high leap turns the shadow over.
    void UpdateShadow(const Handle<Node>& node, float scale);
    /// 1 at rest, 0 at `m_ShadowLength` above it.
    float Factor(float rise) const;

    Handle<Node> m_ShadowHandle;
    Vector3 m_ShadowSize{1, 1, 1};
    Handle<Node> m_ShadowSizeTrs;
    /// The hips' resting height above the model root, in the room's scale.
    float m_ShadowSizeKey = 0;
    float m_ShadowLength = 0.25f;
};
