#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

/// What using an empty Ref or Handle throws. It keeps the address of the reference itself, so that whoever catches it
/// can tell which listed field of a component it was.
class EmptyReferenceError : public std::runtime_error {
public:
    EmptyReferenceError(const std::string& what, const void* reference, bool wasSet)
        : std::runtime_error(what), m_Reference(reference), m_WasSet(wasSet) {}

    const void* Reference() const { return m_Reference; }
    /// It pointed at something that has since been destroyed.
    bool WasSet() const { return m_WasSet; }

private:
    const void* m_Reference;
    bool m_WasSet;
};

[[noreturn]] void ThrowEmptyReference(const char* where, const void* reference, bool wasSet);

/// A shared, nullable reference to a record, request or asset. Copying aliases; dereferencing an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(std::shared_ptr<T> target) : m_Target(std::move(target)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : m_Target(other.Shared()) {}

        T* operator->() const {
            if (!m_Target) {
                ThrowEmptyReference(__PRETTY_FUNCTION__, this, false);
            }
            return m_Target.get();
        }
        T& operator*() const {
            return *operator->();
        }
        explicit operator bool() const {
            return m_Target.get() != nullptr;
        }
        T* Get() const {
            return m_Target.get();
        }
        const std::shared_ptr<T>& Shared() const {
            return m_Target;
        }
        long UseCount() const {
            return m_Target.use_count();
        }

        /// Empty when the target is no U.
        template <class U>
        Ref<U> As() const {
            return Ref<U>(std::dynamic_pointer_cast<U>(m_Target));
        }

        template <class U>
        bool operator==(const Ref<U>& other) const {
            return Get() == other.Get();
        }
        bool operator==(std::nullptr_t) const {
            return !m_Target;
        }

    private:
        std::shared_ptr<T> m_Target;
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
    return Ref<T>(std::shared_ptr<T>(new T(static_cast<Args&&>(args)...)));
}

/// A back reference, which does not keep its target alive.
template <class T>
class Weak {
public:
    Weak() = default;
    template <class U>
    Weak(const Ref<U>& target) : m_Target(target.Shared()) {}

    Ref<T> Lock() const { return Ref<T>(m_Target.lock()); }
    explicit operator bool() const { return !m_Target.expired(); }

private:
    std::weak_ptr<T> m_Target;
};

/// Lets an object that was made by MakeRef hand out references to itself: `RefTo(this)`.
class Shareable : public std::enable_shared_from_this<Shareable> {};

template <class T>
Ref<T> RefTo(T* object) {
    return Ref<T>(std::shared_ptr<T>(object->shared_from_this(), object));
}
