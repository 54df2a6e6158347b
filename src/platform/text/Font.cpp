#include "platform/text/Font.h"

#include <fmt/format.h>
#include <ft2build.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace {

struct FontFile {
    const char* path;
    const char* package;
};

// The medium cut stands in for regular, which is too thin on a small screen.
constexpr FontFile REGULAR{"/usr/share/fonts/opentype/mplus/Mplus1-Medium.otf", "fonts-mplus"};
constexpr FontFile BOLD{"/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf", "fonts-mplus"};
constexpr FontFile FIXED_WIDTH{"/usr/share/fonts/opentype/mplus/Mplus1Code-Medium.otf", "fonts-mplus"};
constexpr FontFile FIXED_WIDTH_BOLD{"/usr/share/fonts/opentype/mplus/Mplus1Code-Bold.otf", "fonts-mplus"};
constexpr FontFile REGULAR_FALLBACK{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "fonts-noto-cjk"};
constexpr FontFile BOLD_FALLBACK{"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "fonts-noto-cjk"};

constexpr float SUBPIXELS = 64; // FreeType counts in 26.6 fixed point.
constexpr FT_UInt ONE_POINT_PER_PIXEL = 72;

FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0)
            throw std::runtime_error("FreeType could not be started.");
        return made;
    }();
    return library;
}

FT_Face Open(const FontFile& file) {
    FT_Face face = nullptr;
    if (FT_New_Face(Library(), file.path, 0, &face) != 0) {
        throw std::runtime_error(fmt::format("The font {} cannot be read; install {}.", file.path, file.package));
    }
    return face;
}

/// Turns the glyph in the face's slot into a bitmap, thickened by `radius` pixels. Null when that fails.
FT_Glyph Rasterise(FT_Face face, float radius) {
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0)
        return nullptr;
    FT_Stroker stroker = nullptr;
    if (radius > 0 && FT_Stroker_New(Library(), &stroker) == 0) {
        FT_Stroker_Set(stroker, std::lround(radius * SUBPIXELS), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        FT_Glyph_Stroke(&glyph, stroker, true);
        FT_Stroker_Done(stroker);
    }
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        return glyph;
    FT_Done_Glyph(glyph);
    return nullptr;
}

/// Adds `source` to `pixels`, which has the frame of `frame`.
void Stamp(const FT_BitmapGlyphRec& source, const GlyphBitmap& frame, std::vector<uint8_t>& pixels) {
    const bool isEmpty = pixels.empty();
    pixels.resize(static_cast<size_t>(frame.width) * frame.height);
    // The columns of the source that fall inside the frame, the same on every row.
    const int shift = source.left - frame.left;
    const int first = std::max(0, -shift);
    const int end = std::min(static_cast<int>(source.bitmap.width), frame.width - shift);
    if (end <= first)
        return;
    for (int row = 0; row < static_cast<int>(source.bitmap.rows); ++row) {
        const int y = frame.top - source.top + row;
        if (y < 0 || y >= frame.height)
            continue;
        const uint8_t* from = source.bitmap.buffer + static_cast<ptrdiff_t>(row) * source.bitmap.pitch + first;
        uint8_t* to = pixels.data() + static_cast<ptrdiff_t>(y) * frame.width + shift + first;
        if (isEmpty) {
            std::copy_n(from, end - first, to);
            continue;
        }
        for (int column = 0; column < end - first; ++column)
            to[column] = static_cast<uint8_t>(std::min(255, to[column] + from[column]));
    }
}

} // namespace

struct Font::Faces {
    struct Character {
        FT_Face face;
        FT_UInt index;
        float advance;
    };

    ~Faces() {
        FT_Done_Face(main);
        if (fallback)
            FT_Done_Face(fallback);
    }

    Character Find(char32_t code) {
        // One place for every character of the Basic Multilingual Plane, where the game's texts lie: the table stays
        // of one size whatever a text holds, and a character of another plane takes the place of the one that shares
        // its low bits.
        if (known.empty())
            known.assign(KNOWN_COUNT, Known{});
        Known& slot = known[code % KNOWN_COUNT];
        if (slot.code != code) {
            FT_Face face = main;
            FT_UInt index = FT_Get_Char_Index(face, code);
            // The main font has its ellipsis on the baseline, and Japanese text wants it in the middle of the line.
            if ((index == 0 || code == U'…') && next) {
                slot = {.code = code, .source = Source::Next};
                return next->m_Faces->Find(code);
            }
            if (index == 0 || code == U'…') {
                // Opened on first need: it is large, and most screens never reach it.
                OpenFallback();
                face = fallback;
                index = FT_Get_Char_Index(face, code);
            }
            FT_Fixed units = 0;
            FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &units);
            slot = {.code = code,
                    .index = index,
                    .advance = static_cast<float>(units) / face->units_per_EM,
                    .source = face == fallback ? Source::Fallback : Source::Main};
        }
        if (slot.source == Source::Next)
            return next->m_Faces->Find(code);
        return {slot.source == Source::Fallback ? fallback : main, slot.index, slot.advance};
    }

    void OpenFallback() {
        if (!fallback && !next)
            fallback = Open(fallbackFile);
    }

    /// Which face draws a character.
    enum class Source : uint8_t { Main, Fallback, Next };
    struct Known {
        /// None: no code point is this large.
        char32_t code = std::numeric_limits<char32_t>::max();
        FT_UInt index = 0;
        float advance = 0;
        Source source = Source::Main;
    };
    static constexpr size_t KNOWN_COUNT = 0x10000;

    FT_Face main = nullptr;
    FT_Face fallback = nullptr;
    FontFile fallbackFile{};
    /// The font that draws what this one lacks, in place of `fallback`.
    Font* next = nullptr;
    std::vector<Known> known;
};

Font::Font(bool bold, FontFamily family) : m_Faces(std::make_unique<Faces>()) {
    if (family == FontFamily::FixedWidth) {
        m_Faces->main = Open(bold ? FIXED_WIDTH_BOLD : FIXED_WIDTH);
        m_Faces->next = &Get(bold);
        return;
    }
    m_Faces->main = Open(bold ? BOLD : REGULAR);
    m_Faces->fallbackFile = bold ? BOLD_FALLBACK : REGULAR_FALLBACK;
}

Font::~Font() = default;

Font& Font::Get(bool bold, FontFamily family) {
    if (family == FontFamily::FixedWidth) {
        if (bold) {
            static Font heavy(true, family);
            return heavy;
        }
        static Font regular(false, family);
        return regular;
    }
    if (bold) {
        static Font heavy(true, family);
        return heavy;
    }
    static Font regular(false, family);
    return regular;
}

void Font::OpenEveryFace() {
    for (const FontFamily family : {FontFamily::Game, FontFamily::FixedWidth}) {
        for (const bool bold : {false, true})
            Get(bold, family).m_Faces->OpenFallback();
    }
}

float Font::Advance(char32_t code) {
    return m_Faces->Find(code).advance;
}

GlyphBitmap Font::Render(char32_t code, float pixelSize, float outlinePixels) {
    const Faces::Character character = m_Faces->Find(code);
    FT_Set_Char_Size(character.face, 0, std::lround(pixelSize * SUBPIXELS), ONE_POINT_PER_PIXEL, ONE_POINT_PER_PIXEL);
    // Light hinting sharpens horizontal strokes and leaves widths alone.
    if (FT_Load_Glyph(character.face, character.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};

    using OwnedGlyph = std::unique_ptr<FT_GlyphRec, void (*)(FT_Glyph)>;
    const OwnedGlyph fill(Rasterise(character.face, 0), FT_Done_Glyph);
    const OwnedGlyph stroke(outlinePixels > 0 ? Rasterise(character.face, outlinePixels) : nullptr, FT_Done_Glyph);
    if (!fill)
        return {};
    const auto& inner = *reinterpret_cast<FT_BitmapGlyph>(fill.get());
    const auto& outer = stroke ? *reinterpret_cast<FT_BitmapGlyph>(stroke.get()) : inner;
    if (inner.bitmap.width == 0 || inner.bitmap.rows == 0)
        return {};

    GlyphBitmap bitmap;
    bitmap.width = static_cast<int>(outer.bitmap.width);
    bitmap.height = static_cast<int>(outer.bitmap.rows);
    bitmap.left = outer.left;
    bitmap.top = outer.top;
    Stamp(inner, bitmap, bitmap.fill);
    if (outlinePixels > 0) {
        bitmap.outline = bitmap.fill;
        Stamp(outer, bitmap, bitmap.outline);
    }
    return bitmap;
}
