/*
 * Checks that a picture's 32-bit pixels kept as runs come back byte for byte, and that pictures
 * which would save too little are turned down. Seeded generators build the pictures, AsBytes turns
 * them into the bytes that PixelRuns::Of takes, and a table says which must shrink. The second
 * test sends a zlib-compressed icon through an AssetSet and compares the texture's pixels with the
 * originals.
 */
#include "platform/assets/PixelRuns.h"

#include "platform/assets/AssetSet.h"
#include "platform/assets/Resources.h"
#include "platform/assets/StoredPicture.h"
#include "platform/crypto/Zlib.h"
#include "platform/render/Sprite.h"

#include <random>

namespace {

using Pixels = std::vector<uint32_t>;

Bytes AsBytes(const Pixels& pixels) {
    Bytes bytes(pixels.size() * sizeof(uint32_t));
    std::memcpy(bytes.data(), pixels.data(), bytes.size());
    return bytes;
}

// The standard fixes the output of std::mt19937, so a seed gives the same pixels in each run and a
// failure can be repeated.
Pixels Noise(size_t count, uint32_t seed) {
    std::mt19937 random(seed);
    Pixels pixels(count);
    for (uint32_t& pixel : pixels)
        pixel = random();
    return pixels;
}

/// An icon's look: clear margins whose texels differ in colour though not in alpha (filtering at the edges reads
/// them), a plate of one colour, and a noisy middle.
Pixels Icon(int side) {
    // Texels that no branch below reaches, such as the strips above and below the plate, stay
    // zero: a second clear colour beside the margin's 0x00FF00FF.
    Pixels pixels(static_cast<size_t>(side) * side, 0x00000000);
    const Pixels noise = Noise(pixels.size(), 7);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            uint32_t& pixel = pixels[static_cast<size_t>(y) * side + x];
            if (x < side / 8)
                pixel = 0x00FF00FFu;
            else if (y > side / 4 && y < side * 3 / 4 && x > side / 4 && x < side * 3 / 4)
                pixel = noise[static_cast<size_t>(y) * side + x];
            else if (y > side / 8 && y < side * 7 / 8)
                pixel = 0xFF336699u;
        }
    }
    return pixels;
}

TEST(PixelRuns, GivesBackEveryPixelOfAPictureThatShrinksAndTakesNoneThatDoesNot) {
    struct Case {
        const char* name;
        Pixels pixels;
        bool shrinks;
    };
    Pixels runsAtEveryLength;
    // Runs of 1 to 6 of a colour, each after another colour, so that every length meets a span on either side.
    for (uint32_t length = 1; length <= 6; ++length) {
        // Odd lengths get a filler of 0x22222222 and even ones 0x11111111, so successive fillers
        // differ too.
        for (int i = 0; i < 40; ++i)
            runsAtEveryLength.push_back(0x11111111u * (length % 2 + 1));
        runsAtEveryLength.insert(runsAtEveryLength.end(), length, 0xABCDEF00u + length);
    }
    Pixels endsInARun = Noise(100, 3);
    endsInARun.insert(endsInARun.end(), 300, 0);
    Pixels pairs;
    for (const uint32_t pixel : Noise(2048, 9))
        pairs.insert(pairs.end(), 2, pixel);
    const Case cases[] = {
        {"one colour", Pixels(4096, 0x80808080u), true},
        {"one pixel", Pixels(1, 0x01020304u), false},
        {"an icon", Icon(64), true},
        {"runs of every length between spans", runsAtEveryLength, true},
        {"a run that ends the picture", endsInARun, true},
        {"noise", Noise(4096, 5), false},
        {"pairs of equal pixels, none a run", pairs, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Bytes bytes = AsBytes(each.pixels);
        const std::optional<PixelRuns> runs = PixelRuns::Of(bytes);
        ASSERT_EQ(runs.has_value(), each.shrinks);
        if (!runs)
            continue;
        // A picture kept as runs must save at least an eighth: 4096 pixels are 16384 bytes, of
        // which at most 14336 may be held.
        EXPECT_LE(runs->HeldBytes(), bytes.size() - bytes.size() / 8);
        EXPECT_EQ(runs->Pixels(), bytes);
    }
    EXPECT_FALSE(PixelRuns::Of({}));
    // Six bytes are one and a half pixels, so they are refused although they are all equal.
    EXPECT_FALSE(PixelRuns::Of(Bytes(6, 0)));
}

TEST(PixelRuns, APictureReadAheadDrawsTheSamePixelsAsOneReadWhenDrawn) {
    constexpr int SIDE = 64;
    const Bytes pixels = AsBytes(Icon(SIDE));
    StoredPicture stored;
    stored.width = stored.height = SIDE;
    stored.pixels = *Zlib::Compress(pixels, 9);
    for (const bool readAhead : {true, false}) {
        SCOPED_TRACE(readAhead ? "read ahead" : "read when drawn");
        // Each pass makes its own set, so what Preload read in the first cannot serve Get in the
        // second.
        AssetSet set("icon.bin", {{"Icon", StoredPicture::KIND, ToValue(stored)}});
        const Ref<Asset> made = readAhead ? set.Preload().at(0) : set.Get(0);
        const Ref<Texture> texture = AssetAs<Texture>(made);
        ASSERT_TRUE(texture);
        const std::span<const uint8_t> read = texture->Pixels();
        EXPECT_TRUE(std::ranges::equal(read, pixels));
    }
}

} // namespace
