#include "platform/render/TightGrid.h"

#include "platform/assets/PixelRuns.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"

namespace {

/// The texels that filtering reaches from the points of a span of texel coordinates, clamped to the picture.
std::pair<int, int> Reach(float low, float high, int size) {
    return {Clamp(FloorToInt(low - 0.5f), 0, size - 1), Clamp(FloorToInt(high - 0.5f) + 1, 0, size - 1)};
}

/// The texels of a picture whose alpha is not one value, where nothing but its own texels reach them. They are read
/// as a model's pieces load, in the frame that first builds the model, so they are read where it costs least: from
/// the runs that the pixels wait as, where they do, a run at once whatever its length, without giving the pixels back
/// (the picture's first draw does that, as it would anyway), both alphas in one walk, which the worker that read the
/// picture ahead has taken already; otherwise from the pixels, only as far as can change what is found.
class OtherAlphas {
public:
    static std::optional<OtherAlphas> Of(const Texture& texture, const Rect& texels, uint8_t alpha) {
        if (texture.GetFormat() != PixelFormat::RGBA8 || texture.IsMipmapped() ||
            texture.WrapU() != TextureWrap::Clamp || texture.WrapV() != TextureWrap::Clamp || texels.width <= 0 ||
            texels.height <= 0 || !texture.ArePixelsAtHand()) {
            return std::nullopt;
        }
        OtherAlphas alphas;
        alphas.m_Alpha = alpha;
        alphas.m_Width = texture.Width();
        if (const PixelRuns* runs = texture.WaitingRuns()) {
            alphas.m_Spans = runs->KeptAlphaOtherThan(alpha, texture.Width(), TightGrid::ALPHAS_READ);
            if (alphas.m_Spans && alphas.m_Spans->firsts.size() == static_cast<size_t>(texture.Height()) + 1)
                return alphas;
            alphas.m_Spans.reset();
        }
        alphas.m_Pixels = texture.Pixels();
        if (alphas.m_Pixels.size() < static_cast<size_t>(texture.Width()) * texture.Height() * 4)
            return std::nullopt;
        return alphas;
    }

    /// The box of such texels among those from (x0, y0) to (x1, y1), both included: its left, bottom, right and top,
    /// each included; none where there is none.
    std::optional<std::array<int, 4>> Within(int x0, int x1, int y0, int y1) const {
        return m_Spans ? WithinSpans(x0, x1, y0, y1) : WithinPixels(x0, x1, y0, y1);
    }

    bool AnyWithin(int x0, int x1, int y0, int y1) const {
        for (int y = y0; y <= y1; ++y) {
            if (m_Spans) {
                const auto [first, after] = SpansWithin(y, x0, x1);
                if (first != after)
                    return true;
                continue;
            }
            for (int x = x0; x <= x1; ++x) {
                if (Differs(x, y))
                    return true;
            }
        }
        return false;
    }

private:
    bool Differs(int x, int y) const { return m_Pixels[(static_cast<size_t>(y) * m_Width + x) * 4 + 3] != m_Alpha; }

    /// The rows from the bottom and from the top up to the first that holds such a texel, and each row between
    /// those two only from either end as far as the box found so far.
    std::optional<std::array<int, 4>> WithinPixels(int x0, int x1, int y0, int y1) const {
        const auto holds = [&](int y) {
            for (int x = x0; x <= x1; ++x) {
                if (Differs(x, y))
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
            while (x < left && !Differs(x, y))
                ++x;
            left = std::min(left, x);
            int from = x1;
            while (from > right && !Differs(from, y))
                --from;
            right = std::max(right, from);
        }
        return std::array{left, bottom, right, top};
    }

    /// Each row's spans are in order, so only the first and the last that meet the box are looked at.
    std::optional<std::array<int, 4>> WithinSpans(int x0, int x1, int y0, int y1) const {
        int left = x1 + 1, right = x0 - 1, bottom = y1 + 1, top = y0 - 1;
        for (int y = y0; y <= y1; ++y) {
            const auto [first, after] = SpansWithin(y, x0, x1);
            if (first == after)
                continue;
            left = std::min(left, std::max(first->first, x0));
            right = std::max(right, std::min(std::prev(after)->second - 1, x1));
            bottom = std::min(bottom, y);
            top = y;
        }
        if (bottom > y1)
            return std::nullopt;
        return std::array{left, bottom, right, top};
    }

    /// Row y's spans that meet the texels from x0 to x1: the first that ends after x0, and the first that starts
    /// after x1.
    using SpanAt = std::vector<std::pair<int, int>>::const_iterator;
    std::pair<SpanAt, SpanAt> SpansWithin(int y, int x0, int x1) const {
        const auto begin = m_Spans->spans.begin() + m_Spans->firsts[y];
        const auto end = m_Spans->spans.begin() + m_Spans->firsts[y + 1];
        const auto first = std::partition_point(begin, end, [&](const auto& span) { return span.second <= x0; });
        return std::pair(first, std::partition_point(first, end, [&](const auto& span) { return span.first <= x1; }));
    }

    uint8_t m_Alpha = 0;
    int m_Width = 0;
    /// Kept with the runs, or read for this ask alone where keeping them would cost more than the pixels.
    std::shared_ptr<const PixelRuns::AlphaSpans> m_Spans;
    std::span<const uint8_t> m_Pixels;
};

/// Within the texels that the rectangle's points reach, the rectangle of points that reach any texel whose alpha is
/// not the one looked for; none where there is no such texel.
std::optional<Rect> ReachOfOtherThan(const OtherAlphas& alphas, const Texture& texture, const Rect& texels) {
    const auto [x0, x1] = Reach(texels.x, texels.Max().x, texture.Width());
    const auto [y0, y1] = Reach(texels.y, texels.Max().y, texture.Height());
    const std::optional<std::array<int, 4>> box = alphas.Within(x0, x1, y0, y1);
    if (!box)
        return std::nullopt;
    const auto [left, bottom, right, top] = *box;
    // A point reaches the texels within half a texel of it and the next ones on: from half a texel before a texel's
    // own to one and a half after.
    return Rect::FromCorners(
        {std::max(texels.x, static_cast<float>(left) - 1), std::max(texels.y, static_cast<float>(bottom) - 1)},
        {std::min(texels.Max().x, static_cast<float>(right) + 2),
         std::min(texels.Max().y, static_cast<float>(top) + 2)});
}

} // namespace

std::optional<TightGrid> TightGrid::Of(const Texture& texture, const Rect& texels, int mostCells, int leastCellSide) {
    if (mostCells < 1)
        return std::nullopt;
    const std::optional<OtherAlphas> shownTexels = OtherAlphas::Of(texture, texels, CLEAR);
    if (!shownTexels)
        return std::nullopt;
    // What lies outside the texels that are not clear draws nothing.
    const std::optional<Rect> shown = ReachOfOtherThan(*shownTexels, texture, texels);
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
            if (shownTexels->AnyWithin(x0, x1, y0, y1))
                grid.cells.emplace_back(column, row);
        }
    }
    if (Count(grid.cells) == columns * rows && *shown == texels)
        return std::nullopt;
    return grid;
}

std::optional<Rect> TightGrid::Window(const Texture& texture, const Rect& texels) {
    const std::optional<OtherAlphas> unopaque = OtherAlphas::Of(texture, texels, OPAQUE);
    if (!unopaque)
        return std::nullopt;
    const std::optional<Rect> window = ReachOfOtherThan(*unopaque, texture, texels);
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
