#include "platform/render/RenderTexture.h"

namespace {

/// Frames for which an unused texture stays in the pool.
constexpr int POOL_PATIENCE = 60;

struct Pooled {
    Ref<RenderTexture> texture;
    int idleFrames = 0;

    bool IsFree() const { return texture.UseCount() == 1; }
};

std::vector<Pooled> s_Pool;

} // namespace

FIELDS(RenderTexture);

RenderTexture::RenderTexture(int width, int height, PixelFormat format, bool hasDepth)
    : Texture(width, height, format, NoPixels{}), m_HasDepth(hasDepth) {}

Ref<RenderTexture> RenderTexture::Temporary(int width, int height, PixelFormat format, bool hasDepth) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    for (Pooled& pooled : s_Pool) {
        RenderTexture& texture = *pooled.texture;
        const bool fits = texture.Width() == width && texture.Height() == height && texture.GetFormat() == format &&
                          texture.HasDepth() == hasDepth;
        if (!fits || !pooled.IsFree())
            continue;
        pooled.idleFrames = 0;
        texture.SetFilterMode(FilterMode::Bilinear);
        texture.SetWrap(TextureWrap::Clamp);
        return pooled.texture;
    }
    // A size not in the pool comes of a screen or a view that changed: the free textures left unused since the last
    // frame would wait in vain, and a window dragged by its corner would keep some of every size that it passed.
    std::erase_if(s_Pool, [](const Pooled& pooled) { return pooled.IsFree() && pooled.idleFrames > 0; });
    s_Pool.push_back({MakeRef<RenderTexture>(width, height, format, hasDepth)});
    return s_Pool.back().texture;
}

void RenderTexture::TrimPool() {
    for (Pooled& pooled : s_Pool)
        pooled.idleFrames = pooled.IsFree() ? pooled.idleFrames + 1 : 0;
    std::erase_if(s_Pool, [](const Pooled& pooled) { return pooled.idleFrames > POOL_PATIENCE; });
}

size_t RenderTexture::PoolSize() {
    return s_Pool.size();
}

bool RenderTexture::Create() {
    m_IsCreated = std::min(Width(), Height()) >= 1 && std::max(Width(), Height()) <= MAX_SIZE;
    return m_IsCreated;
}

void RenderTexture::Release() {
    m_IsCreated = false;
    m_DeviceCopy.reset();
}

void RenderTexture::Resize(int width, int height) {
    m_Width = width;
    m_Height = height;
    m_DeviceCopy.reset();
    m_IsCreated = m_IsCreated && Create();
}
