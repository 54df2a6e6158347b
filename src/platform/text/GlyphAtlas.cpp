#include "platform/text/GlyphAtlas.h"

#include <limits>

#include "platform/core/Log.h"
#include "platform/core/PerRun.h"
#include "platform/core/Time.h"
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
/// In frames: how long an emptied texture of the largest side keeps what it holds before it may be emptied again,
/// at least and at most. Each time that it fills again within twice its wait, the wait doubles.
constexpr int64_t LEAST_WAIT = 60;
constexpr int64_t LONGEST_WAIT = 3600;

/// When the texture of the largest side was last emptied, and when it may be again. Each run starts afresh, since
/// the frames are counted again.
struct Emptying {
    int64_t last = std::numeric_limits<int64_t>::min() / 2;
    int64_t wait = LEAST_WAIT;
    bool isWarned = false;
};
PerRun<Emptying> s_Emptying;

void CopyFlipped(const std::vector<uint8_t>& source, int width, int height, uint8_t* target, int stride) {
    for (int row = 0; row < height; ++row)
        std::copy_n(&source[row * width], width, target + (height - 1 - row) * stride);
}

} // namespace

GlyphAtlas::GlyphAtlas() {
    Reset(FIRST_SIDE);
}

GlyphAtlas& GlyphAtlas::Get() {
    static GlyphAtlas atlas;
    return atlas;
}

Glyph GlyphAtlas::Find(char32_t code, bool bold, float pixelSize, float outlinePixels) {
    const float stretch = std::max(pixelSize / LARGEST_PIXEL_SIZE, 1.f);
    const auto steps = [&](float pixels) {
        return static_cast<uint64_t>(
            RoundToInt(std::clamp(pixels / stretch, 0.f, LARGEST_PIXEL_SIZE) * STEPS_PER_PIXEL));
    };
    const uint64_t size = std::max<uint64_t>(steps(pixelSize), STEPS_PER_PIXEL);
    const uint64_t outline = steps(std::min(outlinePixels, pixelSize / 2));
    const uint64_t key = code | size << 32 | outline << 44 | static_cast<uint64_t>(bold) << 56;

    auto found = m_Glyphs.find(key);
    if (found == m_Glyphs.end()) {
        // While a full texture must wait, what would find no room is left out without being drawn first.
        const Glyph added = m_IsFull && IsWaiting()
                                ? Glyph{}
                                : Add(Font::Get(bold).Render(code, size / STEPS_PER_PIXEL, outline / STEPS_PER_PIXEL));
        found = m_Glyphs.emplace(key, added).first;
    }
    Glyph glyph = found->second;
    glyph.box = {glyph.box.x * stretch, glyph.box.y * stretch, glyph.box.width * stretch, glyph.box.height * stretch};
    return glyph;
}

void GlyphAtlas::Reset(int side) {
    m_Texture = MakeRef<Texture>(side, side, PixelFormat::Alpha8);
    DrawTally::AddAtlasTexture();
    m_Glyphs.clear();
    m_Shelves.clear();
    m_IsFull = false;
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
    for (auto& [key, glyph] : m_Glyphs) {
        glyph.uv = {glyph.uv.x * shrink, glyph.uv.y * shrink, glyph.uv.width * shrink, glyph.uv.height * shrink};
        glyph.outlineShift *= shrink;
    }
    // A texture that has just reached the largest side holds only what is shown now: emptying it would not help.
    if (side == LARGEST_SIDE)
        s_Emptying->last = Time::FrameCount();
}

bool GlyphAtlas::IsWaiting() {
    return Time::FrameCount() - s_Emptying->last < s_Emptying->wait;
}

bool GlyphAtlas::MayEmpty() {
    Emptying& emptying = *s_Emptying;
    const int64_t frame = Time::FrameCount();
    const int64_t since = frame - emptying.last;
    if (since < emptying.wait) {
        if (!std::exchange(emptying.isWarned, true))
            Log::Warning("The characters shown at once need more than the glyph atlas holds: those that do not fit "
                         "are left out for {} frames",
                         emptying.wait - since);
        return false;
    }
    emptying.wait = since < 2 * emptying.wait ? std::min(2 * emptying.wait, LONGEST_WAIT) : LEAST_WAIT;
    emptying.last = frame;
    emptying.isWarned = false;
    return true;
}

Glyph GlyphAtlas::Add(const GlyphBitmap& bitmap) {
    if (bitmap.fill.empty())
        return {};
    const int width = bitmap.width + 2 * MARGIN;
    const int height = bitmap.height + 2 * MARGIN;
    const int cellWidth = bitmap.outline.empty() ? width : 2 * width;
    Shelf* shelf = FindShelf(cellWidth, height);
    while (!shelf && m_Texture->Width() < LARGEST_SIDE) {
        Grow();
        shelf = FindShelf(cellWidth, height);
    }
    if (!shelf && MayEmpty()) {
        Reset(LARGEST_SIDE);
        shelf = FindShelf(cellWidth, height);
    }
    if (!shelf) {
        m_IsFull = true;
        return {};
    }
    const int x = std::exchange(shelf->used, shelf->used + cellWidth);

    const int stride = m_Texture->Width();
    uint8_t* corner = m_Texture->EditRows(shelf->y + MARGIN, bitmap.height).data() + x + MARGIN;
    CopyFlipped(bitmap.fill, bitmap.width, bitmap.height, corner, stride);
    if (!bitmap.outline.empty())
        CopyFlipped(bitmap.outline, bitmap.width, bitmap.height, corner + width, stride);

    const float texel = 1.f / stride;
    return {.box = Rect(bitmap.left - MARGIN, bitmap.top + MARGIN - height, width, height),
            .uv = {x * texel, shelf->y * texel, width * texel, height * texel},
            .outlineShift = (cellWidth - width) * texel};
}

GlyphAtlas::Shelf* GlyphAtlas::FindShelf(int width, int height) {
    const int side = m_Texture->Width();
    const int shelfHeight = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (auto& shelf : m_Shelves) {
        if (shelf.height == shelfHeight && shelf.used + width <= side)
            return &shelf;
    }
    const int top = m_Shelves.empty() ? 0 : m_Shelves.back().y + m_Shelves.back().height;
    if (top + shelfHeight > side || width > side)
        return nullptr;
    return &m_Shelves.emplace_back(Shelf{.y = top, .height = shelfHeight});
}
