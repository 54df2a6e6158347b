#include "engine/core/animation/CorvelAnimEventNotifier.h"

FIELDS(CorvelAnimEventNotifier);
METHODS(CorvelAnimEventNotifier, Notify_CorvelAnimEvent);

void CorvelAnimEventNotifier::Notify_CorvelAnimEvent(int ev_id) {
    // Held, since a listener may start another clip.
    const Ref<CabHandler> clip = m_CabHandler;
    if (clip && HasIndex(clip->m_AnimEvArray, ev_id))
        m_NotifyFuncList(clip->m_AnimEvArray[ev_id]);
}
