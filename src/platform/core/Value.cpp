/*
 * Stores one node of a data tree. The kind decides which storage counts: scalars share one 64-bit
 * integer, text and bytes share one string, and lists and maps share one vector of items, with a
 * map's keys in a second vector at the same positions. Typed readers go through Expect, which
 * throws with the source line, while a lookup by key that misses gives null.
 */
#include "platform/core/Value.h"

#include <bit>

namespace {

const char* Describe(Value::Kind kind) {
    // Indexed by Kind, so the order must match the enum.
    constexpr const char* NAMES[] = {"nothing", "true or false", "a whole number", "a number",
                                     "a text",  "bytes",         "a list",         "a map"};
    return NAMES[ToInt(kind)];
}

} // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(Kind kind, int64_t value) : m_Kind(kind), m_Scalar(value) {}
Value::Value(bool value) : Value(Kind::Bool, value) {}
// Keeps the exact bits, so equality tells 0.0 from -0.0.
Value::Value(double value) : Value(Kind::Float, std::bit_cast<int64_t>(value)) {}
Value::Value(float value) : Value(static_cast<double>(value)) {
    m_IsSingle = true;
}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(std::string text) : m_Kind(Kind::String), m_Text(std::move(text)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// Both go through a temporary, since the source may be one of this value's own items.
Value& Value::operator=(const Value& other) {
    return *this = Value(other);
}

Value& Value::operator=(Value&& other) noexcept {
    // Empties the source before the swaps. This value's old items then live on in `source` until
    // the return, even if `other` was one of them.
    Value source(std::move(other));
    m_Kind = source.m_Kind;
    m_IsSingle = source.m_IsSingle;
    m_Line = source.m_Line;
    m_Scalar = source.m_Scalar;
    m_Text.swap(source.m_Text);
    m_Items.swap(source.m_Items);
    m_Keys.swap(source.m_Keys);
    return *this;
}

Value Value::Binary(ByteView bytes) {
    Value value(Strings::AsText(bytes));
    // The bytes lie in m_Text like a string's, but the changed kind makes AsString refuse them.
    value.m_Kind = Kind::Binary;
    return value;
}

Value Value::List(std::vector<Value> items) {
    Value list = List();
    list.m_Items = std::move(items);
    return list;
}

Value Value::List() {
    return Value(Kind::List, 0);
}

Value Value::Map() {
    return Value(Kind::Map, 0);
}

bool Value::operator==(const Value& other) const {
    // Line and single precision are left out. Int 1 differs from Float 1.0, and so do maps with
    // the same entries in another order.
    return m_Kind == other.m_Kind && m_Scalar == other.m_Scalar && m_Text == other.m_Text && m_Keys == other.m_Keys &&
           m_Items == other.m_Items;
}

void Value::Refuse(const std::string& reason) const {
    throw ValueError(reason, m_Line);
}

void Value::Expect(Kind kind) const {
    if (m_Kind != kind) {
        Refuse(fmt::format("expected {}, found {}", Describe(kind), Describe(m_Kind)));
    }
}

bool Value::AsBool() const {
    Expect(Kind::Bool);
    return m_Scalar != 0;
}

int64_t Value::AsInt() const {
    Expect(Kind::Int);
    return m_Scalar;
}

double Value::AsDouble() const {
    if (m_Kind == Kind::Int) {
        // Integers beyond 2^53 may be rounded here.
        return static_cast<double>(m_Scalar);
    }
    Expect(Kind::Float);
    return std::bit_cast<double>(m_Scalar);
}

const std::string& Value::AsString() const {
    Expect(Kind::String);
    return m_Text;
}

ByteView Value::AsBinary() const {
    Expect(Kind::Binary);
    return Strings::AsBytes(m_Text);
}

const Value* Value::Find(std::string_view key) const {
    // Only maps have keys, so any other kind finds nothing instead of throwing.
    const int index = IndexOf(m_Keys, key);
    return index < 0 ? nullptr : &m_Items[index];
}

Value* Value::Find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::operator[](std::string_view key) const {
    // Shared by all misses, so a chained lookup such as value["a"]["b"] gives null when "a" is
    // absent.
    static const Value none;
    const Value* found = Find(key);
    return found ? *found : none;
}

const Value& Value::At(size_t index) const {
    if (index >= m_Items.size()) {
        Refuse(fmt::format("expected a list of at least {}", index + 1));
    }
    return m_Items[index];
}

Value& Value::Add(Value item) {
    if (IsNull()) {
        m_Kind = Kind::List;
    }
    Expect(Kind::List);
    return m_Items.emplace_back(std::move(item));
}

Value& Value::Set(std::string_view key, Value value) {
    Value* known = Find(key);
    // Replacing keeps the key's place in the order. A value that is neither a map nor null holds
    // no key, so it reaches Append and throws.
    return known ? *known = std::move(value) : Append(std::string(key), std::move(value));
}

Value& Value::Append(std::string key, Value value) {
    if (IsNull()) {
        m_Kind = Kind::Map;
    }
    Expect(Kind::Map);
    // No search for the key is made, so one already present would be stored twice.
    m_Keys.push_back(std::move(key));
    return m_Items.emplace_back(std::move(value));
}

void Value::Remove(std::string_view key) {
    const int index = IndexOf(m_Keys, key);
    if (index >= 0) {
        // Both vectors lose the same position, which keeps keys and values paired.
        m_Keys.erase(m_Keys.begin() + index);
        m_Items.erase(m_Items.begin() + index);
    }
}
