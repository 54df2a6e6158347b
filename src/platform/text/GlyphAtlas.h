#pragma once

#include <array>
#include <unordered_map>

#include "platform/core/Core.h"
#include "platform/text/GlyphLease.h"

class Texture;
struct GlyphBitmap;

struct Glyph {
    Rect box; ///< In pixels from the pen, y up. No width for a character without ink, or one left out.
    Rect uv;
    float outlineShift = 0; ///< The outline's picture lies this far right of `uv`, in the same box.
};

/// The one texture that holds the characters drawn, each at the size in pixels at which it is shown.
class GlyphAtlas {
public:
    static GlyphAtlas& Get();

    /// The glyph, held from now on by `lease`. When the texture is full, a larger one with the same glyphs takes its
    /// place, up to the largest side; a full one of that side gives way to one that keeps only the glyphs held, once
    /// enough of it is held by no lease. Either way the glyphs found before belong to the old texture. A glyph that
    /// still finds no room is left out (no box), with a warning in the log, and the lease tells so: what is shown at
    /// once never makes the texture give way frame after frame.
    Glyph Find(char32_t code, bool bold, float pixelSize, float outlinePixels, GlyphLease& lease);
    const Ref<Texture>& GetTexture() const { return m_Texture; }
    /// Whether a glyph that finds no room now would make some: what a mesh that lacks glyphs waits for.
    bool HasRoom() const;

private:
    friend class GlyphLease;

    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    struct Slot {
        uint64_t key = 0;
        /// At the size at which it was drawn, before any stretch.
        Glyph glyph;
        /// None for a glyph without ink, and for a free slot.
        int shelf = -1;
        int x = 0;
        int width = 0;
        int holders = 0;
        bool isFree = false;
    };

    GlyphAtlas();
    void Grow();
    /// Makes a texture of the same side with the held glyphs alone, each shelf moved up and each glyph moved left.
    void Compact();
    bool MayCompact() const;
    std::optional<int> Add(uint64_t key, const GlyphBitmap& bitmap, bool isServed, uint64_t measure);
    int NewSlot(const Slot& slot);
    Shelf* FindShelf(int width, int height, bool isServed);
    void LeaveOut(uint64_t measure, bool isServed);
    int64_t Area(const Slot& slot) const;
    void Hold(int slot);
    void Release(int slot);

    Ref<Texture> m_Texture;
    std::unordered_map<uint64_t, int> m_Index;
    std::vector<Slot> m_Slots;
    std::vector<int> m_FreeSlots;
    std::vector<Shelf> m_Shelves;
    /// Of the glyphs that no lease holds: what a compaction would win.
    int64_t m_UnheldArea = 0;
    /// For the game's glyphs and for served ones, the smallest size and outline, in steps, that found no room since
    /// room was last made: a new glyph as large is left out without being drawn first.
    std::array<uint64_t, 2> m_LeftOutFrom;
};
