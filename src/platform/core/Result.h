#pragma once

#include "platform/core/Cause.h"

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

/// Why something failed: in words for the terminal, `return Failure{"s.d is cut short"};`, or as a cause that the
/// player may be told of, `return Failure{Cause(Cause::Kind::Read, errno)};`, whose words are the cause's own.
struct Failure {
    explicit Failure(std::string words) : reason(std::move(words)) {}
    explicit Failure(const char* words) : reason(words) {}
    explicit Failure(Cause why) : reason(why.Said()), cause(std::move(why)) {}
    /// What failed, then the cause's own words where there is a cause: "the page cannot be laid out: no thread can be
    /// started for it (...)".
    Failure(std::string_view what, Cause why)
        : reason(why ? std::string(what) + ": " + why.Said() : std::string(what)), cause(std::move(why)) {}
    /// Words and a cause as they were given.
    static Failure Kept(std::string words, Cause why) {
        Failure failure(std::move(words));
        failure.cause = std::move(why);
        return failure;
    }

    /// For the log.
    std::string reason;
    /// For the player; None where the failure is the program's or the data's own.
    Cause cause;
};

/// Success (`return {};`) or a Failure.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Failure failure) : m_Failed(true), m_Error(std::move(failure.reason)), m_Cause(std::move(failure.cause)) {}

    explicit operator bool() const { return !m_Failed; }
    const std::string& Error() const { return m_Error; }
    const Cause& Why() const { return m_Cause; }
    /// The failure, to be passed on as it is.
    Failure Failed() const { return Failure::Kept(m_Error, m_Cause); }

private:
    bool m_Failed = false;
    std::string m_Error;
    Cause m_Cause;
};

/// A value or a Failure. Reading the value of a failure throws.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_Value(std::move(value)) {}
    Result(Failure failure) : m_Error(std::move(failure.reason)), m_Cause(std::move(failure.cause)) {}

    explicit operator bool() const { return m_Value.has_value(); }
    T& operator*() { return m_Value ? *m_Value : throw std::runtime_error(m_Error); }
    const T& operator*() const { return m_Value ? *m_Value : throw std::runtime_error(m_Error); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    const std::string& Error() const { return m_Error; }
    const Cause& Why() const { return m_Cause; }
    /// The failure, to be passed on as it is.
    Failure Failed() const { return Failure::Kept(m_Error, m_Cause); }

private:
    std::optional<T> m_Value;
    std::string m_Error;
    Cause m_Cause;
};
