#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/gl/GlProgram.h"

struct GlSurface;

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelBox&) const = default;
};

/// A rectangle of the window or of a render texture, and what can be done to it.
class GlTarget {
public:
    /// All of the screen: the window, or without one, or `offWindow`, a texture of the screen's size.
    static GlTarget OfScreen(bool offWindow = false);
    static GlTarget Of(Ref<RenderTexture> texture);

    GlTarget Within(const PixelBox& box) const;
    const PixelBox& Box() const { return m_Box; }

    void ClearColor(const Color& color) const;
    /// Takes effect, on the whole surface, when a draw first needs the depth or the stencil.
    void ClearDepthAndStencil() const;
    void Draw(const DrawCall& call, const DrawView& view, int pass) const;
    /// What a draw that can be told from its print would be: whether, under its blending, each pixel that it draws
    /// replaces what lies behind it.
    struct Printed {
        bool replaces = false;
    };
    /// Adds to `print` all that decides what the draw leaves on this target once its depth and stencil have been
    /// cleared, so that two draws with one print draw the same pixels. None where that cannot be told from the print:
    /// a draw that needs the depth or the stencil, or that samples a picture that the device has not taken as it is or
    /// draws into, or a mesh that has changed since it was uploaded.
    std::optional<Printed> AddToPrint(const DrawCall& call, const DrawView& view, int pass, DrawPrint& print) const;
    /// The pixels that the draw covers, each triangle counted in full wherever others lie.
    double Covered(const DrawCall& call, const DrawView& view, int pass) const;
    /// Scaled, smoothly, where the boxes are not of one size.
    void CopyFrom(const GlTarget& source) const;
    Ref<Texture> ReadPixels() const;

    /// While on, every clear, copy and draw adds the pixels that it covers to `FilledPixels`: what a software
    /// rasteriser spends most of a frame on. Each draw's triangles are then walked on the processor, so it is off
    /// unless a benchmark asks for it.
    static void CountFilledPixels(bool on);
    static double FilledPixels();

private:
    GlTarget(Ref<RenderTexture> texture, int width, int height);

    GlSurface& Surface() const;
    /// Without the depth and stencil unless the draw needs them.
    void Bind(bool withDepth) const;
    /// Whether the draw needs the depth or the stencil, clearing them first if it does.
    bool SettleDepth(RenderState& state) const;
    PixelBox ScissorFor(const DrawCall& call, const DrawView& view) const;
    /// As the pass and the call set it, before the depth is settled.
    static RenderState StateFor(const DrawCall& call, int pass);
    /// Whether a draw in that state needs the depth or the stencil, as `SettleDepth` finds, without clearing them.
    bool NeedsDepth(const RenderState& state) const;

    /// None for the window.
    Ref<RenderTexture> m_Texture;
    PixelBox m_Box;
};
