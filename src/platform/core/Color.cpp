/*
 * Turns colours into text and content values and back. Parsing sends a name through a table to its
 * hex form, then reads the hex channel by channel. The content traits hand strings to that parser
 * and other values to the float list reader. Color is written as floats, which keep the fractions
 * that bytes would lose, while Color32 is written as hex and passes through Color both ways.
 */
#include "platform/core/Color.h"

#include "platform/core/FloatList.h"

namespace {

// Each entry is hex with its leading '#', which Parse relies on: it calls itself on the entry, and
// a bare name there would be looked up again.
constexpr std::pair<std::string_view, std::string_view> NAMED_COLORS[] = {
    {"aqua", "#0ff"},      {"black", "#000"},     {"blue", "#00f"},        {"brown", "#a52a2a"},
    {"clear", "#0000"},    {"cyan", "#0ff"},      {"darkblue", "#00008b"}, {"fuchsia", "#f0f"},
    {"gray", "#808080"},   {"green", "#008000"},  {"grey", "#808080"},     {"lightblue", "#add8e6"},
    {"lime", "#0f0"},      {"magenta", "#f0f"},   {"maroon", "#800000"},   {"navy", "#000080"},
    {"olive", "#808000"},  {"orange", "#ffa500"}, {"purple", "#800080"},   {"red", "#f00"},
    {"silver", "#c0c0c0"}, {"teal", "#008080"},   {"white", "#fff"},       {"yellow", "#ff0"}};

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) {
        const int index =
            FindIndex(NAMED_COLORS, [&](const auto& named) { return Strings::EqualsIgnoreCase(named.first, text); });
        return index < 0 ? std::nullopt : Parse(NAMED_COLORS[index].second);
    }
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }
    // The short forms give one digit to a channel and the long ones two. A lone digit is divided
    // by 15, so "#f80" has green 8/15, the same as 0x88/255 in "#ff8800".
    const size_t digits = text.size() <= 4 ? 1 : 2;
    // Starting from white leaves alpha at 1 when the text has only three channels.
    Color color = White();
    for (size_t channel = 0; channel * digits < text.size(); ++channel) {
        const char* start = text.data() + channel * digits;
        unsigned level = 0;
        // The end pointer is checked because from_chars stops quietly at a bad digit: "1g" would
        // otherwise pass as 1.
        if (std::from_chars(start, start + digits, level, 16).ptr != start + digits) {
            return std::nullopt;
        }
        color[static_cast<int>(channel)] = static_cast<float>(level) / (digits == 1 ? 15 : 255);
    }
    return color;
}

std::string Color::ToHex() const {
    const Color32 bytes = ToBytes();
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

Value ValueTraits<Color>::Write(const Color& c) {
    return FloatList::Write({c.r, c.g, c.b, c.a});
}

void ValueTraits<Color>::Read(const Value& value, Color& c) {
    if (!value.IsString()) {
        // Set before the read, so a value that leaves alpha out comes out opaque whatever `c`
        // held.
        c.a = 1;
        FloatList::Read(value, 3, {{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}});
        return;
    }
    const std::optional<Color> parsed = Color::Parse(value.AsString());
    if (!parsed) {
        value.Refuse(fmt::format("\"{}\" is no colour", value.AsString()));
    }
    c = *parsed;
}

Value ValueTraits<Color32>::Write(const Color32& c) {
    return "#" + Color(c).ToHex();
}

void ValueTraits<Color32>::Read(const Value& value, Color32& c) {
    Color color;
    ValueTraits<Color>::Read(value, color);
    c = color.ToBytes();
}
