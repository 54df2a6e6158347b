#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

/// The cells of a grid over a rectangle of a picture that may draw something: those whose texels, or the texels beside
/// them that filtering reaches, are not all clear. Drawn in place of the whole rectangle under a blending that leaves
/// what lies behind a clear texel as it was, they draw the same pixels for less: a sprite's clear margins cost a
/// software rasteriser as much as its picture does.
struct TightGrid {
    /// The alphas whose texels a grid and a window look for: clear, for the cells that show, and opaque, for the
    /// window. A picture waiting as runs has both read in one walk of them.
    static constexpr uint8_t CLEAR = 0;
    static constexpr uint8_t OPAQUE = 0xFF;
    static constexpr uint8_t ALPHAS_READ[] = {CLEAR, OPAQUE};

    /// The texel x of the grid's lines, from the left; then their y, from the bottom.
    std::vector<float> columns;
    std::vector<float> rows;
    /// The column and row of each cell that draws, row by row from the bottom.
    std::vector<std::pair<int, int>> cells;

    /// None where the whole rectangle must be drawn: every cell draws, or the picture's pixels are not at hand, or it
    /// is filtered from smaller levels or repeats, where texels from farther off can reach a cell. At most `mostCells`
    /// a side, each at least `leastCellSide` texels, over the part of the rectangle that is not clear.
    static std::optional<TightGrid> Of(const Texture& texture, const Rect& texels, int mostCells = 8,
                                       int leastCellSide = 8);

    /// The part of the rectangle outside which every point draws from opaque texels alone, as in a wall with a
    /// window: none where that is all of it, or where the picture cannot be read here, as above; of no size where the
    /// rectangle is opaque all over.
    static std::optional<Rect> Window(const Texture& texture, const Rect& texels);

    /// Whether every pass of the material leaves a pixel as it was where the picture's alpha is nought: it blends by
    /// the source's alpha, adding, and writes neither the depth nor the stencil, which a clear texel would write too.
    static bool LeavesClearTexelsOut(const Material& material);

    /// A mesh of its cells, for a quad that shows the texels `texels` of a picture of `size` over `area`, each cell as
    /// the whole quad is made (from its lower left, clockwise), with the quad's bounds. The cells share their
    /// corners, so that they meet without a gap or a pixel drawn twice; the corners' colours go from `bottom` to
    /// `top` where there are some.
    Ref<Mesh> MeshOver(const Rect& texels, const Rect& area, Vector2 size,
                       std::optional<std::pair<Color, Color>> bottomAndTop = std::nullopt) const;
};
