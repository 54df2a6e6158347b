#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

/// Why something failed, in words for the terminal: `return Failure{"s.d is cut short"};`
struct Failure {
    std::string reason;
};

/// Success (`return {};`) or a Failure.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Failure failure) : m_Failed(true), m_Error(std::move(failure.reason)) {}

    explicit operator bool() const { return !m_Failed; }
    const std::string& Error() const { return m_Error; }

private:
    bool m_Failed = false;
    std::string m_Error;
};

/// A value or a Failure. Reading the value of a failure throws.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_Value(std::move(value)) {}
    Result(Failure failure) : m_Error(std::move(failure.reason)) {}

    explicit operator bool() const { return m_Value.has_value(); }
    T& operator*() { return m_Value ? *m_Value : throw std::runtime_error(m_Error); }
    const T& operator*() const { return m_Value ? *m_Value : throw std::runtime_error(m_Error); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    const std::string& Error() const { return m_Error; }

private:
    std::optional<T> m_Value;
    std::string m_Error;
};
