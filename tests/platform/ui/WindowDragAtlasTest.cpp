#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "support/HeavyTextScreens.h"
#include "support/Interface.h"
#include "support/ProcessCosts.h"
#include "support/WorldTest.h"

// In a file of its own: the one glyph atlas of the process starts here at its first side, as the game's does.

// A window dragged through many sizes draws its texts' glyphs anew at each: those of the sizes left behind, which no
// text holds, make room for the next before the texture grows, so that the drag grows the atlas only for what its texts
// hold at once.
TEST(WindowAtlas, AWindowDraggedThroughManySizesGrowsTheAtlasOnlyForWhatItsTextsHold) {
    Screen::SetSize(1334, 750);
    GlyphAtlas::Get().FitWindow();
    const Handle<Canvas> canvas = MakeCanvas();
    canvas->GetNode()->AddComponent<CanvasScaler>();
    const auto text = MakeRect(canvas->GetNode(), {0, 0, 600, 300})->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetLineSpacing(0);
    text->SetText(Kanji(300, 20000));
    for (int frame = 0; frame < 5; ++frame)
        ListedFrame();
    const int before = GlyphAtlas::Get().GetTexture()->Width();
    constexpr int STEPS = 40;
    for (int step = 1; step <= 2 * STEPS; ++step) {
        const float along = static_cast<float>(step <= STEPS ? step : 2 * STEPS - step) / STEPS;
        Screen::SetSize(static_cast<int>(1334 * (1 + along)), static_cast<int>(750 * (1 + along)));
        GlyphAtlas::Get().FitWindow();
        // Each size drawn whole before the next.
        for (int frame = 0; frame < 3; ++frame)
            ListedFrame();
        ASSERT_FALSE(text->LacksGlyphs());
    }
    // Each growth took room for the two sizes that its text holds at once, its mesh and the one that it makes; back at
    // the design size the atlas is as large as its text needs, as before the drag. Counted by the growths, the drag
    // left it at 2560, and each drag after raised it again.
    EXPECT_EQ(before, 1024);
    EXPECT_EQ(GlyphAtlas::Get().GetTexture()->Width(), before);
    canvas->GetNode()->DestroyNow();
}

// A fit that makes the texture larger costs what it keeps, in memory and in what it sends the device, and not its side:
// the rest is pages that nothing touches until a glyph is written there.
TEST(WindowAtlas, AFitThatGrowsTheAtlasTouchesOnlyTheRowsThatItKeeps) {
    Screen::SetSize(1334, 750);
    GlyphAtlas::Get().FitWindow();
    const Handle<Canvas> canvas = MakeCanvas();
    canvas->GetNode()->AddComponent<CanvasScaler>();
    const auto text = MakeRect(canvas->GetNode(), {0, 0, 600, 300})->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText(Kanji(300, 30000));
    for (int frame = 0; frame < 5; ++frame)
        ListedFrame();
    for (const auto [width, height] : {std::pair{1920, 1080}, {3840, 2160}}) {
        SCOPED_TRACE(width);
        const int kept = GlyphAtlas::Get().GetTexture()->Width();
        Screen::SetSize(width, height);
        GlyphAtlas::Get().FitWindow();
        const Ref<Texture> grown = GlyphAtlas::Get().GetTexture();
        const int64_t side = grown->Width();
        ASSERT_GT(side, kept);
        // The rows that it kept, and the one above them, which is all that it sent the device; within a page.
        EXPECT_LE(TouchedBytes(grown->Pixels()), (kept + 1) * side + sysconf(_SC_PAGESIZE));
        Screen::SetSize(1334, 750);
        GlyphAtlas::Get().FitWindow();
    }
    canvas->GetNode()->DestroyNow();
}
