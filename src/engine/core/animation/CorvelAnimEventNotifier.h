/*
 * Passes events of the current clip to the registered listeners. UpdateAnimClip must set the clip
 * first, as an event is given by its index in that clip's m_AnimEvArray; without a clip, or with
 * an index outside the array, nobody is called.
 */
#pragma once

#include "engine/core/animation/CabHandler.h"

/// Tells its listeners of the events of the clip that its model plays.
class CorvelAnimEventNotifier : public Component {
    COMPONENT(CorvelAnimEventNotifier, Component);

public:
    using OnEvent = Callback<const CabAnimEvent&>;

    static constexpr std::string_view NOTIFY_FUNCNAME = "Notify_CorvelAnimEvent";

    void AddNotify(OnEvent func) { m_NotifyFuncList += std::move(func); }
    void RemoveNotify(const OnEvent& func) { m_NotifyFuncList -= func; }
    void ClearNotify() { m_NotifyFuncList.Clear(); }
    void UpdateAnimClip(Ref<CabHandler> cabHndl) { m_CabHandler = std::move(cabHndl); }
    void Notify_CorvelAnimEvent(int ev_id);

private:
    Event<const CabAnimEvent&> m_NotifyFuncList;
    Ref<CabHandler> m_CabHandler;
};
