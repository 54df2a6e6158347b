/*
 * Holds a colour in two forms, bytes for storage and floats for arithmetic, with conversions
 * between them. Bytes turn into floats implicitly, while the way back is an explicit ToBytes,
 * since it clamps and rounds. Sums and products are not clamped, so channels may leave 0 to 1
 * until they are made into bytes.
 */
#pragma once

#include "platform/core/Vector.h"

// Zero in every channel by default, which is transparent black rather than opaque.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr bool operator==(const Color32&) const = default;
};

/// Channels from 0 to 1, alpha not multiplied in. Content writes "#rrggbb", "#rrggbbaa", a name or [r, g, b, a].
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
    constexpr Color(Color32 c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color Clear() { return {}; }
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) { return Color32{r, g, b, a}; }
    /// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a basic HTML colour name.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color32 ToBytes() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }
    /// "RRGGBBAA"
    std::string ToHex() const;
    // Replaces alpha and leaves the rest, unlike the product with a number, which scales all four
    // channels.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // An index other than 0, 1 or 2 gives alpha; nothing checks the range.
    constexpr float& operator[](int i) { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }
    constexpr float operator[](int i) const { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;

private:
    // Adding a half before truncating rounds to the nearest byte: 0.5 becomes 127.5, then 128. The
    // clamp comes first, so the sum is at most 255.5 and fits in a byte, and a byte made into a
    // float returns as the same byte.
    static constexpr uint8_t ToByte(float channel) {
        return static_cast<uint8_t>(TruncToInt(Clamp01(channel) * 255 + 0.5f));
    }
};

DECLARE_VALUE_TRAITS(Color);
DECLARE_VALUE_TRAITS(Color32);
