#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/render/Graphics.h"
#include "platform/render/Png.h"
#include "platform/render/gl/GlProgram.h"
#include "support/Drawing.h"
#include "support/ProcessCosts.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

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
