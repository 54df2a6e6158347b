#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/render/Graphics.h"
#include "platform/render/Png.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTexture.h"
#include "support/Drawing.h"
#include "support/ProcessCosts.h"

#include <gmock/gmock.h>

#include <malloc.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

namespace {

using RenderAssets = DrawingTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(RenderAssets, EveryShaderCompilesWithNoKeywordAndWithAll) {
    const auto target = MakeRef<RenderTexture>(4, 4);
    for (const Ref<Shader>& shader : Shader::All()) {
        Material material(shader);
        for (const bool on : {false, true}) {
            for (const PropertyId keyword : shader->Keywords())
                material.SetKeyword(keyword, on);
            for (int pass = 0; pass < Count(shader->Passes()); ++pass) {
                EXPECT_NO_THROW(Graphics::Blit(Texture::White(), target, material, pass)) << shader->Name();
            }
        }
    }
}

TEST_F(RenderAssets, AWrongShaderIsNamedAndTheRestIsDrawn) {
    EXPECT_THAT([] { Shader("//! shader Odd\n//! pass\n//! cull Sideways"); },
                ThrowsMessage<std::exception>(AllOf(HasSubstr("Odd"), HasSubstr("Sideways"))));

    AddQuad(LEFT, RED)->SetMaterial(
        MakeRef<Material>(MakeRef<Shader>("//! shader Broken\n//! pass\n//! fragment\nnonsense")));
    AddQuad(RIGHT, GREEN);
    const CapturedLog log;
    EXPECT_TRUE(Shows(40, 8, GREEN));
    EXPECT_TRUE(log.Has("Broken"));
}

TEST_F(RenderAssets, AProgramKeptByAnEarlierRunIsGivenBackUncompiledAndADamagedOneIsCompiledAgain) {
    // A shader of its own, that no other test has drawn with: each new copy of it is a program the device has not
    // made in this run, as in the next run of the game.
    constexpr std::string_view SOURCE = "//! shader KeptProgram\n//! pass\n//! fragment\n"
                                        "vec4 Shade() { return vec4(0.0, 0.0, 1.0, 1.0); }";
    const auto renderer = AddQuad(WHOLE, RED);
    const auto drawWithANewCopy = [&] {
        renderer->SetMaterial(MakeRef<Material>(MakeRef<Shader>(SOURCE)));
        const int before = GlProgram::CompiledCount();
        EXPECT_TRUE(Shows(8, 8, BLUE));
        Files::WaitForWrites();
        return GlProgram::CompiledCount() - before;
    };
    const std::string kept = Device::CacheFolder() + "/programs";
    const auto keptFiles = [&] {
        std::vector<std::string> files;
        for (const auto& file : std::filesystem::directory_iterator(kept))
            files.push_back(file.path());
        return files;
    };

    EXPECT_EQ(drawWithANewCopy(), 1);
    if (!GlProgram::CanBeKept()) {
        // A device that gives no form to keep compiles each time, and nothing is left in the folder.
        EXPECT_EQ(drawWithANewCopy(), 1);
        EXPECT_FALSE(std::filesystem::exists(kept));
        return;
    }
    ASSERT_EQ(keptFiles().size(), 1u);
    EXPECT_EQ(drawWithANewCopy(), 0);

    for (const std::string& file : keptFiles())
        ASSERT_TRUE(Files::WriteText(file, "not a program of this device"));
    Files::WaitForWrites();
    EXPECT_EQ(drawWithANewCopy(), 1);
    // And what the damaged one was replaced with serves again.
    EXPECT_EQ(drawWithANewCopy(), 0);
}

/// The heap's blocks in use, where the process allocates through the system's allocator; none under a sanitizer's.
std::optional<size_t> HeapInUse() {
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
    return std::nullopt;
#else
    return mallinfo2().uordblks;
#endif
}

TEST_F(RenderAssets, TheCompilerIsGivenBackOnceAFrameCompilesNothingAndProgramsMadeAfterDrawWhole) {
    // Shaders of their own text in each run, which neither this game nor the device has kept a program of.
    const auto newMaterial = [](Color color) {
        static int made = 0;
        return MakeRef<Material>(MakeRef<Shader>(fmt::format(
            "//! shader Woken{}\n//! pass\n//! fragment\n// {} {}\nvec4 Shade() {{ return vec4({}, {}, {}, 1.0); }}",
            ++made, getpid(), std::chrono::steady_clock::now().time_since_epoch().count(), color.r, color.g, color.b)));
    };
    const auto renderer = AddQuad(WHOLE, RED);
    renderer->SetMaterial(newMaterial(BLUE));
    // Kept awake through the frame that compiled, and through the next one that compiles.
    EXPECT_TRUE(Shows(8, 8, BLUE));
    EXPECT_TRUE(GlProgram::IsCompilerAwake());
    renderer->SetMaterial(newMaterial(GREEN));
    EXPECT_TRUE(Shows(8, 8, GREEN));
    EXPECT_TRUE(GlProgram::IsCompilerAwake());
    const std::optional<size_t> awake = HeapInUse();

    // A frame that compiles nothing gives it back, with what it held.
    EXPECT_TRUE(Shows(8, 8, GREEN));
    EXPECT_FALSE(GlProgram::IsCompilerAwake());
    if (awake) {
        constexpr int64_t HELD_BY_THE_COMPILER = 3 << 20;
        EXPECT_GT(static_cast<int64_t>(*awake) - static_cast<int64_t>(*HeapInUse()), HELD_BY_THE_COMPILER);
    }
    // Woken again for the next program, which draws whole, and given back after it.
    for (const Color color : {RED, BLUE}) {
        renderer->SetMaterial(newMaterial(color));
        EXPECT_TRUE(Shows(8, 8, color));
        EXPECT_TRUE(Shows(8, 8, color));
        EXPECT_FALSE(GlProgram::IsCompilerAwake());
    }
}

TEST_F(RenderAssets, APictureUndrawnForAWhileIsGivenBackAndDrawnAgainWholeInTheFrameThatAsksForIt) {
    constexpr int SIDE = static_cast<int>(SIZE);
    // An icon: a white margin, a plate and a ring of noise, which shrinks as runs; and a picture of noise, which does
    // not. Opaque, so that the screen shows each pixel as it is.
    std::mt19937 noise(7);
    std::vector<uint8_t> icon(4 * SIDE * SIDE, 0xFF);
    std::vector<uint8_t> grain(icon.size(), 0xFF);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const int radius = std::max(std::abs(2 * x - SIDE), std::abs(2 * y - SIDE)) / 2;
            uint8_t* pixel = &icon[4 * (y * SIDE + x)];
            for (int channel = 0; channel < 3; ++channel) {
                if (radius < 20)
                    pixel[channel] = static_cast<uint8_t>(40 * channel + y);
                else if (radius < 24)
                    pixel[channel] = static_cast<uint8_t>(noise());
                grain[4 * (y * SIDE + x) + channel] = static_cast<uint8_t>(noise());
            }
        }
    }
    int unpacked = 0;
    const auto fromSource = [&](const std::vector<uint8_t>& pixels) {
        auto texture = MakeRef<Texture>(SIDE, SIDE, PixelFormat::RGBA8, Texture::PixelSource([&unpacked, &pixels] {
                                            ++unpacked;
                                            return pixels;
                                        }));
        texture->SetFilterMode(FilterMode::Point);
        return texture;
    };
    const Ref<Texture> given = fromSource(icon);
    const Ref<Texture> kept = fromSource(grain);
    const Ref<Texture> drawnThroughout = fromSource(icon);
    // One plain picture of more than 4 MB: read back, it would cost a frame more than it is worth.
    const std::vector<uint8_t> plain(4 * 1024 * 1025, 0xFF);
    const Ref<Texture> large =
        MakeRef<Texture>(1024, 1025, PixelFormat::RGBA8, Texture::PixelSource([&plain] { return plain; }));
    const auto showing = [&](const Ref<Texture>& texture, Rect area) {
        const auto renderer = AddQuad(area, Color::White());
        renderer->GetMaterial()->SetMainTexture(texture);
        return renderer;
    };
    const auto iconQuad = showing(given, WHOLE);
    const auto grainQuad = showing(kept, WHOLE);
    const auto largeQuad = showing(large, WHOLE);
    showing(drawnThroughout, {0, 0, 1, 1});
    grainQuad->SetEnabled(false);
    largeQuad->SetEnabled(false);
    const Ref<Texture> first = Graphics::Screenshot();
    EXPECT_TRUE(Shows(SIDE / 2, SIDE / 2, Color32(SIDE / 2, 40 + SIDE / 2, 80 + SIDE / 2, 255)));
    iconQuad->SetEnabled(false);
    grainQuad->SetEnabled(true);
    largeQuad->SetEnabled(true);
    Graphics::DrawFrame();
    grainQuad->SetEnabled(false);
    largeQuad->SetEnabled(false);
    const std::optional<uint64_t> revision = GlTexture::Revision(*drawnThroughout);
    ASSERT_EQ(unpacked, 3);

    for (int frame = 0; frame <= GlTexture::UNDRAWN_FRAMES + 1; ++frame)
        Graphics::DrawFrame();
    EXPECT_FALSE(GlTexture::IsOnDevice(*given));
    EXPECT_TRUE(GlTexture::IsOnDevice(*kept));
    EXPECT_TRUE(GlTexture::IsOnDevice(*large));
    // One drawn in every frame stays as it was put there.
    EXPECT_EQ(GlTexture::Revision(*drawnThroughout), revision);

    // Drawn again at once, whole, from what was kept of it rather than unpacked again.
    iconQuad->SetEnabled(true);
    const Ref<Texture> again = Graphics::Screenshot();
    for (int y = 0; y < SIDE; ++y) {
        // The corner is the other picture's, drawn over or under this one as the renderers come.
        for (int x = y == 0 ? 1 : 0; x < SIDE; ++x)
            EXPECT_EQ(again->GetPixel(x, y), first->GetPixel(x, y)) << x << ", " << y;
    }
    EXPECT_TRUE(GlTexture::IsOnDevice(*given));
    EXPECT_EQ(unpacked, 3);
}

TEST_F(RenderAssets, RenderersAndTheirClonesCopyAMaterialOnceEach) {
    const auto renderer = AddQuad(WHOLE, RED);
    const Ref<Material> shared = renderer->SharedMaterial();
    shared->SetName("Skin");
    const Ref<Material> own = renderer->GetMaterial();
    own->SetMainColor(BLUE);
    EXPECT_EQ(own->Name(), "Skin (Instance)");
    EXPECT_EQ(renderer->GetMaterials()[0], own);
    EXPECT_EQ(shared->MainColor(), Color::White());

    const Ref<Material> clones = Instantiate(renderer)->GetMaterial();
    EXPECT_NE(clones, own);
    EXPECT_EQ(clones->MainColor(), BLUE);
}

TEST_F(RenderAssets, ThePoolLendsATextureAgainOnlyOnceItIsFree) {
    Ref<RenderTexture> first = RenderTexture::Temporary(5, 7, PixelFormat::RGBA8);
    const Weak<RenderTexture> remembered = first;
    EXPECT_NE(RenderTexture::Temporary(5, 7, PixelFormat::RGBA8), first);
    first = nullptr;
    EXPECT_EQ(RenderTexture::Temporary(5, 7, PixelFormat::RGBA8), remembered.Lock());
    for (int frame = 0; frame < 100; ++frame)
        RenderTexture::TrimPool();
    EXPECT_FALSE(remembered);
}

TEST_F(RenderAssets, ABlankPictureTakesMemoryForTheRowsWrittenAndOneSentAsWrittenSendsTheDeviceOnlyThose) {
    constexpr int SIDE = 2048;
    // Another picture sends all of its pixels, which reads every page of them; so does a mipmapped one, whose smaller
    // levels average every row.
    for (const auto [sentAsWritten, mipmapped, sent] :
         {std::tuple{false, false, SIDE * SIDE}, {true, false, 8 * SIDE}, {true, true, SIDE * SIDE}}) {
        SCOPED_TRACE(testing::Message() << sentAsWritten << mipmapped);
        const auto picture = MakeRef<Texture>(SIDE, SIDE, PixelFormat::Alpha8);
        if (sentAsWritten)
            picture->SetSentAsWritten();
        picture->SetMipmapped(mipmapped);
        EXPECT_EQ(TouchedBytes(picture->Pixels()), 0);
        std::ranges::fill(picture->EditRows(1000, 8), uint8_t{0xFF});
        EXPECT_EQ(TouchedBytes(picture->Pixels()), 8 * SIDE);
        Graphics::Upload(*picture);
        EXPECT_EQ(TouchedBytes(picture->Pixels()), sent);
        EXPECT_EQ(picture->GetPixel(5, 1003).a, 1);
        EXPECT_EQ(picture->GetPixel(5, 1008).a, 0);
    }
}

TEST(PixelBuffer, ALargeBlankKeepsItsPagesThroughMovesAndGivesThemBackOnce) {
    constexpr size_t SIZE = size_t{3} << 20;
    PixelBuffer kept;
    {
        PixelBuffer made = PixelBuffer::Blank(SIZE);
        made.Bytes()[SIZE - 1] = 7;
        PixelBuffer moved(std::move(made));
        EXPECT_TRUE(made.empty());
        PixelBuffer other = PixelBuffer::Blank(SIZE);
        other = std::move(moved);
        EXPECT_TRUE(moved.empty());
        auto& same = other;
        other = std::move(same);
        kept = std::move(other);
        // Each of them ends here: only `kept` holds the pages, which a second unmapping would take from it.
    }
    ASSERT_EQ(kept.size(), SIZE);
    EXPECT_EQ(kept.Bytes()[SIZE - 1], 7);
    EXPECT_EQ(kept.Bytes()[0], 0);
}

TEST_F(RenderAssets, APictureThatTheSystemHasNoMemoryForFailsWithTheSystemsCause) {
    // More than any process may map: the system refuses it as it does under a limit on the process's memory.
    const auto picture = MakeRef<Texture>(1 << 30, 1 << 30, PixelFormat::RGBA8);
    EXPECT_THAT([&] { picture->Pixels(); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("picture"), HasSubstr(std::strerror(ENOMEM)))));
}

TEST_F(RenderAssets, PngSurvivesTheRoundTripAndDamageNamesTheFile) {
    Texture picture(3, 2);
    picture.SetPixel(2, 0, Color::FromBytes(10, 20, 30, 40));
    Bytes png = EncodePng(picture);
    EXPECT_EQ(CountDifferentPixels(*DecodePng(png, "a.png"), picture), 0);
    png.resize(png.size() - 24);
    EXPECT_THAT([&] { DecodePng(png, "cut.png"); }, ThrowsMessage<std::exception>(HasSubstr("cut.png")));
}

TEST_F(RenderAssets, APngTooShortForTheSidesItClaimsIsRefusedBeforeItsPixelsAreMade) {
    const Bytes tiny = PngClaiming(8192, 8192);
    EXPECT_LT(tiny.size(), 100u);
    EXPECT_THAT([&] { DecodePng(tiny, "https://news.example/big.png"); },
                ThrowsMessage<std::exception>(AllOf(HasSubstr("https://news.example/big.png"),
                                                    HasSubstr("cannot fill a picture of 8192 x 8192"))));
    // One colour all over packs as tightly as a picture can, and is read.
    Texture plain(1024, 1024);
    plain.SetPixel(0, 0, Color::FromBytes(10, 20, 30, 40));
    EXPECT_EQ(CountDifferentPixels(*DecodePng(EncodePng(plain), "plain.png"), plain), 0);
}

TEST_F(RenderAssets, APngIsRefusedFromItsHeaderWhenItsDecodedPixelsWouldPassItsOwnOrThePagesShare) {
    // A few kilobytes that decode to 256 MiB, whatever the bits a pixel.
    const Bytes big = OneBitPng(Texture::MAX_SIZE);
    EXPECT_LT(big.size(), 16 * 1024u);
    PictureBudget page{.perPicture = 64 * 64, .left = 64 * 64 + 32 * 32};
    EXPECT_THAT([&] { DecodePng(big, "big.png", page); },
                ThrowsMessage<std::exception>(HasSubstr("big.png: not a usable PNG picture (a picture of 8192 x 8192 "
                                                        "has more than the 4096 pixels that one may have)")));
    EXPECT_EQ(page.left, 64u * 64 + 32 * 32) << "a refused picture takes nothing of the page's share";

    const Bytes square = EncodePng(Texture(64, 64));
    const Bytes small = OneBitPng(32);
    EXPECT_EQ(DecodePng(square, "a.png", page)->Width(), 64);
    EXPECT_THAT([&] { DecodePng(square, "b.png", page); },
                ThrowsMessage<std::exception>(HasSubstr("passes the 1024 pixels left")));
    EXPECT_EQ(DecodePng(small, "c.png", page)->Height(), 32);
    EXPECT_EQ(page.left, 0u);
    // Without a budget, only the sides and the bytes bound it.
    EXPECT_EQ(DecodePng(OneBitPng(2048), "plain.png")->Width(), 2048);
}

} // namespace
