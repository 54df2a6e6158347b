/*
 * Runs the handlers that a layout wired to an event, and numbers callbacks from one atomic
 * counter, so that serials start at 1 and threads can share it.
 */
#include "platform/core/Event.h"

#include "platform/core/TypeInfo.h"

template class Callback<>;
template class Event<>;

size_t NextCallbackSerial() {
    static std::atomic<size_t> serial = 0;
    return ++serial;
}

void EventBase::CallBindings(std::span<const Value> arguments) const {
    // A called method may change this event's bindings, which would invalidate a loop over the
    // member itself.
    const std::vector<EventBinding> bindings = m_Bindings;
    for (const EventBinding& binding : bindings) {
        if (binding.target) {
            CallMethod(*binding.target, binding.method,
                       binding.argument ? std::span(&*binding.argument, 1) : arguments);
        }
    }
}
