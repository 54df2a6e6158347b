#pragma once

#include <vector>

/// The glyphs that one mesh draws. The atlas keeps them in place while they are held, whatever else it gives up to
/// make room; dropping the lease gives them back.
class GlyphLease {
public:
    /// A served lease, for text that came from outside the game, never takes the room kept for the game's own texts,
    /// and draws its characters no larger than the game's own largest at `pixelsPerUnit`, stretched beyond.
    explicit GlyphLease(bool isServed = false, float pixelsPerUnit = 1)
        : m_IsServed(isServed), m_PixelsPerUnit(pixelsPerUnit) {}
    GlyphLease(GlyphLease&& other) noexcept;
    GlyphLease& operator=(GlyphLease&& other) noexcept;
    GlyphLease(const GlyphLease&) = delete;
    GlyphLease& operator=(const GlyphLease&) = delete;
    ~GlyphLease();

    /// Whether a glyph was left out for want of room: the mesh must be made again once the atlas HasRoom.
    bool LacksGlyphs() const { return m_LacksGlyphs; }

private:
    friend class GlyphAtlas;

    void Release();

    std::vector<int> m_Slots;
    bool m_IsServed = false;
    float m_PixelsPerUnit = 1;
    bool m_LacksGlyphs = false;
};
