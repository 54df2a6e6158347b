#pragma once

#include "platform/render/Texture.h"

/// A texture that cameras and blits draw into. What blending leaves in it has its alpha multiplied into the colour.
class RenderTexture : public Texture {
    RECORD(RenderTexture, Texture);

    /// `hasDepth` adds a depth and stencil buffer.
    RenderTexture(int width, int height, PixelFormat format = PixelFormat::RGBA8, bool hasDepth = false);

    /// A texture from the pool, with undefined contents, bilinear and clamped. It goes back when the last reference
    /// to it is dropped. Sizes below 1 count as 1.
    static Ref<RenderTexture> Temporary(int width, int height, PixelFormat format, bool hasDepth = false);
    /// Frees the pooled textures that have not been asked for lately. Called once for each frame drawn.
    static void TrimPool();
    static size_t PoolSize();

    bool HasDepth() const { return m_HasDepth; }

    /// Marks the texture as ready for use; false for a size that no device takes. Drawing into it creates it too.
    bool Create();
    bool IsCreated() const { return m_IsCreated; }
    /// Gives the device's memory back; the contents are lost.
    void Release();
    /// The contents are lost.
    void Resize(int width, int height);

private:
    bool m_HasDepth;
    bool m_IsCreated = false;
};
