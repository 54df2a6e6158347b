#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "support/Interface.h"
#include "support/WorldTest.h"

// In a file of its own: a window larger than the design size lets the one glyph atlas of the process take a larger
// texture, which the tests of the design size must not find.

namespace {

/// Each of its own, from the first or `skipped` after it.
std::string Kanji(int count, int skipped) {
    std::u32string kanji;
    for (char32_t code = U'一' + skipped; std::ssize(kanji) < count; ++code)
        kanji += code;
    return Utf8::Encode(kanji);
}

/// Runs a frame and lists what it draws, meshes made, without rasterising it.
void ListedFrame() {
    RunFrames();
    DrawList list;
    list.Begin(nullptr);
    DrawSource::CollectAll(list);
}

struct Window {
    int width;
    int height;
};

/// A canvas of the game's design size, scaled to fit the screen.
Handle<Canvas> MakeScaledCanvas(Window window) {
    Screen::SetSize(window.width, window.height);
    const auto canvas = MakeCanvas();
    canvas->GetNode()->AddComponent<CanvasScaler>();
    return canvas;
}

} // namespace

TEST(LargeWindowText, WhatTheAtlasHoldsAtTheDesignSizeItHoldsAtEveryWindow) {
    struct Shape {
        const char* what;
        bool served;
        int screens;
        int kanji;
        int size;
    };
    // The heaviest screens that the design size holds whole, each shown in turn: a served screen of large print, its
    // characters drawn at the game's largest title size, and the game's own at that size.
    const std::vector<Shape> shapes{
        {"served screens", true, 3, 1600, 96},
        {"the game's own screens", false, 3, 1050, 40},
    };
    constexpr int TURNS = 2;
    int offset = 0;
    for (const Window window :
         {Window{1334, 750}, Window{2560, 1440}, Window{3840, 2160}, Window{5120, 2880}, Window{7680, 4320}}) {
        SCOPED_TRACE(fmt::format("{} x {}", window.width, window.height));
        const Handle<Node> root = MakeScaledCanvas(window)->GetNode();
        for (const Shape& shape : shapes) {
            SCOPED_TRACE(shape.what);
            std::vector<Handle<Text>> texts;
            for (int screen = 0; screen < shape.screens; ++screen) {
                const auto text = MakeRect(root, {0, 0, 600, 300})->AddComponent<Text>();
                text->SetServed(shape.served);
                text->SetFontSize(shape.size);
                // Every line on the first, all in view.
                text->SetLineSpacing(0);
                // Characters that no window before drew, so that each screen is new to the atlas at its first showing.
                text->SetText(Kanji(shape.kanji, offset));
                offset += shape.kanji;
                text->GetNode()->SetActive(false);
                texts.push_back(text);
            }
            int whole = 0;
            for (int turn = 0; turn < TURNS; ++turn) {
                for (int screen = 0; screen < shape.screens; ++screen) {
                    for (int other = 0; other < shape.screens; ++other)
                        texts[other]->GetNode()->SetActive(other == screen);
                    ListedFrame();
                    whole += !texts[screen]->LacksGlyphs();
                }
            }
            EXPECT_EQ(whole, TURNS * shape.screens) << "screens drawn whole";
            for (const auto& text : texts)
                text->GetNode()->DestroyNow();
        }
        root->DestroyNow();
    }
}

TEST(LargeWindowText, AWindowTwiceTheDesignSizeDrawsItsGlyphsAtItsPixelsAndALargerOneStretchesThem) {
    // Where the device takes a texture of twice the design's side, a window up to twice the design size draws its
    // characters sharp; a larger one draws them at what that side holds, and stretches them.
    const float sharpUpTo = Graphics::LargestTextureSide() >= 8192 ? 2 : 1;
    for (const Window window : {Window{2560, 1440}, Window{3840, 2160}, Window{1334, 750}}) {
        SCOPED_TRACE(fmt::format("{} x {}", window.width, window.height));
        const Handle<Canvas> canvas = MakeScaledCanvas(window);
        const Handle<Node> root = canvas->GetNode();
        const float scale = canvas->ScaleFactor();
        const auto text = MakeRect(root, {0, 0, 600, 300})->AddComponent<Text>();
        text->SetFontSize(40);
        text->SetText("■");
        ListedFrame();
        // The mesh as the frame made it, at the canvas's pixels.
        const UIMesh& mesh = text->GetMesh(scale);
        ASSERT_EQ(mesh.vertices.size(), 4u);
        float lowU = 1, highU = 0, lowX = 1e9f, highX = -1e9f;
        for (const UIVertex& corner : mesh.vertices) {
            lowU = std::min(lowU, corner.uv.x);
            highU = std::max(highU, corner.uv.x);
            lowX = std::min(lowX, corner.position.x);
            highX = std::max(highX, corner.position.x);
        }
        const float texels = (highU - lowU) * static_cast<float>(GlyphAtlas::Get().GetTexture()->Width());
        const float pixels = (highX - lowX) * scale;
        EXPECT_NEAR(texels / pixels, std::min(1.f, sharpUpTo / scale), 0.01f);
        root->DestroyNow();
    }
}
