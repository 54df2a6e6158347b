#pragma once

#include "platform/core/Core.h"
#include "platform/render/DeviceCopy.h"
#include "platform/render/PixelBuffer.h"

class PixelRuns;

enum class PixelFormat {
    RGBA8,
    /// One byte of coverage a pixel; samples as white with that alpha.
    Alpha8,
    // The rest are for render textures only.
    RGB565,
    /// Half floats, for colours beyond 1.
    HDR,
    Depth,
};

enum class FilterMode { Point, Bilinear };
enum class TextureWrap { Clamp, Repeat };

/// A picture in memory, handed to the graphics device when it is first drawn. Rows run from the bottom up, as texture
/// coordinates do, and alpha is straight (not multiplied into the colour).
class Texture : public Asset {
    RECORD(Texture, Asset);

    /// The longest side that the game's devices take.
    static constexpr int MAX_SIZE = 8192;

    using PixelSource = std::function<std::vector<uint8_t>()>;

    /// A transparent picture.
    Texture(int width, int height, PixelFormat format = PixelFormat::RGBA8);
    /// Throws when `pixels` is not of the picture's size.
    Texture(int width, int height, PixelFormat format, std::vector<uint8_t> pixels);
    /// A picture that is unpacked only when it is needed, and not kept in memory once it is on the device.
    Texture(int width, int height, PixelFormat format, PixelSource source);
    ~Texture() override;

    /// How many pictures exist now, on any thread: for the checks that nothing leaks.
    static int LiveCount();

    /// One opaque white pixel: what an unset texture property samples.
    static const Ref<Texture>& White();

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Vector2 Size() const { return {static_cast<float>(m_Width), static_cast<float>(m_Height)}; }
    PixelFormat GetFormat() const { return m_Format; }

    FilterMode GetFilterMode() const { return m_FilterMode; }
    void SetFilterMode(FilterMode mode) { m_FilterMode = mode; }
    TextureWrap WrapU() const { return m_WrapU; }
    TextureWrap WrapV() const { return m_WrapV; }
    void SetWrap(TextureWrap both) { SetWrap(both, both); }
    void SetWrap(TextureWrap u, TextureWrap v);
    /// For pictures that are drawn at less than half their size.
    void SetMipmapped(bool mipmapped) { m_Mipmapped = mipmapped; }
    bool IsMipmapped() const { return m_Mipmapped; }
    /// For a blank picture whose texels are sampled only within a row of those written (the glyph atlas): the device
    /// makes it without data and is sent only the rows written, so that a large one costs the device what it holds.
    void SetSentAsWritten() { m_IsSentAsWritten = true; }

    std::span<const uint8_t> Pixels() const;
    /// The whole picture, to write into. It is uploaded again before it is next drawn.
    std::span<uint8_t> EditPixels() { return EditRows(0, m_Height); }
    /// As EditPixels, for `count` rows from row `first`; the span starts at that row.
    std::span<uint8_t> EditRows(int first, int count);
    /// How many times its pixels have been edited: what was found from them holds while this stays.
    uint64_t Edits() const { return m_Edits; }
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    void Fill(const Color& color);
    /// Whether every texel from (x0, y0) to (x1, y1), both included, has full alpha. Known only while the pixels are
    /// in memory or before they first go to the device; otherwise, and for render textures, it is false.
    bool IsOpaque(int x0, int y0, int x1, int y1) const;
    /// Whether its pixels can be read without unpacking again what the device already holds, which would cost more
    /// than what is found from them could save.
    bool ArePixelsAtHand() const { return !m_Pixels.empty() || (m_Source && !m_DeviceCopy); }
    /// For a source that holds its pixels as runs until it is first asked for them: what it holds meanwhile, or null.
    using RunsView = std::function<const PixelRuns*()>;
    void SetWaitingRuns(RunsView view) { m_WaitingRuns = std::move(view); }
    /// The runs that the pixels wait as while they are not in memory, from which what is found from the pixels can be
    /// read without giving them back; null where there are none.
    const PixelRuns* WaitingRuns() const {
        return m_Pixels.empty() && m_Source && m_WaitingRuns ? m_WaitingRuns() : nullptr;
    }

protected:
    struct NoPixels {};
    Texture(int width, int height, PixelFormat format, NoPixels);

    int m_Width;
    int m_Height;
    mutable std::unique_ptr<DeviceCopy> m_DeviceCopy;

private:
    friend class GlTexture;

    size_t PixelBytes() const;
    size_t RowBytes() const { return PixelBytes() * m_Width; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_Width && y < m_Height; }
    void Adopt(std::vector<uint8_t> pixels) const;

    PixelFormat m_Format;
    FilterMode m_FilterMode = FilterMode::Bilinear;
    TextureWrap m_WrapU = TextureWrap::Clamp;
    TextureWrap m_WrapV = TextureWrap::Clamp;
    bool m_Mipmapped = false;
    bool m_IsSentAsWritten = false;
    uint64_t m_Edits = 0;
    PixelSource m_Source;
    RunsView m_WaitingRuns;
    mutable PixelBuffer m_Pixels;
    /// Whether it was given pixels, or made blank: a blank one differs from zero only in the rows since written.
    mutable bool m_WasGiven = false;
    /// The boxes asked about since the pixels last changed, with their answers.
    mutable std::vector<std::pair<std::array<int, 4>, bool>> m_OpaqueBoxes;
    /// The rows that the device has not seen yet; the end is exclusive.
    mutable int m_DirtyBegin = 0;
    mutable int m_DirtyEnd = 0;
};
