/*
 * Scales a drop shadow by how high the hips stand above a node, against the resting height that
 * SetControllTrs stores and UpdateShadow reads.
 */
#include "room/chara/RoomShadowControll.h"

void RoomShadowControll::SetControllTrs(const Handle<Node>& shadow, const Handle<Node>& hips, const Handle<Node>& root,
                                        float scale, Vector3 size) {
    m_ShadowHandle = shadow;
    m_ShadowSizeTrs = hips;
    m_ShadowSize = size;
    m_ShadowSizeKey = hips && root ? (hips->Position().y - root->Position().y) * scale : 0;
}

float RoomShadowControll::Factor(float rise) const {
    // With a resting height of 0.5 and a length of 0.25, a rise of 0.625 gives 0.5.
    return rise <= m_ShadowSizeKey ? 1 : 1 - (rise - m_ShadowSizeKey) / m_ShadowLength;
}

void RoomShadowControll::UpdateShadow(const Handle<Node>& node, float scale) {
    if (!m_ShadowSizeTrs || !node || !m_ShadowHandle) {
        return;
    }
    const float rise = m_ShadowSizeTrs->Position().y - node->Position().y;
    // A scale of 0 hides the shadow whatever the factor.
    m_ShadowHandle->SetLocalScale(m_ShadowSize * (Factor(rise) * scale));
}
