#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Value.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <vector>

class Object;

/// A listener that a layout wired: a listed method, called with a constant or with the event's own arguments.
struct EventBinding {
    Handle<Object> target;
    std::string method;
    std::optional<Value> argument;
};

class EventBase {
public:
    std::vector<EventBinding>& Bindings() { return m_Bindings; }
    const std::vector<EventBinding>& Bindings() const { return m_Bindings; }

protected:
    void CallBindings(std::span<const Value> arguments) const;

    template <class T>
    static Value AsArgument(const T& argument) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
            return Value(argument);
        } else if constexpr (requires { argument.AsValue(); }) {
            return argument.AsValue();
        } else {
            return {};
        }
    }

    std::vector<EventBinding> m_Bindings;
};

/// Any number of handlers: first those of the layout, then those added by code, in order. A call runs the handlers
/// there were when it began, each kept alive until it returns, so a handler may add, remove or destroy anything.
template <class... Args>
class Event : public EventBase {
public:
    void Add(Callback<Args...> handler) {
        std::erase_if(m_Handlers, [](const Shared& known) { return !*known; });
        if (handler) {
            m_Handlers.push_back(std::make_shared<const Callback<Args...>>(std::move(handler)));
        }
    }

    /// Removes the last handler with the same owner and method.
    void Remove(const Callback<Args...>& handler) {
        for (size_t i = m_Handlers.size(); i-- > 0;) {
            if (*m_Handlers[i] == handler) {
                m_Handlers.erase(m_Handlers.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    /// Removes the handlers added by code; those of the layout stay.
    void Clear() { m_Handlers.clear(); }
    bool IsEmpty() const { return m_Handlers.empty() && m_Bindings.empty(); }
    void operator+=(Callback<Args...> handler) { Add(std::move(handler)); }
    void operator-=(const Callback<Args...>& handler) { Remove(handler); }

    void operator()(Args... args) const {
        // The handlers are shared, not copied: an event fires in every frame of a scrolled list, and copying each
        // handler's function would allocate. A few are held on the stack, more in a list of their own.
        constexpr size_t HELD_IN_PLACE = 4;
        std::array<Shared, HELD_IN_PLACE> inPlace;
        std::vector<Shared> more;
        std::span<const Shared> handlers;
        if (m_Handlers.size() <= HELD_IN_PLACE) {
            std::copy(m_Handlers.begin(), m_Handlers.end(), inPlace.begin());
            handlers = std::span(inPlace.data(), m_Handlers.size());
        } else {
            more = m_Handlers;
            handlers = more;
        }
        if (!m_Bindings.empty()) {
            const Value arguments[] = {AsArgument(args)..., Value()};
            CallBindings({arguments, sizeof...(Args)});
        }
        for (const Shared& handler : handlers) {
            handler->CallHeld(args...);
        }
    }

private:
    /// Never changed once added, so a call and the list may share it.
    using Shared = std::shared_ptr<const Callback<Args...>>;
    std::vector<Shared> m_Handlers;
};

extern template class Event<>;
