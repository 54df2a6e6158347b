#pragma once

#include <cstdint>
#include <limits>
#include <vector>

/// The glyphs that one mesh draws. The atlas keeps them while they are held, whatever else it gives up to make room;
/// dropping the lease gives them back.
class GlyphLease {
public:
    /// A served lease, for text that came from outside the game, never takes the room kept for the game's own texts.
    explicit GlyphLease(bool isServed = false);
    GlyphLease(GlyphLease&& other) noexcept;
    GlyphLease& operator=(GlyphLease&& other) noexcept;
    GlyphLease(const GlyphLease&) = delete;
    GlyphLease& operator=(const GlyphLease&) = delete;
    ~GlyphLease();

    /// Whether a glyph was left out for want of room: the mesh must be made again once the atlas HasRoom.
    bool LacksGlyphs() const { return m_LacksGlyphs; }

    /// How many glyphs that the atlas does not have yet it may still draw for this lease (any number, unless told).
    /// Past that, those asked for are not drawn, and counted as undrawn, for a later frame to draw.
    void AllowDrawing(int64_t glyphs) {
        m_MayDraw = glyphs;
        m_IsBudgeted = true;
    }
    int64_t MayDraw() const { return m_MayDraw; }
    /// The glyphs asked for that were not drawn, as the allowance had run out.
    int64_t Undrawn() const { return m_Undrawn; }

private:
    friend class GlyphAtlas;

    void Release();

    std::vector<int> m_Slots;
    bool m_IsServed = false;
    bool m_LacksGlyphs = false;
    int64_t m_MayDraw = std::numeric_limits<int64_t>::max();
    int64_t m_Undrawn = 0;
    /// Whether it was given an allowance, which a growth of the atlas ends.
    bool m_IsBudgeted = false;
};
