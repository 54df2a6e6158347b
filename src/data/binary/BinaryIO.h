#pragma once

#include "platform/core/Result.h"

#include <bit>
#include <string>
#include <vector>

static_assert(std::endian::native == std::endian::little, "The binary forms copy numbers as they lie in memory.");

/// Lets one routine of a record serve both directions: a reader fills each field that it is given, a writer stores it.
///
/// Failure is sticky. After a read past the end, or a value that the form cannot hold, `HasFailed` stays true and
/// further reads give zeros, so a routine runs to its end and its caller checks once.
class BinaryIO {
public:
    /// The most bytes in a text, and the most elements in a table.
    static constexpr size_t MAX_COUNT = INT16_MAX;
    /// The most positions that PushPoint can hold.
    static constexpr int STACK_SIZE = 8;

    virtual ~BinaryIO() = default;

    /// Returns the stored value, which the caller assigns to its field.
    template <class T>
    T Enum(T value) {
        auto stored = static_cast<int32_t>(value);
        Int(stored);
        return static_cast<T>(stored);
    }
    virtual void Bool(bool& field) = 0;
    virtual void Byte(uint8_t& field) = 0;
    virtual void Short(int16_t& field) = 0;
    virtual void Int(int32_t& field) = 0;
    virtual void Long(int64_t& field) = 0;
    virtual void Float(float& field) = 0;
    /// Reading an empty text leaves the field as it was.
    virtual void String(std::string& field) = 0;
    virtual void ByteTable(Bytes& field) = 0;
    virtual void ShortTable(std::vector<int16_t>& field) = 0;
    virtual void IntTable(std::vector<int32_t>& field) = 0;

    bool HasFailed() const { return m_Failed; }

protected:
    bool m_Failed = false;
};
