/*
 * Holds a picture's pixels and makes them only when they are asked for. Pixels fills the buffer
 * from a source, from a replacement source left with PicturesGivenBack, or with blank bytes.
 * Writing goes through EditRows, which makes the memory copy the only truth, counts the edit and
 * widens the range of rows that the device has yet to see. IsOpaque remembers its answers until
 * the next edit.
 */
#include "platform/render/Texture.h"

#include "platform/render/PicturesGivenBack.h"

#include <atomic>
#include <unordered_map>

ENUM(FilterMode, Point, Bilinear);
ENUM(TextureWrap, Clamp, Repeat);
FIELDS(Texture);

namespace {

// Atomic, since pictures may be made and destroyed on different threads.
std::atomic<int> s_LiveCount = 0;

/// Under `PicturesGivenBack::Lock()`.
std::unordered_map<const Texture*, Texture::PixelSource>& GivenBack() {
    static std::unordered_map<const Texture*, Texture::PixelSource> pictures;
    return pictures;
}

// Hands over a replacement at most once, as the entry is removed. The lock is released on return,
// so the caller runs the source without holding it.
Texture::PixelSource TakeGivenBack(const Texture& texture) {
    const std::scoped_lock lock(PicturesGivenBack::Lock());
    const auto found = GivenBack().find(&texture);
    if (found == GivenBack().end())
        return {};
    Texture::PixelSource remade = std::move(found->second);
    GivenBack().erase(found);
    return remade;
}

} // namespace

std::recursive_mutex& PicturesGivenBack::Lock() {
    // Recursive, so that a thread already holding it can still call Keep or destroy a texture.
    static std::recursive_mutex lock;
    return lock;
}

void PicturesGivenBack::Keep(const Texture& texture, Texture::PixelSource remade) {
    const std::scoped_lock lock(Lock());
    GivenBack()[&texture] = std::move(remade);
}

// The other constructors all delegate here, so the live count rises once per picture. Negative
// sizes become 0.
Texture::Texture(int width, int height, PixelFormat format, NoPixels)
    : m_Width(std::max(width, 0)), m_Height(std::max(height, 0)), m_Format(format) {
    ++s_LiveCount;
}

Texture::~Texture() {
    --s_LiveCount;
    // Before any of its fields goes: the device may be reading them as it walks its copies.
    const std::scoped_lock lock(PicturesGivenBack::Lock());
    // Entries are keyed by address, so one left behind could be taken by a later texture at the
    // same place.
    GivenBack().erase(this);
    m_DeviceCopy.reset();
}

int Texture::LiveCount() {
    return s_LiveCount;
}

Texture::Texture(int width, int height, PixelFormat format) : Texture(width, height, format, NoPixels{}) {}

Texture::Texture(int width, int height, PixelFormat format, std::vector<uint8_t> pixels)
    : Texture(width, height, format, NoPixels{}) {
    // If this throws, the delegated constructor has already finished, so the destructor runs and
    // the live count stays right.
    Adopt(std::move(pixels));
}

Texture::Texture(int width, int height, PixelFormat format, PixelSource source)
    : Texture(width, height, format, NoPixels{}) {
    m_Source = std::move(source);
}

const Ref<Texture>& Texture::White() {
    static const Ref<Texture> white = MakeRef<Texture>(1, 1, PixelFormat::RGBA8, std::vector<uint8_t>(4, 0xFF));
    return white;
}

void Texture::SetWrap(TextureWrap u, TextureWrap v) {
    m_WrapU = u;
    m_WrapV = v;
}

size_t Texture::PixelBytes() const {
    return m_Format == PixelFormat::Alpha8 ? 1 : 4;
}

void Texture::Adopt(std::vector<uint8_t> pixels) const {
    // Readers index the buffer by width and height alone, so a wrong size must not get in.
    if (pixels.size() != RowBytes() * m_Height) {
        throw std::runtime_error(
            fmt::format("picture '{}' of {} x {} came with {} bytes", Name(), m_Width, m_Height, pixels.size()));
    }
    m_Pixels = PixelBuffer(std::move(pixels));
    m_WasGiven = true;
}

std::span<const uint8_t> Texture::Pixels() const {
    if (m_Pixels.empty()) {
        // A replacement is preferred to the original source. Without a source the picture was
        // blank or given, and the shared map is not consulted.
        if (const PixelSource remade = m_Source ? TakeGivenBack(*this) : PixelSource())
            Adopt(remade());
        else if (m_Source)
            Adopt(m_Source());
        else
            m_Pixels = PixelBuffer::Blank(RowBytes() * m_Height);
    }
    return m_Pixels.Bytes();
}

std::span<uint8_t> Texture::EditRows(int first, int count) {
    // Loads the pixels before the source is dropped, or the rows that the caller leaves alone
    // would lose their content.
    Pixels();
    m_Source = {};
    m_OpaqueBoxes.clear();
    ++m_Edits;
    // Rows outside the picture are cut off: with a height of 10, five rows from row 8 give 8 to
    // 10, end exclusive, so the span can be shorter than asked.
    const int begin = std::clamp(first, 0, m_Height);
    const int end = std::clamp(first + count, begin, m_Height);
    // Equal ends mean that nothing is waiting. Otherwise one range covers old and new: rows 2 to 4
    // joined with 8 to 9 become 2 to 9, including the untouched ones between.
    const bool wasClean = m_DirtyBegin == m_DirtyEnd;
    m_DirtyBegin = wasClean ? begin : std::min(m_DirtyBegin, begin);
    m_DirtyEnd = wasClean ? end : std::max(m_DirtyEnd, end);
    return m_Pixels.Bytes().subspan(begin * RowBytes(), (end - begin) * RowBytes());
}

Color Texture::GetPixel(int x, int y) const {
    if (!Contains(x, y))
        return Color::Clear();
    // Pixel (2, 1) of an RGBA8 picture 4 wide starts at byte 1 * 16 + 2 * 4 = 24.
    const auto pixel = Pixels().subspan(y * RowBytes() + x * PixelBytes());
    if (m_Format == PixelFormat::Alpha8)
        return Color(1, 1, 1, pixel[0] / 255.0f);
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Texture::SetPixel(int x, int y, const Color& color) {
    if (!Contains(x, y))
        return;
    const auto bytes = std::bit_cast<std::array<uint8_t, 4>>(color.ToBytes());
    // Takes all four bytes for a four-byte format, but only the last, the alpha, for Alpha8.
    std::ranges::copy(std::span(bytes).last(PixelBytes()), EditRows(y, 1).begin() + x * PixelBytes());
}

void Texture::Fill(const Color& color) {
    for (int y = 0; y < m_Height; ++y) {
        for (int x = 0; x < m_Width; ++x)
            SetPixel(x, y, color);
    }
}

bool Texture::IsOpaque(int x0, int y0, int x1, int y1) const {
    if (m_Format != PixelFormat::RGBA8 || x0 < 0 || y0 < 0 || x1 >= m_Width || y1 >= m_Height || x0 > x1 || y0 > y1)
        return false;
    const std::array box{x0, y0, x1, y1};
    if (const auto known = std::ranges::find(m_OpaqueBoxes, box, &decltype(m_OpaqueBoxes)::value_type::first);
        known != m_OpaqueBoxes.end())
        return known->second;
    // This false means "not known" and is not remembered, so a later call can still find the
    // answer once the pixels are at hand.
    if (!ArePixelsAtHand())
        return false;
    const std::span<const uint8_t> pixels = Pixels();
    bool opaque = true;
    for (int y = y0; opaque && y <= y1; ++y) {
        // Steps over the alpha bytes alone; the end lies just past the last pixel. From x0 = 1 to
        // x1 = 2 in row 0 it reads bytes 7 and 11 and stops before 12.
        for (size_t alpha = y * RowBytes() + x0 * 4 + 3, end = y * RowBytes() + x1 * 4 + 4; alpha < end; alpha += 4)
            opaque = opaque && pixels[alpha] == 0xFF;
    }
    m_OpaqueBoxes.push_back({box, opaque});
    return opaque;
}
