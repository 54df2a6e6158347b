#include "platform/render/TightGrid.h"

#include "platform/render/Material.h"
#include "platform/render/Shader.h"

namespace {

/// The texels that filtering reaches from the points of a span of texel coordinates, clamped to the picture.
std::pair<int, int> Reach(float low, float high, int size) {
    return {Clamp(FloorToInt(low - 0.5f), 0, size - 1), Clamp(FloorToInt(high - 0.5f) + 1, 0, size - 1)};
}

/// The alphas of a picture that nothing but its own texels reach, or none.
std::optional<std::span<const uint8_t>> ReadableAlphas(const Texture& texture, const Rect& texels) {
    if (texture.GetFormat() != PixelFormat::RGBA8 || texture.IsMipmapped() || texture.WrapU() != TextureWrap::Clamp ||
        texture.WrapV() != TextureWrap::Clamp || texels.width <= 0 || texels.height <= 0 ||
        !texture.ArePixelsAtHand()) {
        return std::nullopt;
    }
    const std::span<const uint8_t> pixels = texture.Pixels();
    if (pixels.size() < static_cast<size_t>(texture.Width()) * texture.Height() * 4)
        return std::nullopt;
    return pixels;
}

uint8_t AlphaAt(std::span<const uint8_t> pixels, int width, int x, int y) {
    return pixels[(static_cast<size_t>(y) * width + x) * 4 + 3];
}

/// Within the texels that the rectangle's points reach, the rectangle of points that reach any texel whose alpha is
/// not `alpha`; none where there is no such texel. It runs as a model's pieces load, in the frame that first builds
/// the model, so it reads what it must and no more: the rows from the bottom and from the top up to the first that
/// holds such a texel, and each row between those two only from either end as far as the box found so far.
std::optional<Rect> ReachOfOtherThan(uint8_t alpha, std::span<const uint8_t> pixels, const Texture& texture,
                                     const Rect& texels) {
    const int width = texture.Width();
    const auto [x0, x1] = Reach(texels.x, texels.Max().x, width);
    const auto [y0, y1] = Reach(texels.y, texels.Max().y, texture.Height());
    const auto differs = [&, alphas = pixels.data() + 3](int x, int y) {
        return alphas[(static_cast<size_t>(y) * width + x) * 4] != alpha;
    };
    const auto holds = [&](int y) {
        for (int x = x0; x <= x1; ++x) {
            if (differs(x, y))
                return true;
        }
        return false;
    };
    int bottom = y0;
    while (bottom <= y1 && !holds(bottom))
        ++bottom;
    if (bottom > y1)
        return std::nullopt;
    int top = y1;
    while (top > bottom && !holds(top))
        --top;
    // Each row between widens the box only with what lies outside it.
    int left = x1 + 1, right = x0 - 1;
    for (int y = bottom; y <= top; ++y) {
        int x = x0;
        while (x < left && !differs(x, y))
            ++x;
        left = std::min(left, x);
        int from = x1;
        while (from > right && !differs(from, y))
            --from;
        right = std::max(right, from);
    }
    // A point reaches the texels within half a texel of it and the next ones on: from half a texel before a texel's
    // own to one and a half after.
    return Rect::FromCorners(
        {std::max(texels.x, static_cast<float>(left) - 1), std::max(texels.y, static_cast<float>(bottom) - 1)},
        {std::min(texels.Max().x, static_cast<float>(right) + 2),
         std::min(texels.Max().y, static_cast<float>(top) + 2)});
}

} // namespace

std::optional<TightGrid> TightGrid::Of(const Texture& texture, const Rect& texels, int mostCells, int leastCellSide) {
    const std::optional<std::span<const uint8_t>> pixels = ReadableAlphas(texture, texels);
    if (!pixels || mostCells < 1)
        return std::nullopt;
    // What lies outside the texels that are not clear draws nothing.
    const std::optional<Rect> shown = ReachOfOtherThan(0, *pixels, texture, texels);
    TightGrid grid;
    if (!shown)
        return grid;
    const float low[] = {shown->x, shown->y}, high[] = {shown->Max().x, shown->Max().y};
    for (int axis = 0; axis < 2; ++axis) {
        std::vector<float>& lines = axis == 0 ? grid.columns : grid.rows;
        const float side = high[axis] - low[axis];
        const int cells =
            std::clamp(static_cast<int>(side / static_cast<float>(std::max(leastCellSide, 1))), 1, mostCells);
        for (int i = 0; i <= cells; ++i) {
            lines.push_back(i == cells ? high[axis]
                                       : low[axis] + side * static_cast<float>(i) / static_cast<float>(cells));
        }
    }
    const int width = texture.Width(), columns = Count(grid.columns) - 1, rows = Count(grid.rows) - 1;
    for (int row = 0; row < rows; ++row) {
        const auto [y0, y1] = Reach(grid.rows[row], grid.rows[row + 1], texture.Height());
        for (int column = 0; column < columns; ++column) {
            const auto [x0, x1] = Reach(grid.columns[column], grid.columns[column + 1], width);
            bool isClear = true;
            for (int y = y0; isClear && y <= y1; ++y) {
                for (int x = x0; isClear && x <= x1; ++x)
                    isClear = AlphaAt(*pixels, width, x, y) == 0;
            }
            if (!isClear)
                grid.cells.emplace_back(column, row);
        }
    }
    if (Count(grid.cells) == columns * rows && *shown == texels)
        return std::nullopt;
    return grid;
}

std::optional<Rect> TightGrid::Window(const Texture& texture, const Rect& texels) {
    const std::optional<std::span<const uint8_t>> pixels = ReadableAlphas(texture, texels);
    if (!pixels)
        return std::nullopt;
    const std::optional<Rect> window = ReachOfOtherThan(0xFF, *pixels, texture, texels);
    if (!window)
        return Rect{texels.Center().x, texels.Center().y, 0, 0};
    if (*window == texels)
        return std::nullopt;
    return window;
}

Ref<Mesh> TightGrid::MeshOver(const Rect& texels, const Rect& area, Vector2 size,
                              std::optional<std::pair<Color, Color>> bottomAndTop) const {
    const auto mesh = MakeRef<Mesh>();
    std::vector<Vector3>& positions = mesh->EditPositions();
    std::vector<Vector2>& uvs = mesh->EditUVs();
    std::vector<Color>& colors = mesh->EditColors();
    for (const float y : rows) {
        for (const float x : columns) {
            const Vector2 along((x - texels.x) / texels.width, (y - texels.y) / texels.height);
            positions.emplace_back(area.Min() + area.Size() * along);
            uvs.emplace_back(x / size.x, y / size.y);
            if (bottomAndTop)
                colors.push_back(LerpUnclamped(bottomAndTop->first, bottomAndTop->second, along.y));
        }
    }
    const int across = Count(columns);
    std::vector<int>& indices = mesh->EditIndices(Topology::Quads);
    for (const auto [column, row] : cells) {
        const int lowerLeft = row * across + column, upperLeft = lowerLeft + across;
        for (const int corner : {lowerLeft, upperLeft, upperLeft + 1, lowerLeft + 1})
            indices.push_back(corner);
    }
    Mesh quad;
    quad.SetQuad(area);
    mesh->SetBounds(quad.GetBounds());
    return mesh;
}

bool TightGrid::LeavesClearTexelsOut(const Material& material) {
    return std::ranges::all_of(material.GetShader()->Passes(), [&](const ShaderPass& pass) {
        const RenderState state = pass.StateFor(material);
        const StencilState& stencil = state.stencil;
        const bool writesStencil = stencil.compare != CompareFunc::Disabled && stencil.writeMask != 0 &&
                                   (stencil.onPass != StencilOp::Keep || stencil.onFail != StencilOp::Keep ||
                                    stencil.onDepthFail != StencilOp::Keep);
        return state.blendSource == BlendFactor::SrcAlpha &&
               (state.blendDestination == BlendFactor::OneMinusSrcAlpha ||
                state.blendDestination == BlendFactor::One) &&
               state.blendColor == BlendOp::Add && !state.depthWrite && !writesStencil;
    });
}
