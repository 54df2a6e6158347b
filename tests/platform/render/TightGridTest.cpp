#include "platform/render/TightGrid.h"

#include <gtest/gtest.h>

namespace {

/// A picture of `width` x `height`, clear but for the texels given, each at half alpha.
Ref<Texture> Dots(int width, int height, std::initializer_list<std::pair<int, int>> dots) {
    const auto picture = MakeRef<Texture>(width, height);
    picture->Fill(Color::Clear());
    for (const auto [x, y] : dots)
        picture->SetPixel(x, y, {1, 1, 1, 0.5f});
    return picture;
}

bool IsClearAround(const Texture& picture, float u, float v) {
    const int x0 = Clamp(FloorToInt(u - 0.5f), 0, picture.Width() - 1), x1 = std::min(x0 + 1, picture.Width() - 1);
    const int y0 = Clamp(FloorToInt(v - 0.5f), 0, picture.Height() - 1), y1 = std::min(y0 + 1, picture.Height() - 1);
    for (const int x : {x0, x1}) {
        for (const int y : {y0, y1}) {
            if (picture.GetPixel(x, y).a > 0)
                return false;
        }
    }
    return true;
}

TEST(TightGrid, EveryPointThatFilteringDrawsFromLiesInACell) {
    struct Case {
        const char* what;
        Ref<Texture> picture;
        Rect texels;
    };
    // Beside the one in an atlas, the texels just outside its rectangle are not clear.
    const Ref<Texture> atlas = Dots(64, 48, {{9, 12}, {30, 20}, {50, 30}, {20, 8}, {12, 39}});
    const Case cases[] = {
        {"dots", Dots(64, 40, {{20, 12}, {21, 12}, {40, 30}, {5, 33}}), {0, 0, 64, 40}},
        {"a corner", Dots(40, 40, {{0, 39}}), {0, 0, 40, 40}},
        {"the far corner", Dots(40, 40, {{39, 0}}), {0, 0, 40, 40}},
        {"in an atlas", atlas, {10, 9, 40, 30}},
    };
    for (const auto& [what, picture, texels] : cases) {
        const std::optional<TightGrid> grid = TightGrid::Of(*picture, texels);
        ASSERT_TRUE(grid) << what;
        int drawn = 0;
        for (float v = texels.y; v <= texels.Max().y; v += 0.125f) {
            for (float u = texels.x; u <= texels.Max().x; u += 0.125f) {
                const bool inACell = std::ranges::any_of(grid->cells, [&](const std::pair<int, int>& cell) {
                    const auto [column, row] = cell;
                    return u >= grid->columns[column] && u <= grid->columns[column + 1] && v >= grid->rows[row] &&
                           v <= grid->rows[row + 1];
                });
                drawn += inACell;
                EXPECT_TRUE(inACell || IsClearAround(*picture, u, v)) << what << " at " << u << ", " << v;
            }
        }
        const float points = (texels.width * 8 + 1) * (texels.height * 8 + 1);
        EXPECT_LT(static_cast<float>(drawn), points / 2) << what << ": most of it is clear";
    }
}

TEST(TightGrid, LeavesTheWholeRectangleWhereNothingCanBeLeftOut) {
    const auto opaque = MakeRef<Texture>(32, 32);
    opaque->Fill(Color::White());
    EXPECT_FALSE(TightGrid::Of(*opaque, {0, 0, 32, 32}));

    // From smaller levels or repeated, texels from farther off reach a point.
    const Ref<Texture> mipmapped = Dots(32, 32, {{4, 4}});
    mipmapped->SetMipmapped(true);
    EXPECT_FALSE(TightGrid::Of(*mipmapped, {0, 0, 32, 32}));
    const Ref<Texture> repeated = Dots(32, 32, {{4, 4}});
    repeated->SetWrap(TextureWrap::Repeat);
    EXPECT_FALSE(TightGrid::Of(*repeated, {0, 0, 32, 32}));

    const std::optional<TightGrid> clear = TightGrid::Of(*Dots(32, 32, {}), {0, 0, 32, 32});
    ASSERT_TRUE(clear);
    EXPECT_TRUE(clear->cells.empty());
}

} // namespace

namespace {

TEST(TightGrid, AWindowHoldsEveryPointThatFilteringDrawsFromTexelsNotOpaque) {
    // A wall with a window, soft at its edges, and a pane of half alpha in it; and one whose window reaches its edge.
    const auto wall = MakeRef<Texture>(60, 40);
    wall->Fill(Color::White());
    for (int y = 14; y < 30; ++y) {
        for (int x = 20; x < 44; ++x)
            wall->SetPixel(x, y, {1, 1, 1, x == 20 || x == 43 ? 0.8f : y == 22 ? 0.5f : 0});
    }
    const auto cut = MakeRef<Texture>(40, 40);
    cut->Fill(Color::White());
    cut->SetPixel(39, 10, Color::Clear());
    for (const auto& picture : {wall, cut}) {
        const Rect texels{0, 0, static_cast<float>(picture->Width()), 40};
        const std::optional<Rect> window = TightGrid::Window(*picture, texels);
        ASSERT_TRUE(window);
        EXPECT_LT(window->width * window->height, texels.width * texels.height / 3);
        for (float v = 0; v <= texels.height; v += 0.125f) {
            for (float u = 0; u <= texels.width; u += 0.125f) {
                const int x0 = Clamp(FloorToInt(u - 0.5f), 0, picture->Width() - 1);
                const int y0 = Clamp(FloorToInt(v - 0.5f), 0, 39);
                bool isOpaque = true;
                for (const int x : {x0, std::min(x0 + 1, picture->Width() - 1)}) {
                    for (const int y : {y0, std::min(y0 + 1, 39)})
                        isOpaque = isOpaque && picture->GetPixel(x, y).a >= 1;
                }
                const bool inside = u >= window->x && u <= window->Max().x && v >= window->y && v <= window->Max().y;
                EXPECT_TRUE(inside || isOpaque) << u << ", " << v;
            }
        }
    }
    const auto opaque = MakeRef<Texture>(8, 8);
    opaque->Fill(Color::White());
    ASSERT_TRUE(TightGrid::Window(*opaque, {0, 0, 8, 8}));
    EXPECT_EQ(TightGrid::Window(*opaque, {0, 0, 8, 8})->width, 0);
}

} // namespace
