#pragma once

#include <cstdint>
#include <memory>
#include <vector>

/// One drawn character: rows of 8-bit coverage, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0; ///< From the pen to the first column.
    int top = 0;  ///< From the baseline up to the first row.
    std::vector<uint8_t> fill;
    std::vector<uint8_t> outline; ///< The thickened shape, as large as `fill`; empty when none was asked for.
};

/// The game's own typeface, or the fixed-width one of its family, which pages set code and columns in: Latin at half
/// the width of an em, kana and the commonest kanji at a whole em.
enum class FontFamily : uint8_t { Game, FixedWidth };

/// One weight of one of the game's typefaces, with a fallback for the characters that it lacks: the fixed-width face
/// falls back to the game's own, as a browser's fallback does, and that to a face that holds every kanji.
class Font {
public:
    /// Throws, naming the file and its package, when the typeface is not installed.
    static Font& Get(bool bold, FontFamily family = FontFamily::Game);
    /// Opens both weights of both families and their fallbacks now, rather than on first need: for a process that may
    /// open no file later. Throws as `Get` does.
    static void OpenEveryFace();
    ~Font();

    /// How far the pen moves, in ems. Unhinted, so that a text measures the same in a window of any size.
    float Advance(char32_t code);
    /// Empty for a character that leaves no ink.
    GlyphBitmap Render(char32_t code, float pixelSize, float outlinePixels);

private:
    struct Faces;

    Font(bool bold, FontFamily family);

    std::unique_ptr<Faces> m_Faces;
};
