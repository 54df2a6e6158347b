#include "platform/render/gl/GlTexture.h"

#include <GLES3/gl3.h>

#include "platform/assets/PixelRuns.h"
#include "platform/render/Graphics.h"
#include "platform/render/PicturesGivenBack.h"

#include <unordered_set>

namespace {

uint64_t s_LastRevision = 0;
/// Counted by `GiveBackUndrawn`, once a frame.
int64_t s_Frame = 0;
/// A frame's share of pixels read back: some 0.2 ms on a software device, and as much again to find their runs.
constexpr size_t READ_BACK_BYTES_A_FRAME = 1 << 20;
/// A larger picture is read in a frame of its own, up to this (1,024 x 1,024: some 2 ms in all); one larger still, a
/// land or a backdrop, stays on the device rather than cost a frame more.
constexpr size_t LARGEST_READ_BACK_BYTES = 4 << 20;

std::unordered_set<GlTexture*>& LiveCopies() {
    static std::unordered_set<GlTexture*> copies;
    return copies;
}

struct Layout {
    GLint storage;
    GLenum channels;
    GLenum type;
};

bool CanDrawHalfFloats() {
    static const bool can = [] {
        const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        return extensions.find("GL_EXT_color_buffer_half_float") != std::string_view::npos ||
               extensions.find("GL_EXT_color_buffer_float") != std::string_view::npos;
    }();
    return can;
}

Layout LayoutOf(PixelFormat format) {
    if (format == PixelFormat::Alpha8)
        return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    if (format == PixelFormat::RGB565)
        return {GL_RGB565, GL_RGB, GL_UNSIGNED_BYTE};
    if (format == PixelFormat::HDR && CanDrawHalfFloats())
        return {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT};
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

GLint ToGl(TextureWrap wrap) {
    return wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
}

} // namespace

GlTexture::GlTexture(const Texture& texture) : m_Revision(++s_LastRevision), m_Owner(&texture), m_DrawnFrame(s_Frame) {
    {
        const std::scoped_lock lock(PicturesGivenBack::Lock());
        LiveCopies().insert(this);
    }
    // The device would refuse it and sample nothing: whatever made it must keep to the device's side.
    if (const int largest = Graphics::LargestTextureSide(); std::max(texture.Width(), texture.Height()) > largest)
        Log::Error("A texture of {} x {} passes the largest side that the device takes, {}, and is not drawn",
                   texture.Width(), texture.Height(), largest);
    const Layout layout = LayoutOf(texture.GetFormat());
    const auto* drawable = dynamic_cast<const RenderTexture*>(&texture);
    // One sent as it is written is made without data, and sent the rows written when it is bound: its other texels
    // are never sampled, so that what the device makes of them does not matter.
    const bool isSentAsWritten = texture.m_IsSentAsWritten && !texture.m_WasGiven && !texture.m_Source;
    const void* pixels = drawable || isSentAsWritten ? nullptr : texture.Pixels().data();
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, layout.storage, texture.Width(), texture.Height(), 0, layout.channels, layout.type,
                 pixels);
    m_HasUnsentRows = isSentAsWritten;
    if (!isSentAsWritten)
        texture.m_DirtyBegin = texture.m_DirtyEnd = 0;
    if (texture.m_Source)
        texture.m_Pixels = PixelBuffer();

    if (texture.GetFormat() == PixelFormat::Alpha8) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    if (drawable)
        MakeSurface(*drawable);
}

GlTexture::~GlTexture() {
    const std::scoped_lock lock(PicturesGivenBack::Lock());
    LiveCopies().erase(this);
}

void GlTexture::GiveBackUndrawn() {
    ++s_Frame;
    // A picture dropped on another thread waits until the walk is done.
    const std::scoped_lock lock(PicturesGivenBack::Lock());
    size_t read = 0;
    std::vector<GlTexture*> undrawn;
    for (GlTexture* copy : LiveCopies()) {
        const Texture& texture = *copy->m_Owner;
        // Only what can be made again exactly: a picture from a source, whole on the device, of four bytes a pixel.
        const bool canBeMadeAgain =
            texture.m_Source && !copy->m_HasUnsentRows &&
            texture.RowBytes() * static_cast<size_t>(texture.Height()) <= LARGEST_READ_BACK_BYTES &&
            texture.m_DirtyBegin == texture.m_DirtyEnd && texture.m_Pixels.empty() &&
            texture.GetFormat() == PixelFormat::RGBA8 && !copy->m_Framebuffer;
        if (canBeMadeAgain && !copy->m_IsKeptWhole && s_Frame - copy->m_DrawnFrame >= UNDRAWN_FRAMES)
            undrawn.push_back(copy);
    }
    for (GlTexture* copy : undrawn) {
        const Texture& texture = *copy->m_Owner;
        const size_t bytes = texture.RowBytes() * static_cast<size_t>(texture.Height());
        // A picture larger than a frame's share is read in a frame of its own.
        if (read > 0 && read + bytes > READ_BACK_BYTES_A_FRAME)
            break;
        read += bytes;
        std::vector<uint8_t> pixels(bytes);
        const GlName framebuffer(GlName::Kind::Framebuffer);
        GLint previous = 0;
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy->m_Texture, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, previous);
        std::optional<PixelRuns> runs = PixelRuns::Of(pixels);
        if (!runs) {
            copy->m_IsKeptWhole = true;
            continue;
        }
        PicturesGivenBack::Keep(
            texture, [runs = std::make_shared<const PixelRuns>(std::move(*runs))] { return runs->Pixels(); });
        texture.m_DeviceCopy.reset();
    }
}

GlTexture& GlTexture::Of(const Texture& texture) {
    if (!texture.m_DeviceCopy)
        texture.m_DeviceCopy = std::make_unique<GlTexture>(texture);
    return static_cast<GlTexture&>(*texture.m_DeviceCopy);
}

void GlTexture::Bind(const Texture& texture) {
    GlTexture& copy = Of(texture);
    copy.m_DrawnFrame = s_Frame;
    glBindTexture(GL_TEXTURE_2D, copy.m_Texture);
    copy.UploadChangedRows(texture);
    copy.ApplySampling(texture);
}

GlSurface& GlTexture::SurfaceOf(RenderTexture& texture) {
    if (!texture.Create()) {
        throw std::runtime_error(
            fmt::format("cannot draw into a texture of {} x {}", texture.Width(), texture.Height()));
    }
    return Of(texture).m_Surface;
}

std::optional<uint64_t> GlTexture::Revision(const Texture& texture) {
    if (!texture.m_DeviceCopy || texture.m_DirtyBegin != texture.m_DirtyEnd ||
        dynamic_cast<const RenderTexture*>(&texture))
        return std::nullopt;
    const GlTexture& copy = static_cast<const GlTexture&>(*texture.m_DeviceCopy);
    const Sampling wanted{texture.GetFilterMode(), texture.WrapU(), texture.WrapV(), texture.m_Mipmapped};
    if (copy.m_Sampling != wanted)
        return std::nullopt;
    return copy.m_Revision;
}

void GlTexture::UploadChangedRows(const Texture& texture) {
    const int begin = std::exchange(texture.m_DirtyBegin, 0);
    const int end = std::exchange(texture.m_DirtyEnd, 0);
    if (begin == end)
        return;
    const Layout layout = LayoutOf(texture.GetFormat());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, begin, texture.Width(), end - begin, layout.channels, layout.type,
                    texture.Pixels().data() + begin * texture.RowBytes());
    if (texture.m_Mipmapped)
        m_Sampling.reset();
    m_Revision = ++s_LastRevision;
}

void GlTexture::ApplySampling(const Texture& texture) {
    const Sampling wanted{texture.GetFilterMode(), texture.WrapU(), texture.WrapV(), texture.m_Mipmapped};
    if (m_Sampling == wanted)
        return;
    m_Sampling = wanted;
    m_Revision = ++s_LastRevision;
    const GLint filter = wanted.filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    if (wanted.mipmapped) {
        // Each smaller level averages texels from every row, those never sent among them, which the device may have
        // left holding anything: before the first levels are made, the rest of the picture is sent.
        if (std::exchange(m_HasUnsentRows, false)) {
            const Layout layout = LayoutOf(texture.GetFormat());
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), layout.channels, layout.type,
                            texture.Pixels().data());
        }
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, wanted.mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, ToGl(wanted.wrapU));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, ToGl(wanted.wrapV));
}

void GlTexture::MakeSurface(const RenderTexture& texture) {
    // This can happen in the middle of a draw, when a texture is sampled before anything was drawn into it.
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);

    m_Surface.framebuffer = m_Surface.flatFramebuffer = m_Framebuffer.emplace(GlName::Kind::Framebuffer);
    m_Surface.hasDepth = texture.HasDepth();
    if (texture.HasDepth()) {
        m_Surface.flatFramebuffer = m_FlatFramebuffer.emplace(GlName::Kind::Framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Surface.flatFramebuffer);
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture, 0);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Surface.framebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture, 0);
    if (texture.HasDepth()) {
        glBindRenderbuffer(GL_RENDERBUFFER, m_DepthBuffer.emplace(GlName::Kind::Renderbuffer));
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, texture.Width(), texture.Height());
        glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, *m_DepthBuffer);
    }
    constexpr GLfloat TRANSPARENT[4] = {};
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearBufferfv(GL_COLOR, 0, TRANSPARENT);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, previous);
}
