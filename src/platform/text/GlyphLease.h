#pragma once

#include <vector>

/// The glyphs that one mesh draws. The atlas keeps them while they are held, whatever else it gives up to make room;
/// dropping the lease gives them back.
class GlyphLease {
public:
    /// A served lease, for text that came from outside the game, never takes the room kept for the game's own texts.
    explicit GlyphLease(bool isServed = false) : m_IsServed(isServed) {}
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
    bool m_LacksGlyphs = false;
};
