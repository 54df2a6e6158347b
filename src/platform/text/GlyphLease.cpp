/*
 * Ties a lease's life to the atlas: each lease registers its own address while it lives, and a
 * move hands over the held slots without releasing or holding them again.
 */
#include "platform/text/GlyphLease.h"

#include "platform/text/GlyphAtlas.h"

GlyphLease::GlyphLease(bool isServed) : m_IsServed(isServed) {
    GlyphAtlas::Get().m_Leases.insert(this);
}

GlyphLease::GlyphLease(GlyphLease&& other) noexcept
    : m_Slots(std::exchange(other.m_Slots, {})), m_IsServed(other.m_IsServed),
      m_LacksGlyphs(std::exchange(other.m_LacksGlyphs, false)), m_MayDraw(other.m_MayDraw),
      m_Undrawn(std::exchange(other.m_Undrawn, 0)), m_IsBudgeted(other.m_IsBudgeted) {
    GlyphAtlas::Get().m_Leases.insert(this);
}

GlyphLease& GlyphLease::operator=(GlyphLease&& other) noexcept {
    // Both leases are registered already, so only the contents move; the slots held here go back
    // first, or their holds would never end.
    if (this != &other) {
        Release();
        m_Slots = std::exchange(other.m_Slots, {});
        m_IsServed = other.m_IsServed;
        m_LacksGlyphs = std::exchange(other.m_LacksGlyphs, false);
        m_MayDraw = other.m_MayDraw;
        m_Undrawn = std::exchange(other.m_Undrawn, 0);
        m_IsBudgeted = other.m_IsBudgeted;
    }
    return *this;
}

GlyphLease::~GlyphLease() {
    Release();
    GlyphAtlas& atlas = GlyphAtlas::Get();
    atlas.m_Leases.erase(this);
    // A standing request keeps a raw pointer to its lease, which would dangle.
    if (atlas.m_Yield && atlas.m_Yield->lease == this)
        atlas.m_Yield.reset();
}

void GlyphLease::Release() {
    for (const int slot : m_Slots)
        GlyphAtlas::Get().Release(slot);
    m_Slots.clear();
    // The drawing allowance stays as it was.
    m_LacksGlyphs = false;
    m_Undrawn = 0;
}
