/*
 * Converts between MessagePack bytes and Value trees. For reading, the library's parser calls
 * Events item by item, and Events passes each one to a ValueBuilder, whose Finish gives the result
 * or the refusal. For writing, Writer walks the tree recursively and is at the same time the
 * stream that the library's packer appends to.
 */
#include "platform/core/MessagePack.h"

#include "platform/core/Strings.h"
#include "platform/core/ValueBuilder.h"

#ifndef MSGPACK_NO_BOOST
#define MSGPACK_NO_BOOST
#endif
#include <msgpack/pack.hpp>
#include <msgpack/unpack.hpp>

#include <bit>

namespace MessagePack {
namespace {

/// The events of the library's parser, under the names that it expects.
class Events : public msgpack::v2::null_visitor {
public:
    /// Every item takes at least one byte, so no true length exceeds the size of the input.
    explicit Events(size_t inputSize) : builder(inputSize) {}

    ValueBuilder builder;

    bool visit_nil() { return Add(nullptr); }
    bool visit_boolean(bool value) { return Add(value); }
    bool visit_negative_integer(int64_t value) { return Add(value); }
    bool visit_positive_integer(uint64_t value) {
        // Value's integers are signed, so anything above INT64_MAX becomes a double and may lose
        // its last digits: 2^64 - 1 turns into 2^64.
        return std::in_range<int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool visit_float32(float value) { return Add(value); }
    bool visit_float64(double value) { return Add(value); }
    bool visit_str(const char* text, uint32_t size) {
        return m_InKey ? builder.Key({text, size}) : builder.Add(std::string(text, size));
    }
    bool visit_bin(const char* data, uint32_t size) { return Add(Value::Binary(Strings::AsBytes({data, size}))); }
    bool visit_ext(const char*, uint32_t) { return builder.Refuse("it holds an extension type"); }
    bool start_array(uint32_t size) { return m_InKey ? RefuseKey() : builder.Open(Value::List(), size); }
    bool end_array() { return builder.Close(); }
    bool start_map(uint32_t size) { return m_InKey ? RefuseKey() : builder.Open(Value::Map(), size); }
    bool end_map() { return builder.Close(); }
    bool start_map_key() {
        m_InKey = true;
        return true;
    }
    bool end_map_key() {
        m_InKey = false;
        return true;
    }
    void insufficient_bytes(size_t, size_t) { builder.Refuse("it is cut short"); }

private:
    bool Add(Value value) {
        if (!m_InKey)
            return builder.Add(std::move(value));
        // The integer 7 becomes the key "7", so 7 and "7" in one map meet under the same text.
        return value.IsInt() ? builder.Key(std::to_string(value.AsInt())) : RefuseKey();
    }
    bool RefuseKey() { return builder.Refuse("a key is neither a text nor an integer"); }

    // Set between the start and the end of a map key. A flag is enough where a stack might be
    // expected, because a list or map inside a key is refused and keys therefore never nest.
    bool m_InKey = false;
};

class Writer {
public:
    Bytes bytes;

    /// Called by the library's packer.
    void write(const char* data, size_t size) { bytes.insert(bytes.end(), data, data + size); }

    void Write(const Value& value) {
        switch (value.GetKind()) {
        case Value::Kind::Null: m_Packer.pack_nil(); break;
        case Value::Kind::Bool: value.AsBool() ? m_Packer.pack_true() : m_Packer.pack_false(); break;
        // The packer picks the shortest encoding that holds the number, so 5 takes a single byte.
        case Value::Kind::Int: m_Packer.pack_int64(value.AsInt()); break;
        case Value::Kind::Float: WriteFloat(value); break;
        case Value::Kind::String: WriteString(value.AsString()); break;
        case Value::Kind::Binary: WriteBinary(Strings::AsText(value.AsBinary())); break;
        case Value::Kind::List:
        case Value::Kind::Map: WriteItems(value); break;
        }
    }

private:
    /// By hand, because the library packs 1.0 as the integer 1.
    void WriteFloat(const Value& value) {
        constexpr uint8_t FLOAT_32 = 0xCA;
        constexpr uint8_t FLOAT_64 = 0xCB;
        // A single stays 4 bytes long and keeps its kind when read back: 1.0f is written as CA 3F
        // 80 00 00.
        const bool single = value.IsSingle();
        const uint64_t bits =
            single ? std::bit_cast<uint32_t>(value.AsFloat()) : std::bit_cast<uint64_t>(value.AsDouble());
        bytes.push_back(single ? FLOAT_32 : FLOAT_64);
        // The format wants the highest byte first. Shifting gives that order whatever the byte
        // order of the machine.
        for (int shift = single ? 24 : 56; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<uint8_t>(bits >> shift));
    }

    void WriteString(std::string_view text) { m_Packer.pack_str(text.size()).pack_str_body(text.data(), text.size()); }
    void WriteBinary(std::string_view data) { m_Packer.pack_bin(data.size()).pack_bin_body(data.data(), data.size()); }

    // The header announces the number of items, or of key and value pairs for a map, so exactly
    // that many must follow. Keys and Items run in parallel: entry i of one belongs to entry i of
    // the other.
    void WriteItems(const Value& container) {
        container.IsMap() ? m_Packer.pack_map(container.Size()) : m_Packer.pack_array(container.Size());
        for (size_t i = 0; i < container.Size(); ++i) {
            if (container.IsMap())
                WriteString(container.Keys()[i]);
            Write(container.Items()[i]);
        }
    }

    // Holds a reference to this very Writer, so a Writer must not be copied or moved: the new
    // packer would go on writing into the old object.
    msgpack::packer<Writer> m_Packer{*this};
};

} // namespace

Result<Value> Parse(ByteView bytes, size_t* usedBytes) {
    Events events(bytes.size());
    size_t used = 0;
    // An event may have refused already with its own reason, so the builder can be refused twice
    // for one input.
    if (!msgpack::v2::parse(Strings::AsText(bytes).data(), bytes.size(), used, events))
        events.builder.Refuse("it is not MessagePack");
    if (usedBytes)
        *usedBytes = used;
    return events.builder.Finish();
}

Bytes Write(const Value& value) {
    Writer writer;
    writer.Write(value);
    // Just the buffer leaves; a member is not moved out by a plain return.
    return std::move(writer.bytes);
}

} // namespace MessagePack
