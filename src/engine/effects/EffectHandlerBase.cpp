/*
 * Hangs an instance under its parent first and positions it second, because a local position is
 * relative to that parent.
 */
#include "engine/effects/EffectHandlerBase.h"

FIELDS(EffectHandlerBase, m_EffectID);

void EffectHandlerBase::Place(Vector3 position, const Handle<Node>& parent, bool isLocalPosition) {
    if (parent)
        GetNode()->SetParent(parent, Keep::Local);
    isLocalPosition ? GetNode()->SetLocalPosition(position) : GetNode()->SetPosition(position);
}
