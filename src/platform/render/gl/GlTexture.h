#pragma once

#include "platform/render/RenderTexture.h"
#include "platform/render/gl/GlName.h"

/// Something to draw into: the window, or a render texture.
struct GlSurface {
    uint32_t framebuffer = 0;
    /// The same picture without the depth and stencil, for the draws that need neither: a software rasteriser can then
    /// drop what an opaque draw covers. The window has only the one.
    uint32_t flatFramebuffer = 0;
    bool hasDepth = true;
    /// The depth and stencil count as cleared but have not been: flat pictures never need them, and a software
    /// rasteriser is much faster without.
    bool isDepthClearPending = true;
};

class GlTexture : public DeviceCopy {
public:
    /// Binds the texture to the active unit, first uploading what has changed.
    static void Bind(const Texture& texture);
    /// Throws when the device cannot draw into the texture.
    static GlSurface& SurfaceOf(RenderTexture& texture);
    /// What the device holds of a picture from memory, sampled as it asks, never the same for two pictures or two
    /// uploads: none until it is uploaded, while it has rows or sampling that the device has not taken yet, and for a
    /// render texture, which the device draws into.
    static std::optional<uint64_t> Revision(const Texture& texture);

    /// Frames that a picture from a source stays on the device undrawn before it is given back.
    static constexpr int UNDRAWN_FRAMES = 600;

    /// At the start of a frame, with the device done with the frames before the last: gives back the device's copies
    /// of pictures from a source that no frame drew for `UNDRAWN_FRAMES`, read back and kept as runs of equal pixels
    /// wherever those take less (`PixelRuns`), so that a picture drawn again is made again in a fraction of what
    /// unpacking would take, in the frame that draws it. A few at a time, within a frame's share of reading.
    static void GiveBackUndrawn();
    /// Whether the device holds a copy of the picture.
    static bool IsOnDevice(const Texture& texture) { return texture.m_DeviceCopy != nullptr; }

    explicit GlTexture(const Texture& texture);
    ~GlTexture() override;

private:
    struct Sampling {
        FilterMode filter;
        TextureWrap wrapU, wrapV;
        bool mipmapped;

        bool operator==(const Sampling&) const = default;
    };

    static GlTexture& Of(const Texture& texture);
    void UploadChangedRows(const Texture& texture);
    void ApplySampling(const Texture& texture);
    void MakeSurface(const RenderTexture& texture);

    GlName m_Texture{GlName::Kind::Texture};
    std::optional<Sampling> m_Sampling;
    std::optional<GlName> m_Framebuffer;
    std::optional<GlName> m_FlatFramebuffer;
    std::optional<GlName> m_DepthBuffer;
    GlSurface m_Surface;
    uint64_t m_Revision;
    /// Made without data, its rows sent as they are written: the others hold what the device left there.
    bool m_HasUnsentRows = false;
    const Texture* m_Owner;
    /// The frame that last bound it, counted by `GiveBackUndrawn`.
    int64_t m_DrawnFrame;
    /// Read back once and found not to shrink: it stays.
    bool m_IsKeptWhole = false;
};
