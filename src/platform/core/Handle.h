#pragma once

#include "platform/core/Ref.h"

#include <utility>

/// Tells whether a Tracked object still exists. Main thread only.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) : m_State(other.m_State) {
        if (m_State) {
            ++m_State->holders;
        }
    }
    Lifeline(Lifeline&& other) noexcept : m_State(other.m_State) { other.m_State = nullptr; }
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(m_State, other.m_State);
        return *this;
    }
    ~Lifeline() {
        if (m_State && --m_State->holders == 0) {
            delete m_State;
        }
    }

    bool IsSet() const { return m_State != nullptr; }
    bool IsAlive() const { return m_State && m_State->alive; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Tracked;
    struct State {
        int holders = 1;
        bool alive = true;
    };
    State* m_State = nullptr;
};

/// Base of anything that handles point at or that owns callbacks: nodes, components, managers, states.
class Tracked {
public:
    const Lifeline& GetLifeline() const;

protected:
    Tracked() = default;
    /// A copy is another object, with a life of its own.
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked();

    /// Empties every handle and silences every callback ahead of the destructor.
    void EndLife();

private:
    mutable Lifeline m_Lifeline;
};

/// A weak reference to a node, a component or any Tracked object. It tests false once the target is destroyed, and
/// dereferencing it then throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*> Handle(U* target)
            : m_Target(target), m_Lifeline(target ? target->GetLifeline() : Lifeline()) {}
        template <class U>
            requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
                : m_Target(other.Get()), m_Lifeline(other.GetLifeline()) {}
            /// For an interface that is not itself Tracked.
            Handle(T* target, Lifeline lifeline) : m_Target(target), m_Lifeline(std::move(lifeline)) {}

            T* operator->() const {
                if (!*this) {
                    ThrowEmptyReference(__PRETTY_FUNCTION__, this, m_Lifeline.IsSet());
                }
                return m_Target;
            }
            T& operator*() const {
                return *operator->();
            }
            explicit operator bool() const {
                return m_Target && m_Lifeline.IsAlive();
            }
            T* Get() const {
                return m_Lifeline.IsAlive() ? m_Target : nullptr;
            }
            const Lifeline& GetLifeline() const {
                return m_Lifeline;
            }

            /// Empty when the target is no U.
            template <class U>
            Handle<U> As() const {
                return Handle<U>(dynamic_cast<U*>(Get()), m_Lifeline);
            }

            template <class U>
            bool operator==(const Handle<U>& other) const {
                return Get() == other.Get();
            }
            bool operator==(const T* other) const {
                return Get() == other;
            }

        private:
            T* m_Target = nullptr;
            Lifeline m_Lifeline;
};
