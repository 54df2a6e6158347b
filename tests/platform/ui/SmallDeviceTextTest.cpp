#include "platform/render/DrawTally.h"
#include "platform/render/Graphics.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "support/HeavyTextScreens.h"
#include "support/Interface.h"
#include "support/WorldTest.h"

// In a file of its own: the one glyph atlas of the process keeps to the side of the device that it first grew on.

namespace {

constexpr int DEVICE_SIDE = 2048;

/// Runs a frame and draws it, and gives the quads of the text's mesh as that frame drew it.
int64_t QuadsDrawn(const Handle<Text>& text) {
    int64_t quads = 0;
    World::RunFrame(FRAME_SECONDS, [&] {
        Graphics::DrawFrame();
        quads = std::ssize(text->GetMesh().vertices) / 4;
    });
    return quads;
}

} // namespace

TEST(SmallDeviceText, TheAtlasKeepsToTheDevicesSideAndHoldsWhatTheDesignSizeHolds) {
    using Shape = HeavyTextScreen;
    const std::vector<Shape>& shapes = HeaviestTextScreens();
    int offset = 0;
    // A window larger than the design size that such a device shows, its screen within the device's side.
    for (const auto& [width, height] : {std::pair{1334, 750}, {2000, 1125}}) {
        SCOPED_TRACE(fmt::format("{} x {}", width, height));
        // A texture that the device would refuse logs an error, which fails the test.
        Graphics::LimitTextureSide(DEVICE_SIDE);
        Screen::SetSize(width, height);
        GlyphAtlas::Get().FitWindow();
        const auto canvas = MakeCanvas();
        canvas->GetNode()->AddComponent<CanvasScaler>();
        for (const Shape& shape : shapes) {
            SCOPED_TRACE(shape.what);
            for (int turn = 0; turn < 2; ++turn) {
                for (int screen = 0; screen < shape.screens; ++screen) {
                    const auto text = MakeRect(canvas->GetNode(), {0, 0, 600, 300})->AddComponent<Text>();
                    text->SetServed(shape.served);
                    text->SetFontSize(shape.size);
                    text->SetLineSpacing(0);
                    text->SetText(Kanji(shape.kanji, offset + screen * shape.kanji));
                    int frames = 0;
                    while (frames < 20 && QuadsDrawn(text) < shape.kanji)
                        ++frames;
                    EXPECT_LT(frames, 20) << "screen " << screen;
                    EXPECT_FALSE(text->LacksGlyphs()) << "screen " << screen << " drawn whole";
                    text->GetNode()->DestroyNow();
                }
            }
            offset += shape.screens * shape.kanji;
            EXPECT_LE(GlyphAtlas::Get().GetTexture()->Width(), DEVICE_SIDE);
        }
        // Drawn at the pixels that the device's side holds, and stretched: half the design's, at the design size.
        const auto text = MakeRect(canvas->GetNode(), {0, 0, 600, 300})->AddComponent<Text>();
        text->SetFontSize(40);
        text->SetText("■");
        ASSERT_EQ(QuadsDrawn(text), 1);
        const UIMesh& mesh = text->GetMesh(canvas->ScaleFactor());
        float lowU = 1, highU = 0;
        for (const UIVertex& corner : mesh.vertices) {
            lowU = std::min(lowU, corner.uv.x);
            highU = std::max(highU, corner.uv.x);
        }
        const float texels = (highU - lowU) * static_cast<float>(GlyphAtlas::Get().GetTexture()->Width());
        const float pixels = mesh.GetBounds().width * canvas->ScaleFactor();
        EXPECT_NEAR(texels / pixels, 0.5f / canvas->ScaleFactor(), 0.01f);
        canvas->GetNode()->DestroyNow();
    }
}
