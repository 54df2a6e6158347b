#include "platform/render/TightGrid.h"

#include "platform/assets/AssetSet.h"
#include "platform/assets/PixelRuns.h"
#include "platform/assets/Resources.h"
#include "platform/assets/StoredPicture.h"
#include "platform/crypto/Zlib.h"
#include "platform/render/Sprite.h"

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

namespace {

/// A picture of `width` x `height` from the colour of each texel, row by row from the bottom.
struct Picture {
    const char* what;
    int width, height;
    std::function<uint32_t(int x, int y)> texel;

    Bytes Pixels() const {
        Bytes bytes(static_cast<size_t>(width) * height * 4);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const uint32_t pixel = texel(x, y);
                std::memcpy(&bytes[(static_cast<size_t>(y) * width + x) * 4], &pixel, sizeof(pixel));
            }
        }
        return bytes;
    }
};

/// A colour of alpha `alpha` (the fourth byte), the rest from `rgb`.
uint32_t Rgba(uint32_t rgb, uint8_t alpha) {
    const uint8_t bytes[] = {static_cast<uint8_t>(rgb), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb >> 16),
                             alpha};
    uint32_t pixel;
    std::memcpy(&pixel, bytes, sizeof(pixel));
    return pixel;
}

uint32_t Hash(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    return h ^ (h >> 12);
}

TEST(TightGrid, ReadsTheSameFromAPictureWaitingAsRunsAsFromItsPixelsWithoutGivingThemBack) {
    static constexpr uint8_t alphas[] = {0, 0xFF, 0x80};
    const Picture pictures[] = {
        {"clear", 40, 24, [](int, int) { return Rgba(0, 0); }},
        {"opaque", 40, 24, [](int, int) { return Rgba(0x336699, 0xFF); }},
        {"half alpha", 40, 24, [](int, int) { return Rgba(0x336699, 0x80); }},
        {"clear margins of changing colour, a plate and a noisy middle", 48, 40,
         [](int x, int y) {
             if (x < 6 || x >= 42 || y < 5 || y >= 36)
                 return Rgba(x < 6 ? 0xFF00FF : 0x00FF00, 0);
             if (x > 14 && x < 34 && y > 12 && y < 28)
                 return Hash(x, y);
             return Rgba(0x336699, 0xFF);
         }},
        // Runs of 1 to 9 texels of each alpha, then of another, crossing the ends of rows an odd width apart.
        {"every run length", 37, 30,
         [](int x, int y) {
             const int at = y * 37 + x;
             int length = 1, start = 0;
             while (start + length * 3 <= at) {
                 start += length * 3;
                 length = length % 9 + 1;
             }
             return Rgba(static_cast<uint32_t>(length) * 0x010203u, alphas[(at - start) / length]);
         }},
        {"a dot in each corner", 33, 21,
         [](int x, int y) { return Rgba(0, (x == 0 || x == 32) && (y == 0 || y == 20) ? 0x40 : 0); }},
        // A row of one texel each, so that every run crosses the ends of rows; and a picture of one row.
        {"a column", 1, 45, [](int, int y) { return Rgba(0, y > 20 && y < 31 ? 0xFF
                                                            : y == 8         ? 0x80
                                                                             : 0); }},
        {"a row", 45, 1, [](int x, int) { return Rgba(0, x > 20 && x < 31 ? 0xFF
                                                         : x == 8         ? 0x80
                                                                          : 0); }},
        // Noise of every alpha over a third of it, the rest clear, so that it still waits as runs.
        {"noise", 64, 48,
         [](int x, int y) {
             const uint32_t h = Hash(x, y);
             return y % 3 == 1 ? (h % 4 == 0 ? Rgba(h, 0) : h % 4 == 1 ? Rgba(h, 0xFF) : h) : Rgba(0, 0);
         }},
    };
    for (const Picture& picture : pictures) {
        const Bytes pixels = picture.Pixels();
        const std::optional<PixelRuns> held = PixelRuns::Of(pixels);
        ASSERT_TRUE(held) << picture.what;
        const auto runs = std::make_shared<PixelRuns>(*held);

        // What the runs say of each alpha, texel by texel, against the pixels.
        for (const uint8_t alpha : alphas) {
            const std::optional<PixelRuns::AlphaSpans> spans = runs->AlphaOtherThan(alpha, picture.width);
            ASSERT_TRUE(spans) << picture.what;
            ASSERT_EQ(spans->firsts.size(), static_cast<size_t>(picture.height) + 1) << picture.what;
            for (int y = 0; y < picture.height; ++y) {
                std::vector<bool> differs(picture.width, false);
                int end = -1;
                for (uint32_t i = spans->firsts[y]; i < spans->firsts[y + 1]; ++i) {
                    const auto [from, to] = spans->spans[i];
                    EXPECT_TRUE(from > end && from < to && to <= picture.width)
                        << picture.what << ": row " << y << "'s spans in order, apart and within it";
                    for (int x = std::max(from, 0); x < std::min(to, picture.width); ++x)
                        differs[x] = true;
                    end = to;
                }
                for (int x = 0; x < picture.width; ++x) {
                    EXPECT_EQ(differs[x], pixels[(static_cast<size_t>(y) * picture.width + x) * 4 + 3] != alpha)
                        << picture.what << " at " << x << ", " << y << " against " << int(alpha);
                }
            }
        }

        // One walk for several alphas reads what a walk for each does.
        const std::optional<std::vector<PixelRuns::AlphaSpans>> together = runs->AlphasOtherThan(alphas, picture.width);
        ASSERT_TRUE(together && together->size() == std::size(alphas)) << picture.what;
        for (size_t i = 0; i < std::size(alphas); ++i) {
            EXPECT_EQ((*together)[i].firsts, runs->AlphaOtherThan(alphas[i], picture.width)->firsts) << picture.what;
            EXPECT_EQ((*together)[i].spans, runs->AlphaOtherThan(alphas[i], picture.width)->spans) << picture.what;
        }

        // The tight grid and the window, read from the runs and from the pixels, over the whole and parts of it.
        const auto unpacked = MakeRef<Texture>(picture.width, picture.height, PixelFormat::RGBA8, pixels);
        int givenBack = 0;
        const auto waiting =
            MakeRef<Texture>(picture.width, picture.height, PixelFormat::RGBA8, Texture::PixelSource([&, runs] {
                                 ++givenBack;
                                 return runs->Pixels();
                             }));
        waiting->SetWaitingRuns([runs] { return runs.get(); });
        const float width = static_cast<float>(picture.width), height = static_cast<float>(picture.height);
        const Rect parts[] = {{0, 0, width, height},
                              {1.5f, 2, width - 3.25f, height - 4},
                              {0, height / 2, width, 1},
                              {width - 5, 0.25f, 5, height / 3}};
        for (const Rect& texels : parts) {
            const std::optional<TightGrid> fromRuns = TightGrid::Of(*waiting, texels, 5, 4);
            const std::optional<TightGrid> fromPixels = TightGrid::Of(*unpacked, texels, 5, 4);
            ASSERT_EQ(fromRuns.has_value(), fromPixels.has_value()) << picture.what;
            if (fromRuns) {
                EXPECT_EQ(fromRuns->columns, fromPixels->columns) << picture.what;
                EXPECT_EQ(fromRuns->rows, fromPixels->rows) << picture.what;
                EXPECT_EQ(fromRuns->cells, fromPixels->cells) << picture.what;
            }
            EXPECT_EQ(TightGrid::Window(*waiting, texels), TightGrid::Window(*unpacked, texels)) << picture.what;
        }
        EXPECT_EQ(givenBack, 0) << picture.what << ": the pixels were made to be read";
        // A piece's window and grid, asked one after the other of runs that nobody has read, walk them once for both
        // alphas, where what is read of both is kept.
        {
            const auto fresh = std::make_shared<PixelRuns>(*held);
            const auto piece = MakeRef<Texture>(picture.width, picture.height, PixelFormat::RGBA8,
                                                Texture::PixelSource([fresh] { return fresh->Pixels(); }));
            piece->SetWaitingRuns([fresh] { return fresh.get(); });
            const Rect whole{0, 0, width, height};
            EXPECT_EQ(TightGrid::Window(*piece, whole), TightGrid::Window(*unpacked, whole)) << picture.what;
            const std::optional<TightGrid> grid = TightGrid::Of(*piece, whole, 5, 4);
            ASSERT_EQ(grid.has_value(), TightGrid::Of(*unpacked, whole, 5, 4).has_value()) << picture.what;
            const size_t bothBytes = runs->KeptAlphaOtherThan(TightGrid::CLEAR, picture.width)->Bytes() +
                                     runs->KeptAlphaOtherThan(TightGrid::OPAQUE, picture.width)->Bytes();
            if (held->HeldBytes() + bothBytes <= pixels.size())
                EXPECT_EQ(fresh->Walks(), 1) << picture.what;
            else
                EXPECT_LE(fresh->Walks(), 2) << picture.what << ": no more walks than one for each alpha";
        }
        // The pieces that share a picture read its runs once for each alpha, however many they are and in whatever
        // order they ask; what is read is kept with the runs only while the two together take no more than the
        // pixels would unpacked (a picture one texel wide has a span a row, for runs that may cross them all).
        std::vector<std::shared_ptr<const PixelRuns::AlphaSpans>> kept;
        size_t keptBytes = 0;
        for (const uint8_t alpha : alphas) {
            kept.push_back(runs->KeptAlphaOtherThan(alpha, picture.width));
            ASSERT_NE(kept.back(), nullptr) << picture.what;
            if (held->HeldBytes() + keptBytes + kept.back()->Bytes() <= pixels.size())
                keptBytes += kept.back()->Bytes();
        }
        for (size_t i = 0; i < std::size(alphas); ++i) {
            EXPECT_EQ(kept[i]->firsts, runs->AlphaOtherThan(alphas[i], picture.width)->firsts) << picture.what;
            EXPECT_EQ(kept[i]->spans, runs->AlphaOtherThan(alphas[i], picture.width)->spans) << picture.what;
        }
        EXPECT_EQ(runs->HeldBytes(), held->HeldBytes() + keptBytes) << picture.what;
        EXPECT_LE(runs->HeldBytes(), pixels.size()) << picture.what << ": no more held than the pixels would take";
        size_t reused = 0;
        for (size_t i = 0; i < std::size(alphas); ++i)
            reused += runs->KeptAlphaOtherThan(alphas[i], picture.width) == kept[i] ? kept[i]->Bytes() : 0;
        EXPECT_EQ(reused, keptBytes) << picture.what << ": what was kept is what is read again";
        EXPECT_FALSE(waiting->Pixels().empty());
        EXPECT_EQ(waiting->WaitingRuns(), nullptr) << picture.what << ": once given back, the pixels are read";
    }
}

// A picture of the game's files read ahead with its scene waits as runs until it is first drawn: a piece's tight mesh,
// made as the piece loads, reads the runs and leaves them waiting.
TEST(TightGrid, APictureReadAheadIsReadFromItsRunsAndStillWaitsAsThem) {
    // On the left a round figure, soft at its edge, on clear; on the right a wall with a window, as in an atlas.
    const Picture atlas{"an atlas", 61, 47, [](int x, int y) {
                            const bool isFigure = x < 30;
                            const float distance =
                                std::hypot(static_cast<float>(x - (isFigure ? 15 : 45)), static_cast<float>(y - 23));
                            const float alpha = isFigure ? Clamp01((12 - distance) / 3) : Clamp01((distance - 3) / 3);
                            const auto byte = static_cast<uint8_t>(alpha * 255);
                            return Rgba(byte == 0 || byte == 0xFF ? 0x336699 : Hash(x, y), byte);
                        }};
    const Bytes pixels = atlas.Pixels();
    StoredPicture stored;
    stored.width = atlas.width;
    stored.height = atlas.height;
    stored.pixels = *Zlib::Compress(pixels, 9);
    AssetSet set("atlas.bin", {{"Atlas", StoredPicture::KIND, ToValue(stored)}});
    const Ref<Texture> readAhead = AssetAs<Texture>(set.Preload().at(0));
    ASSERT_TRUE(readAhead);
    ASSERT_NE(readAhead->WaitingRuns(), nullptr);
    // Its alphas are read as it is read ahead, by the worker that makes the runs, and not again in the frame that
    // builds a piece.
    EXPECT_EQ(readAhead->WaitingRuns()->Walks(), 1);

    const auto unpacked = MakeRef<Texture>(atlas.width, atlas.height, PixelFormat::RGBA8, pixels);
    const Rect figure{0, 0, 30, 47}, wall{31, 0, 30, 47};
    const std::optional<TightGrid> fromRuns = TightGrid::Of(*readAhead, figure);
    const std::optional<TightGrid> fromPixels = TightGrid::Of(*unpacked, figure);
    ASSERT_TRUE(fromRuns && fromPixels);
    EXPECT_EQ(fromRuns->columns, fromPixels->columns);
    EXPECT_EQ(fromRuns->rows, fromPixels->rows);
    EXPECT_EQ(fromRuns->cells, fromPixels->cells);
    EXPECT_LT(fromRuns->cells.size(), (fromRuns->columns.size() - 1) * (fromRuns->rows.size() - 1));
    const std::optional<Rect> window = TightGrid::Window(*readAhead, wall);
    EXPECT_EQ(window, TightGrid::Window(*unpacked, wall));
    EXPECT_TRUE(window && window->width > 0 && window->width < wall.width / 2);
    EXPECT_NE(readAhead->WaitingRuns(), nullptr) << "its pixels were given back to be read";
    EXPECT_EQ(readAhead->WaitingRuns()->Walks(), 1) << "its runs were walked again to build the pieces";
    EXPECT_TRUE(std::ranges::equal(readAhead->Pixels(), pixels));
    EXPECT_EQ(readAhead->WaitingRuns(), nullptr);
}

} // namespace
