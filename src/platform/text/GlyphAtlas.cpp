#include "platform/text/GlyphAtlas.h"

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
        const Glyph added = Add(Font::Get(bold).Render(code, size / STEPS_PER_PIXEL, outline / STEPS_PER_PIXEL));
        found = m_Glyphs.emplace(key, added).first;
    }
    Glyph glyph = found->second;
    glyph.box = {glyph.box.x * stretch, glyph.box.y * stretch, glyph.box.width * stretch, glyph.box.height * stretch};
    return glyph;
}

void GlyphAtlas::Reset(int side) {
    m_Texture = MakeRef<Texture>(side, side, PixelFormat::Alpha8);
    m_Glyphs.clear();
    m_Shelves.clear();
}

Glyph GlyphAtlas::Add(const GlyphBitmap& bitmap) {
    if (bitmap.fill.empty())
        return {};
    const int width = bitmap.width + 2 * MARGIN;
    const int height = bitmap.height + 2 * MARGIN;
    const int cellWidth = bitmap.outline.empty() ? width : 2 * width;
    Shelf* shelf = FindShelf(cellWidth, height);
    if (!shelf) {
        Reset(std::min(m_Texture->Width() * 2, LARGEST_SIDE));
        shelf = FindShelf(cellWidth, height);
    }
    if (!shelf)
        return {};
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
