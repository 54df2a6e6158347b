#pragma once

#include "platform/core/Result.h"

#include <string_view>
#include <type_traits>

/// Thrown when a Value is read as what it is not. FromValue turns it into a Status.
struct ValueError : std::runtime_error {
    ValueError(const std::string& reason, int line) : std::runtime_error(reason), line(line) {}
    int line;
};

/// The tree between records and every format: JSON, MessagePack, YAML, tables. Maps keep their order.
class Value {
public:
    enum class Kind : uint8_t { Null, Bool, Int, Float, String, Binary, List, Map };

    Value();
    Value(std::nullptr_t);
    Value(bool value);
    Value(const void*) = delete;
    template <class T>
        requires(std::is_integral_v<T> || std::is_enum_v<T>)
    Value(T value) : Value(Kind::Int, static_cast<int64_t>(value)) {}
    Value(float value);
    Value(double value);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    static Value Binary(ByteView bytes);
    static Value List(std::vector<Value> items);
    static Value List();
    static Value Map();

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();
    bool operator==(const Value& other) const;

    Kind GetKind() const { return m_Kind; }
    bool IsNull() const { return m_Kind == Kind::Null; }
    bool IsBool() const { return m_Kind == Kind::Bool; }
    bool IsInt() const { return m_Kind == Kind::Int; }
    bool IsNumber() const { return m_Kind == Kind::Int || m_Kind == Kind::Float; }
    /// A Float that came from 32 bits, which a writer should print and pack as such.
    bool IsSingle() const { return m_IsSingle; }
    bool IsString() const { return m_Kind == Kind::String; }
    bool IsList() const { return m_Kind == Kind::List; }
    bool IsMap() const { return m_Kind == Kind::Map; }

    // Each throws ValueError for another kind. An Int reads as a number.
    bool AsBool() const;
    int64_t AsInt() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsString() const;
    ByteView AsBinary() const;

    /// The items of a list, or the values of a map; empty for anything else.
    const std::vector<Value>& Items() const { return m_Items; }
    std::vector<Value>& Items() { return m_Items; }
    /// The keys of a map, in step with Items.
    const std::vector<std::string>& Keys() const { return m_Keys; }
    size_t Size() const { return m_Items.size(); }
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// Null when absent.
    const Value& operator[](std::string_view key) const;
    const Value& At(size_t index) const;

    /// Makes a null value a list. Returns the stored item.
    Value& Add(Value item);
    /// Makes a null value a map; replaces the value of a key that it holds. Returns the stored value.
    Value& Set(std::string_view key, Value value);
    /// Set for a key known to be new.
    Value& Append(std::string key, Value value);
    void Remove(std::string_view key);

    /// Where a text source had this value, for error messages; 0 when unknown.
    int Line() const { return m_Line; }
    void SetLine(int line) { m_Line = line; }
    [[noreturn]] void Refuse(const std::string& reason) const;

private:
    Value(Kind kind, int64_t value);
    void Expect(Kind kind) const;

    Kind m_Kind = Kind::Null;
    bool m_IsSingle = false;
    int m_Line = 0;
    /// A bool, an integer or the bits of a double.
    int64_t m_Scalar = 0;
    std::string m_Text;
    std::vector<Value> m_Items;
    std::vector<std::string> m_Keys;
};
