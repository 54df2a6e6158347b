#include "platform/text/GlyphAtlas.h"

#include <limits>

#include "platform/core/Log.h"
#include "platform/core/PerRun.h"
#include "platform/render/DrawTally.h"
#include "platform/render/Texture.h"
#include "platform/text/Font.h"

namespace {

constexpr int FIRST_SIDE = 1024;
constexpr int LARGEST_SIDE = 4096;
/// Larger characters are drawn at this size and stretched.
constexpr float LARGEST_PIXEL_SIZE = 256;
/// Sizes are told apart to a quarter of a pixel.
constexpr float STEPS_PER_PIXEL = 4;
/// Clear pixels on every side of a glyph, so that filtering neither cuts its edge nor reaches a neighbour.
constexpr int MARGIN = 1;
constexpr int SHELF_STEP = 8;
/// Served glyphs lie on the shelves above this share of the side, so that the rest is always there for the game's own
/// texts, however much a served page shows at once.
constexpr int SERVED_ROWS_NUMERATOR = 3;
constexpr int SERVED_ROWS_DENOMINATOR = 4;
/// A full texture of the largest side gives way only when the glyphs that nobody holds cover this share of it: so it
/// gives way at most once for each such share of glyphs drawn and given back, and never for what is held at once.
constexpr int64_t LEAST_RECLAIMED = int64_t{LARGEST_SIDE} * LARGEST_SIDE / 16;
/// What a glyph without ink counts for, so that the glyphs of blanks are swept too.
constexpr int64_t INKLESS_AREA = SHELF_STEP * SHELF_STEP;
constexpr uint64_t NONE_LEFT_OUT = std::numeric_limits<uint64_t>::max();

/// Whether the log was told that glyphs are left out, since room was last made; each run is told afresh.
PerRun<bool> s_IsWarned;

void CopyFlipped(const std::vector<uint8_t>& source, int width, int height, uint8_t* target, int stride) {
    for (int row = 0; row < height; ++row)
        std::copy_n(&source[row * width], width, target + (height - 1 - row) * stride);
}

} // namespace

GlyphAtlas::GlyphAtlas() : m_Texture(MakeRef<Texture>(FIRST_SIDE, FIRST_SIDE, PixelFormat::Alpha8)) {
    DrawTally::AddAtlasTexture();
    m_LeftOutFrom.fill(NONE_LEFT_OUT);
}

GlyphAtlas& GlyphAtlas::Get() {
    // Never destroyed: texts give their glyphs back while the program exits.
    static GlyphAtlas& atlas = *new GlyphAtlas;
    return atlas;
}

Glyph GlyphAtlas::Find(char32_t code, bool bold, float pixelSize, float outlinePixels, GlyphLease& lease) {
    const float stretch = std::max(pixelSize / LARGEST_PIXEL_SIZE, 1.f);
    const auto steps = [&](float pixels) {
        return static_cast<uint64_t>(
            RoundToInt(std::clamp(pixels / stretch, 0.f, LARGEST_PIXEL_SIZE) * STEPS_PER_PIXEL));
    };
    const uint64_t size = std::max<uint64_t>(steps(pixelSize), STEPS_PER_PIXEL);
    const uint64_t outline = steps(std::min(outlinePixels, pixelSize / 2));
    const uint64_t key = code | size << 32 | outline << 44 | static_cast<uint64_t>(bold) << 56;

    int slot = 0;
    if (const auto found = m_Index.find(key); found != m_Index.end()) {
        slot = found->second;
    } else {
        // While no room can be made, what is as large as a glyph that found none is left out without being drawn.
        const uint64_t measure = size + 2 * outline;
        const std::optional<int> added =
            !MayCompact() && measure >= m_LeftOutFrom[lease.m_IsServed]
                ? std::nullopt
                : Add(key, Font::Get(bold).Render(code, size / STEPS_PER_PIXEL, outline / STEPS_PER_PIXEL),
                      lease.m_IsServed, measure);
        if (!added) {
            lease.m_LacksGlyphs = true;
            if (!std::exchange(*s_IsWarned, true))
                Log::Warning("The characters shown at once need more than the glyph atlas holds{}: those that do not "
                             "fit are left out until shown texts give back room",
                             lease.m_IsServed ? " for served text" : "");
            return {};
        }
        slot = *added;
    }
    Hold(slot);
    lease.m_Slots.push_back(slot);
    Glyph glyph = m_Slots[slot].glyph;
    glyph.box = {glyph.box.x * stretch, glyph.box.y * stretch, glyph.box.width * stretch, glyph.box.height * stretch};
    return glyph;
}

bool GlyphAtlas::HasRoom() const {
    return MayCompact();
}

bool GlyphAtlas::MayCompact() const {
    return m_Texture->Width() == LARGEST_SIDE && m_UnheldArea >= LEAST_RECLAIMED;
}

void GlyphAtlas::Grow() {
    const Ref<Texture> old = m_Texture;
    const int oldSide = old->Width();
    const int side = oldSide * 2;
    m_Texture = MakeRef<Texture>(side, side, PixelFormat::Alpha8);
    DrawTally::AddAtlasTexture();
    const auto from = old->Pixels();
    const auto to = m_Texture->EditRows(0, oldSide);
    for (int row = 0; row < oldSide; ++row)
        std::copy_n(&from[static_cast<size_t>(row) * oldSide], oldSide, &to[static_cast<size_t>(row) * side]);
    // The glyphs keep their texels, which now take a smaller share of the texture.
    const float shrink = static_cast<float>(oldSide) / static_cast<float>(side);
    for (Slot& slot : m_Slots) {
        Glyph& glyph = slot.glyph;
        glyph.uv = {glyph.uv.x * shrink, glyph.uv.y * shrink, glyph.uv.width * shrink, glyph.uv.height * shrink};
        glyph.outlineShift *= shrink;
    }
}

void GlyphAtlas::Compact() {
    const int side = m_Texture->Width();
    const Ref<Texture> old = m_Texture;
    m_Texture = MakeRef<Texture>(side, side, PixelFormat::Alpha8);
    DrawTally::AddAtlasTexture();

    // The held glyphs of each shelf, from left to right.
    std::vector<std::vector<int>> kept(m_Shelves.size());
    for (int index = 0; index < Count(m_Slots); ++index) {
        Slot& slot = m_Slots[index];
        if (slot.isFree)
            continue;
        if (slot.holders == 0) {
            m_Index.erase(slot.key);
            slot = {.isFree = true};
            m_FreeSlots.push_back(index);
        } else if (slot.shelf >= 0) {
            kept[slot.shelf].push_back(index);
        }
    }
    // Shelves lie in the order of their rows, so each moves up or stays and a served one stays in its part.
    const auto from = old->Pixels();
    const float texel = 1.f / static_cast<float>(side);
    std::vector<Shelf> shelves;
    int top = 0;
    for (size_t place = 0; place < m_Shelves.size(); ++place) {
        if (kept[place].empty())
            continue;
        std::ranges::sort(kept[place], {}, [&](int index) { return m_Slots[index].x; });
        const Shelf& was = m_Shelves[place];
        Shelf& shelf = shelves.emplace_back(Shelf{.y = top, .height = was.height});
        const auto to = m_Texture->EditRows(shelf.y, shelf.height);
        for (const int index : kept[place]) {
            Slot& slot = m_Slots[index];
            for (int row = 0; row < shelf.height; ++row) {
                std::copy_n(&from[static_cast<size_t>(was.y + row) * side + slot.x], slot.width,
                            &to[static_cast<size_t>(row) * side + shelf.used]);
            }
            slot.x = std::exchange(shelf.used, shelf.used + slot.width);
            slot.shelf = Count(shelves) - 1;
            slot.glyph.uv.x = static_cast<float>(slot.x) * texel;
            slot.glyph.uv.y = static_cast<float>(shelf.y) * texel;
        }
        top += shelf.height;
    }
    m_Shelves = std::move(shelves);
    m_UnheldArea = 0;
    m_LeftOutFrom.fill(NONE_LEFT_OUT);
    *s_IsWarned = false;
}

std::optional<int> GlyphAtlas::Add(uint64_t key, const GlyphBitmap& bitmap, bool isServed, uint64_t measure) {
    if (bitmap.fill.empty())
        return NewSlot({.key = key});
    const int width = bitmap.width + 2 * MARGIN;
    const int height = bitmap.height + 2 * MARGIN;
    const int cellWidth = bitmap.outline.empty() ? width : 2 * width;
    Shelf* shelf = FindShelf(cellWidth, height, isServed);
    while (!shelf && m_Texture->Width() < LARGEST_SIDE) {
        Grow();
        shelf = FindShelf(cellWidth, height, isServed);
    }
    if (!shelf && MayCompact()) {
        Compact();
        shelf = FindShelf(cellWidth, height, isServed);
    }
    if (!shelf) {
        LeaveOut(measure, isServed);
        return std::nullopt;
    }
    const int x = std::exchange(shelf->used, shelf->used + cellWidth);

    const int stride = m_Texture->Width();
    uint8_t* corner = m_Texture->EditRows(shelf->y + MARGIN, bitmap.height).data() + x + MARGIN;
    CopyFlipped(bitmap.fill, bitmap.width, bitmap.height, corner, stride);
    if (!bitmap.outline.empty())
        CopyFlipped(bitmap.outline, bitmap.width, bitmap.height, corner + width, stride);

    const float texel = 1.f / static_cast<float>(stride);
    const Glyph glyph{.box = Rect(bitmap.left - MARGIN, bitmap.top + MARGIN - height, width, height),
                      .uv = {x * texel, shelf->y * texel, width * texel, height * texel},
                      .outlineShift = (cellWidth - width) * texel};
    return NewSlot(
        {.key = key, .glyph = glyph, .shelf = static_cast<int>(shelf - m_Shelves.data()), .x = x, .width = cellWidth});
}

int GlyphAtlas::NewSlot(const Slot& slot) {
    int index = Count(m_Slots);
    if (m_FreeSlots.empty()) {
        m_Slots.push_back(slot);
    } else {
        index = m_FreeSlots.back();
        m_FreeSlots.pop_back();
        m_Slots[index] = slot;
    }
    m_Index.emplace(slot.key, index);
    m_UnheldArea += Area(slot);
    return index;
}

GlyphAtlas::Shelf* GlyphAtlas::FindShelf(int width, int height, bool isServed) {
    const int side = m_Texture->Width();
    const int bottom = isServed ? side / SERVED_ROWS_DENOMINATOR * SERVED_ROWS_NUMERATOR : side;
    const int shelfHeight = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (auto& shelf : m_Shelves) {
        if (shelf.height == shelfHeight && shelf.used + width <= side && shelf.y + shelf.height <= bottom)
            return &shelf;
    }
    const int top = m_Shelves.empty() ? 0 : m_Shelves.back().y + m_Shelves.back().height;
    if (top + shelfHeight > bottom || width > side)
        return nullptr;
    return &m_Shelves.emplace_back(Shelf{.y = top, .height = shelfHeight});
}

void GlyphAtlas::LeaveOut(uint64_t measure, bool isServed) {
    // Where the game's own glyphs find no room, served ones find none either.
    m_LeftOutFrom[true] = std::min(m_LeftOutFrom[true], measure);
    if (!isServed)
        m_LeftOutFrom[false] = std::min(m_LeftOutFrom[false], measure);
}

int64_t GlyphAtlas::Area(const Slot& slot) const {
    return slot.shelf < 0 ? INKLESS_AREA : int64_t{slot.width} * m_Shelves[slot.shelf].height;
}

void GlyphAtlas::Hold(int slot) {
    if (m_Slots[slot].holders++ == 0)
        m_UnheldArea -= Area(m_Slots[slot]);
}

void GlyphAtlas::Release(int slot) {
    if (--m_Slots[slot].holders == 0)
        m_UnheldArea += Area(m_Slots[slot]);
}
