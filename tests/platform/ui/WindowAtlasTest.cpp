#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/render/Texture.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "support/HeavyTextScreens.h"
#include "support/Interface.h"
#include "support/WorldTest.h"

// In a file of its own: the one glyph atlas of the process starts here at its first side, as the game's does.

namespace {

/// The texels that each quad of the text's mesh samples in the atlas, row by row.
std::vector<std::vector<uint8_t>> TexelsDrawn(const Handle<Text>& text, float scale) {
    const Texture& atlas = *GlyphAtlas::Get().GetTexture();
    const int side = atlas.Width();
    const auto pixels = atlas.Pixels();
    const std::vector<UIVertex>& corners = text->GetMesh(scale).vertices;
    std::vector<std::vector<uint8_t>> quads;
    for (size_t quad = 0; quad + 4 <= corners.size(); quad += 4) {
        float lowU = 1, highU = 0, lowV = 1, highV = 0;
        for (size_t corner = quad; corner < quad + 4; ++corner) {
            lowU = std::min(lowU, corners[corner].uv.x);
            highU = std::max(highU, corners[corner].uv.x);
            lowV = std::min(lowV, corners[corner].uv.y);
            highV = std::max(highV, corners[corner].uv.y);
        }
        const auto texel = [&](float uv) { return static_cast<int>(std::lround(uv * static_cast<float>(side))); };
        std::vector<uint8_t> texels;
        for (int y = texel(lowV); y < texel(highV); ++y) {
            for (int x = texel(lowU); x < texel(highU); ++x)
                texels.push_back(pixels[static_cast<size_t>(y) * side + x]);
        }
        quads.push_back(std::move(texels));
    }
    return quads;
}

int64_t Ink(const std::vector<uint8_t>& texels) {
    int64_t ink = 0;
    for (const uint8_t texel : texels)
        ink += texel;
    return ink;
}

} // namespace

// The host fits the atlas as the window changes. A window a pixel past the design size took the largest side (8192,
// 64 MiB, and as much again on the device) and never gave it back: the side follows what the texts shown grew it to,
// as at the design size, times the window's scale, in whole plots, and a smaller window gives back what a larger one
// took. The glyphs that a change keeps are drawn as they were; the others are drawn again at the window's pixels.
TEST(WindowAtlas, TheAtlasTakesTheSideThatTheWindowsScaleNeedsAndGivesItBack) {
    Screen::SetSize(1334, 750);
    const Handle<Canvas> canvas = MakeCanvas();
    canvas->GetNode()->AddComponent<CanvasScaler>();
    const Handle<Node> root = canvas->GetNode();
    constexpr int KANJI = 300;
    const auto text = MakeRect(root, {0, 0, 600, 300})->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetLineSpacing(0);
    text->SetText(Kanji(KANJI, 0));
    const auto drawWhole = [&](const Handle<Text>& shown, int kanji) {
        int frames = 0;
        for (; frames < 20; ++frames) {
            ListedFrame();
            if (!shown->LacksGlyphs() && std::ssize(shown->GetMesh(canvas->ScaleFactor()).vertices) == 4 * kanji)
                break;
        }
        EXPECT_LT(frames, 20) << "drawn whole";
    };
    drawWhole(text, KANJI);
    GlyphAtlas::Get().FitWindow();
    EXPECT_EQ(GlyphAtlas::Get().GetTexture()->Width(), 1024) << "the design size grows the atlas only as texts ask";
    std::map<std::pair<int, int>, std::vector<std::vector<uint8_t>>> drawnAt{{{1334, 750}, TexelsDrawn(text, 1)}};

    const int device = Graphics::LargestTextureSide();
    struct Change {
        int width;
        int height;
        /// The atlas's side once the window changed.
        int side;
        /// The most that the atlas's textures may take then, once texts have made their meshes again.
        int64_t mostBytes;
        /// A window whose glyphs this one draws at the same pixels, and from the same texels.
        std::pair<int, int> drawnAs;
    };
    const int largest = std::min(8192, std::max(device, 4096));
    std::vector<Handle<Text>> screens;
    std::vector<std::vector<std::vector<uint8_t>>> screensDrawn;
    for (const Change& change : {
             // What the design size's text took, 1024, times the scale, 1.0007, in whole plots of 512.
             Change{1335, 751, 1536, 1536 * 1536, {1334, 750}},
             // 1.439: the commonest desktop's whole screen.
             Change{1920, 1080, 1536, 1536 * 1536, {}},
             // 2.878, and the screens shown there grow it as they ask, doubling: to 6144, which the design size's
             // 2560 (6144 over 2.878, in whole plots) holds as they need it.
             Change{3840, 2160, std::min(3072, largest), 6144 * 6144, {}},
             // Back down: to what the glyphs of one window's size take, as at the design size, times 1.439: the
             // three screens' at 2.878 take 2048 in whole plots.
             Change{1920, 1080, std::min(3072, largest), 4096 * 4096, {1920, 1080}},
             // And up again: what was given back is drawn anew, not found where it was; the screens grow it again as
             // they ask.
             Change{3840, 2160, std::min(3072, largest), 7680 * 7680, {3840, 2160}},
             Change{1920, 1080, std::min(3072, largest), 4096 * 4096, {1920, 1080}},
             // To what the texts took, as at the design size, as it shrinks: what the growths took for the glyphs
             // of two sizes at once is given back.
             Change{1334, 750, 1024, 1024 * 1024, {1334, 750}},
             // What was given back while texts held it is drawn anew, not found where it was.
             Change{1920, 1080, 1536, 4096 * 4096, {1920, 1080}},
         }) {
        SCOPED_TRACE(fmt::format("{} x {}", change.width, change.height));
        Screen::SetSize(change.width, change.height);
        GlyphAtlas::Get().FitWindow();
        EXPECT_EQ(GlyphAtlas::Get().GetTexture()->Width(), change.side);
        // Their glyphs were held as the atlas gave back the plots past the smaller side.
        for (const Handle<Text>& screen : screens)
            screen->GetNode()->DestroyNow();
        screens.clear();
        if (change.width == 3840) {
            // Enough of the game's own to fill plots past the side that a smaller window keeps, still held as it
            // changes.
            for (int screen = 0; screen < 3; ++screen) {
                screens.push_back(MakeRect(root, {0, 0, 600, 300})->AddComponent<Text>());
                screens.back()->SetFontSize(40);
                screens.back()->SetLineSpacing(0);
                screens.back()->SetText(Kanji(1050, 10000 + 1050 * screen));
                drawWhole(screens.back(), 1050);
            }
            // Their glyphs, given back with the larger texture, are drawn again as they were.
            std::vector<std::vector<std::vector<uint8_t>>> drawn;
            for (const Handle<Text>& screen : screens)
                drawn.push_back(TexelsDrawn(screen, canvas->ScaleFactor()));
            if (!screensDrawn.empty())
                EXPECT_TRUE(drawn == screensDrawn) << "the screens' glyphs drawn again";
            screensDrawn = std::move(drawn);
        }
        drawWhole(text, KANJI);
        const std::vector<std::vector<uint8_t>> texels = TexelsDrawn(text, canvas->ScaleFactor());
        ASSERT_EQ(std::ssize(texels), KANJI);
        for (const std::vector<uint8_t>& quad : texels)
            EXPECT_GT(Ink(quad), 0);
        if (const auto before = drawnAt.find(change.drawnAs); before != drawnAt.end())
            EXPECT_TRUE(texels == before->second) << "the glyphs kept are drawn from their own texels";
        drawnAt[{change.width, change.height}] = texels;
        EXPECT_LE(GlyphAtlas::Get().TextureBytes(), change.mostBytes);
    }
    root->DestroyNow();
}

// A text that its canvas does not draw, faded out to nothing with its panel, held the larger texture that its mesh was
// made in as the window shrank, and its copy on the device, until it was shown again: 12 MiB of older textures beside
// the new one, after a window of 3840 x 2160 back at the design size. It gives its mesh up at the end of a frame that
// does not draw it, and is made anew once it is shown again, as a text newly shown is.
TEST(WindowAtlas, ATextThatIsNotDrawnGivesBackTheTextureThatTheWindowLeftBehind) {
    Screen::SetSize(3840, 2160);
    const Handle<Canvas> canvas = MakeCanvas();
    canvas->GetNode()->AddComponent<CanvasScaler>();
    GlyphAtlas::Get().FitWindow();
    const Handle<Node> panel = MakeRect(canvas->GetNode(), {0, 0, 1334, 750});
    const auto group = panel->AddComponent<CanvasGroup>();
    std::vector<Handle<Text>> texts;
    for (const auto& [parent, skipped] : {std::pair<Handle<Node>, int>{canvas->GetNode(), 40000}, {panel, 41000}}) {
        texts.push_back(MakeRect(parent, {0, skipped == 40000 ? 0.f : 300.f, 600, 300})->AddComponent<Text>());
        texts.back()->SetFontSize(40);
        texts.back()->SetLineSpacing(0);
        texts.back()->SetText(Kanji(300, skipped));
    }
    ASSERT_EQ(DrawnFrame().quads, 600);
    const auto onlyItsOwn = [] {
        const int64_t side = GlyphAtlas::Get().GetTexture()->Width();
        return GlyphAtlas::Get().TextureBytes() == side * side;
    };
    const int large = GlyphAtlas::Get().GetTexture()->Width();

    group->SetAlpha(0);
    DrawnFrame();
    Screen::SetSize(1334, 750);
    GlyphAtlas::Get().FitWindow();
    ASSERT_LT(GlyphAtlas::Get().GetTexture()->Width(), large);
    for (int frame = 0; frame < 10; ++frame)
        EXPECT_EQ(DrawnFrame().quads, 300) << "the text shown, in every frame";
    EXPECT_LT(GlyphAtlas::Get().GetTexture()->Width(), large);
    EXPECT_TRUE(onlyItsOwn()) << GlyphAtlas::Get().TextureBytes() << " bytes of textures";

    group->SetAlpha(1);
    int frames = 1;
    while (frames < 10 && DrawnFrame().quads != 600)
        ++frames;
    EXPECT_LT(frames, 3) << "the text shown again, whole";
    EXPECT_TRUE(onlyItsOwn()) << GlyphAtlas::Get().TextureBytes() << " bytes of textures";
    canvas->GetNode()->DestroyNow();
}
