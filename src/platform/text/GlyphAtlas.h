#pragma once

#include <unordered_map>

#include "platform/core/Core.h"

class Texture;
struct GlyphBitmap;

struct Glyph {
    Rect box; ///< In pixels from the pen, y up. No width for a character without ink.
    Rect uv;
    float outlineShift = 0; ///< The outline's picture lies this far right of `uv`, in the same box.
};

/// The one texture that holds every character drawn so far, each at the size in pixels at which it is shown.
class GlyphAtlas {
public:
    static GlyphAtlas& Get();

    /// When the texture is full, an empty one takes its place: glyphs found before belong to the old one.
    Glyph Find(char32_t code, bool bold, float pixelSize, float outlinePixels);
    const Ref<Texture>& GetTexture() const { return m_Texture; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    GlyphAtlas();
    void Reset(int side);
    Glyph Add(const GlyphBitmap& bitmap);
    Shelf* FindShelf(int width, int height);

    Ref<Texture> m_Texture;
    std::unordered_map<uint64_t, Glyph> m_Glyphs;
    std::vector<Shelf> m_Shelves;
};
