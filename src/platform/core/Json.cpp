/*
 * Reads and writes JSON through Value. Parse feeds the events of nlohmann's parser straight into a
 * ValueBuilder, so no second document tree is built, and the builder's Finish gives either the
 * value or the reason for failing. Write walks a Value recursively with a Writer, which appends to
 * one string and tracks the depth for indentation. A handler that returns false stops the parser.
 */
#include "platform/core/Json.h"

#include "platform/core/ValueBuilder.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace Json {
namespace {

/// The events of nlohmann's parser, under the names that it expects.
struct Events {
    ValueBuilder builder;

    bool null() { return builder.Add(nullptr); }
    bool boolean(bool value) { return builder.Add(value); }
    bool number_integer(int64_t value) { return builder.Add(value); }
    bool number_unsigned(uint64_t value) {
        // Values are signed, so a number above INT64_MAX, such as 9223372036854775808, is kept as
        // a double and may lose its last digits.
        return std::in_range<int64_t>(value) ? builder.Add(value) : builder.Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return builder.Add(value); }
    bool string(std::string& text) { return builder.Add(std::move(text)); }
    bool binary(nlohmann::json::binary_t& bytes) { return builder.Add(Value::Binary(bytes)); }
    bool key(std::string& text) { return builder.Key(std::move(text)); }
    bool start_object(size_t) { return builder.Open(Value::Map()); }
    bool end_object() { return builder.Close(); }
    bool start_array(size_t) { return builder.Open(Value::List()); }
    bool end_array() { return builder.Close(); }
    // The library's own message quotes the text, which may hold a secret.
    bool parse_error(size_t position, const std::string&, const std::exception&) {
        return builder.Refuse(fmt::format("it is not JSON at byte {}", position));
    }
};

class Writer {
public:
    explicit Writer(Style style) : m_Style(style) {}

    // Moves the text out, so it is called once, after the last Write.
    std::string Finish() { return std::move(m_Text); }

    void Write(const Value& value) {
        switch (value.GetKind()) {
        case Value::Kind::Null: m_Text += "null"; break;
        case Value::Kind::Bool: m_Text += value.AsBool() ? "true" : "false"; break;
        case Value::Kind::Int: m_Text += std::to_string(value.AsInt()); break;
        case Value::Kind::Float: WriteFloat(value); break;
        case Value::Kind::String: WriteString(value.AsString()); break;
        // Stays on one line in either style, and reads back as a list of integers, not as bytes.
        case Value::Kind::Binary: m_Text += fmt::format("[{}]", fmt::join(value.AsBinary(), ",")); break;
        case Value::Kind::List: WriteItems(value, '[', ']'); break;
        case Value::Kind::Map: WriteItems(value, '{', '}'); break;
        }
    }

private:
    void WriteFloat(const Value& value) {
        if (!std::isfinite(value.AsDouble()))
            return Write(nullptr);
        // A single is printed as one, or 0.1 would come out as 0.10000000149011612.
        const std::string digits =
            value.IsSingle() ? fmt::to_string(value.AsFloat()) : fmt::to_string(value.AsDouble());
        m_Text += digits;
        // Keeps a whole number a float when it is read again: 3 becomes "3.0", while "1e+20"
        // already reads as one.
        if (digits.find_first_of(".e") == digits.npos)
            m_Text += ".0";
    }

    void WriteString(const std::string& text) {
        // The library escapes the text. Non-ASCII characters stay as they are, and invalid UTF-8
        // is replaced, where the default handler would throw.
        m_Text += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    void WriteItems(const Value& container, char open, char close) {
        m_Text += open;
        ++m_Depth;
        for (size_t i = 0; i < container.Size(); ++i) {
            if (i > 0)
                m_Text += ',';
            BreakLine();
            // Keys and items of a map run in parallel, so one index serves both.
            if (container.IsMap()) {
                WriteString(container.Keys()[i]);
                m_Text += m_Style == Style::Indented ? ": " : ":";
            }
            Write(container.Items()[i]);
        }
        // Lowered before the last line break, so the closing bracket lines up with the line that
        // opened it. An empty container gets no break and stays "[]" or "{}".
        --m_Depth;
        if (container.Size() > 0)
            BreakLine();
        m_Text += close;
    }

    void BreakLine() {
        if (m_Style == Style::Indented)
            m_Text.append(1, '\n').append(2 * m_Depth, ' ');
    }

    Style m_Style;
    size_t m_Depth = 0;
    std::string m_Text;
};

} // namespace

Result<Value> Parse(std::string_view text) {
    return Parse(text, Limits{});
}

Result<Value> Parse(std::string_view text, const Limits& limits) {
    // Checked before parsing, so an oversized text costs no work.
    if (text.size() > limits.maxBytes)
        return Failure{fmt::format("it is longer than {} bytes", limits.maxBytes)};
    Events events;
    events.builder.SetMaxValues(limits.maxValues);
    // The returned bool is not needed, since parse_error hands its reason to the builder. By
    // default the parser also rejects text after the value.
    nlohmann::json::sax_parse(text, &events);
    return events.builder.Finish();
}

std::string Write(const Value& value, Style style) {
    Writer writer(style);
    writer.Write(value);
    return writer.Finish();
}

} // namespace Json
