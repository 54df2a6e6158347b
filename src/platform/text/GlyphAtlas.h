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

    /// When the texture is full, a larger one with the same glyphs takes its place, up to the largest side; a full one
    /// of that side gives way to an empty one. Either way the glyphs found before belong to the old texture. An empty
    /// one that fills again soon after waits longer each time before it gives way, and meanwhile glyphs that do not
    /// fit are left out (no box), with a warning in the log: what is shown at once never makes it give way frame
    /// after frame.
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
    void Grow();
    /// Whether a full texture of the largest side may give way to an empty one now.
    bool MayEmpty();
    /// Whether one that just gave way, or just reached that side, must keep what it holds a while yet.
    static bool IsWaiting();
    Glyph Add(const GlyphBitmap& bitmap);
    Shelf* FindShelf(int width, int height);

    Ref<Texture> m_Texture;
    std::unordered_map<uint64_t, Glyph> m_Glyphs;
    std::vector<Shelf> m_Shelves;
    /// A glyph found no room, and the texture could not give way.
    bool m_IsFull = false;
};
