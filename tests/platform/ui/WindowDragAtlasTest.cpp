#include "platform/render/DrawList.h"
#include "platform/render/DrawTally.h"
#include "platform/render/Texture.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "support/HeavyTextScreens.h"
#include "support/Interface.h"
#include "support/ProcessCosts.h"
#include "support/WorldTest.h"

// In a file of its own: the one glyph atlas of the process starts here at its first side, as the game's does.

namespace {

/// The drags' text, on a canvas scaled to a window of the design size whose atlas is fitted: 300 kanji of the game's
/// own at 40, every line of them on the first, `skipped` after the first kanji.
Handle<Text> MakeDragText(int skipped) {
    Screen::SetSize(1334, 750);
    GlyphAtlas::Get().FitWindow();
    const Handle<Canvas> canvas = MakeCanvas();
    canvas->GetNode()->AddComponent<CanvasScaler>();
    const auto text = MakeRect(canvas->GetNode(), {0, 0, 600, 300})->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetLineSpacing(0);
    text->SetText(Kanji(300, skipped));
    return text;
}

} // namespace

// A window dragged through many sizes draws its texts' glyphs anew at each: those of the sizes left behind, which no
// text holds, make room for the next before the texture grows, so that the drag grows the atlas only for what its texts
// hold at once.
TEST(WindowAtlas, AWindowDraggedThroughManySizesGrowsTheAtlasOnlyForWhatItsTextsHold) {
    const Handle<Text> text = MakeDragText(20000);
    const Handle<Canvas> canvas = text->GetCanvas();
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

// A window dragged a size a frame, as the host tells the atlas of each size (WindowChanged), over a short text of the
// game's own: no frame of the drag draws more than the frame's budget of glyphs, nor makes the texture anew but as the
// text asks for room, and the text shows its words in every frame. Before, the atlas was fitted at every size that
// crossed a plot (some 13 ms at 3072 a side, on the device's side mostly), and the text drew its 300 kanji again at
// each size (about 29 ms of a frame in all). Once the window keeps its size for SETTLE_FRAMES the atlas is fitted to
// it, given back down to the design size's side, and the text's glyphs come within the frames that they take at the
// budget.
TEST(WindowAtlas, AWindowDraggedASizeAFrameDrawsWithinTheBudgetAndIsFittedWhereItStops) {
    constexpr int KANJI = 300;
    const Handle<Text> text = MakeDragText(16000);
    const Handle<Canvas> canvas = text->GetCanvas();
    ASSERT_EQ(DrawnFrame().quads, KANJI);
    const int designSide = GlyphAtlas::Get().GetTexture()->Width();
    const int64_t madeBefore = DrawTally::SoFar().atlasTextures;
    constexpr int STEPS = 50;
    for (int step = 1; step <= 2 * STEPS; ++step) {
        SCOPED_TRACE(step);
        const float along = static_cast<float>(step <= STEPS ? step : 2 * STEPS - step) / STEPS;
        Screen::SetSize(static_cast<int>(std::lround(1334 + along * (3840 - 1334))),
                        static_cast<int>(std::lround(750 + along * (2160 - 750))));
        GlyphAtlas::Get().WindowChanged();
        const float scale = std::min(canvas->ScaleFactor(), GlyphAtlas::Get().SharpWindowScale());
        const double work = std::max(1.f, scale * scale);
        const int64_t glyphsBefore = DrawTally::SoFar().glyphsDrawn;
        EXPECT_EQ(DrawnFrame().quads, KANJI) << "its words in every frame";
        EXPECT_LE(static_cast<double>(DrawTally::SoFar().glyphsDrawn - glyphsBefore) * work,
                  GlyphAtlas::FRAME_GLYPHS + work)
            << "within the budget";
    }
    // The growths that the text asked for as the glyphs of the drag's top took their room beside those that it drew.
    EXPECT_LE(DrawTally::SoFar().atlasTextures - madeBefore, 2) << "textures made in the drag";
    const int dragSide = GlyphAtlas::Get().GetTexture()->Width();
    int fittedIn = 0;
    int madeIn = 0;
    for (int frame = 1; frame <= GlyphAtlas::SETTLE_FRAMES + 10 && madeIn == 0; ++frame) {
        SCOPED_TRACE(frame);
        const DrawTally::Counts counts = DrawTally::SoFar();
        EXPECT_EQ(DrawnFrame().quads, KANJI) << "its words in every frame";
        EXPECT_LE(DrawTally::SoFar().glyphsDrawn - counts.glyphsDrawn, GlyphAtlas::FRAME_GLYPHS + 1);
        if (fittedIn == 0 && GlyphAtlas::Get().GetTexture()->Width() != dragSide)
            fittedIn = frame;
        if (fittedIn > 0 && DrawTally::SoFar().textMeshes > counts.textMeshes)
            madeIn = frame;
    }
    // Counted from the frame of its last size.
    EXPECT_EQ(fittedIn + 1, GlyphAtlas::SETTLE_FRAMES) << "fitted once the window kept its size";
    EXPECT_LE(GlyphAtlas::Get().GetTexture()->Width(), designSide) << "given back";
    // The glyphs that the fit gave back take their turn: none in the frame of the fit, which cost as much, and then
    // a frame's budget.
    EXPECT_GT(madeIn, fittedIn);
    EXPECT_LE(madeIn, fittedIn + 1 + (KANJI + GlyphAtlas::FRAME_GLYPHS - 1) / GlyphAtlas::FRAME_GLYPHS);
    canvas->GetNode()->DestroyNow();
}
