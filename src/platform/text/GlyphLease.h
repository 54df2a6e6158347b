#pragma once

#include <cmath>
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

    /// How much raster work it may still do for glyphs that the atlas does not have yet (any, unless told), counted in
    /// glyphs at the design size's pixels (GlyphAtlas::GlyphWork). Once that is spent, those asked for are not drawn,
    /// and their work is counted as undrawn, for a later frame to draw. The last glyph drawn may pass it by less than
    /// its own work.
    void AllowDrawing(int64_t work) {
        m_MayDraw = static_cast<double>(work);
        m_IsBudgeted = true;
    }
    /// What is left of the allowance, rounded down.
    int64_t MayDraw() const {
        return m_IsBudgeted ? static_cast<int64_t>(std::floor(m_MayDraw)) : std::numeric_limits<int64_t>::max();
    }
    /// The work of the glyphs asked for that were not drawn, as the allowance had run out, rounded up.
    int64_t Undrawn() const { return static_cast<int64_t>(std::ceil(m_Undrawn)); }

private:
    friend class GlyphAtlas;

    void Release();

    std::vector<int> m_Slots;
    bool m_IsServed = false;
    bool m_LacksGlyphs = false;
    double m_MayDraw = std::numeric_limits<double>::infinity();
    double m_Undrawn = 0;
    /// Whether it was given an allowance, which a growth of the atlas ends.
    bool m_IsBudgeted = false;
};
