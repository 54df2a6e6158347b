#pragma once

#include "platform/core/Handle.h"

#include <array>
#include <cstring>
#include <functional>

/// The owner and method by which handlers compare.
struct CallbackIdentity {
    Lifeline owner;
    std::array<std::size_t, 2> method{};

    bool operator==(const CallbackIdentity&) const = default;
};

/// What Bind and Unowned give; it converts to any Callback whose arguments it accepts.
template <class Function>
struct BoundFunction {
    CallbackIdentity identity;
    Function function;
};

/// A number that no other handler has, for lambdas, which have no name to compare.
std::size_t NextCallbackSerial();

/// `Bind(this, &X::OnClose)` or `Bind(this, [this] { ... })`. The owner derives from Tracked.
template <class Owner, class Function>
auto Bind(Owner* owner, Function function) {
    CallbackIdentity identity{owner->GetLifeline()};
    if constexpr (std::is_member_function_pointer_v<Function>) {
        static_assert(sizeof function == sizeof identity.method);
        std::memcpy(&identity.method, &function, sizeof function);
        auto call = [owner, function]<class... Args>(
                        Args&&... args) -> decltype(void((owner->*function)(static_cast<Args&&>(args)...))) {
            (owner->*function)(static_cast<Args&&>(args)...);
        };
        return BoundFunction<decltype(call)>{std::move(identity), call};
    } else {
        identity.method = {0, NextCallbackSerial()};
        return BoundFunction<Function>{std::move(identity), std::move(function)};
    }
}

template <class Owner, class Function>
auto Bind(const Handle<Owner>& owner, Function function) {
    return Bind(&*owner, std::move(function));
}

template <class Owner, class Function>
auto Bind(const Ref<Owner>& owner, Function function) {
    return Bind(&*owner, std::move(function));
}

/// A handler with no owner: a free function, or a lambda that holds everything it uses.
template <class Function>
BoundFunction<Function> Unowned(Function function) {
    if constexpr (std::is_pointer_v<Function>) {
        return {{{}, {reinterpret_cast<std::size_t>(function), 0}}, function};
    } else {
        return {{{}, {0, NextCallbackSerial()}}, std::move(function)};
    }
}

/// One handler. Calling it does nothing when it is empty or its owner is gone. It is copied before it runs, so it may
/// replace or destroy itself.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class Function>
        requires std::is_invocable_v<Function&, Args...> Callback(BoundFunction<Function> bound)
            : m_Identity(std::move(bound.identity)), m_Function(std::move(bound.function)) {}

        void operator()(Args... args) const {
            if (*this) {
                const auto function = m_Function;
                function(static_cast<Args&&>(args)...);
            }
        }
        /// Calls without the copy, for a holder that keeps this callback alive and unchanged until it returns.
        void CallHeld(Args... args) const {
            if (*this) {
                m_Function(static_cast<Args&&>(args)...);
            }
        }
        explicit operator bool() const {
            return m_Function && (!m_Identity.owner.IsSet() || m_Identity.owner.IsAlive());
        }
        bool operator==(const Callback& other) const {
            return m_Identity == other.m_Identity;
        }

    private:
        CallbackIdentity m_Identity;
        std::function<void(Args...)> m_Function;
};

extern template class Callback<>;
