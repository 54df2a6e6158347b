#include "platform/render/DrawList.h"
#include "platform/render/DrawTally.h"
#include "platform/render/Graphics.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/MeshEffect.h"
#include "platform/ui/Text.h"
#include "support/HeavyTextScreens.h"
#include "support/Interface.h"
#include "support/WorldTest.h"

// In a file of its own: a window larger than the design size lets the one glyph atlas of the process take a larger
// texture, which the tests of the design size must not find.

namespace {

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

/// One to five of a kana that every version of a changing text ends in, so that each tells itself from the four
/// before it.
std::string Tail(int frame) {
    std::string tail;
    for (int i = 0; i <= frame % 5; ++i)
        tail += "あ";
    return tail;
}

/// The frames by which a changing text lags behind the version of `frame`, from the length of the tail it shows.
int64_t Lag(int frame, int64_t tailShown) {
    return (frame % 5 + 1 - tailShown + 5) % 5;
}

} // namespace

// First in the file, while the atlas has not grown yet.
TEST(LargeWindowText, ALargeWindowGrowsTheAtlasBeforeItsFramesOfPlay) {
    // The heaviest screens of the game's own that the design size holds, shown in turn there, then again in a window
    // of 3840 x 2160 once the host has fitted the atlas to it, as it does when the window grows: no frame of the larger
    // window grows the atlas for what the design size showed.
    int64_t made = 0;
    for (const Window window : {Window{1334, 750}, Window{3840, 2160}}) {
        SCOPED_TRACE(fmt::format("{} x {}", window.width, window.height));
        const Handle<Node> root = MakeScaledCanvas(window)->GetNode();
        GlyphAtlas::Get().FitWindow();
        made = DrawTally::SoFar().atlasTextures;
        for (int screen = 0; screen < 3; ++screen) {
            const auto text = MakeRect(root, {0, 0, 600, 300})->AddComponent<Text>();
            text->SetFontSize(40);
            text->SetLineSpacing(0);
            text->SetText(Kanji(1050, 30000 + 1050 * screen));
            for (int frame = 0; frame < 10; ++frame)
                ListedFrame();
            EXPECT_FALSE(text->LacksGlyphs());
            text->GetNode()->DestroyNow();
        }
        root->DestroyNow();
    }
    // What the design size's screens took, 2560 a side, times the scale, 2.878, in whole plots.
    EXPECT_EQ(GlyphAtlas::Get().GetTexture()->Width(), std::min(7680, Graphics::LargestTextureSide()));
    EXPECT_EQ(DrawTally::SoFar().atlasTextures, made);
}

TEST(LargeWindowText, WhatTheAtlasHoldsAtTheDesignSizeItHoldsAtEveryWindow) {
    using Shape = HeavyTextScreen;
    const std::vector<Shape>& shapes = HeaviestTextScreens();
    constexpr int TURNS = 2;
    int offset = 0;
    for (const Window window :
         {Window{1334, 750}, Window{2560, 1440}, Window{3840, 2160}, Window{5120, 2880}, Window{7680, 4320}}) {
        SCOPED_TRACE(fmt::format("{} x {}", window.width, window.height));
        const Handle<Node> root = MakeScaledCanvas(window)->GetNode();
        for (const Shape& shape : shapes) {
            SCOPED_TRACE(shape.what);
            const int sideBefore = GlyphAtlas::Get().GetTexture()->Width();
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
            // What came from outside grows the atlas no further than the design size does: the larger texture takes
            // 48 MiB more, and as much on the device.
            if (shape.served)
                EXPECT_LE(GlyphAtlas::Get().GetTexture()->Width(), std::max(sideBefore, 4096));
            for (const auto& text : texts)
                text->GetNode()->DestroyNow();
        }
        root->DestroyNow();
    }
}

TEST(LargeWindowText, AWindowTwiceTheDesignSizeDrawsItsGlyphsAtItsPixelsAndALargerOneStretchesThem) {
    // Where the device takes a texture of twice the design's side, a window up to twice the design size draws the
    // game's characters sharp; a larger one draws them at what that side holds, and stretches them. Served ones are
    // drawn at the design's pixels, in the design's texture.
    const float sharpUpTo = Graphics::LargestTextureSide() >= 8192 ? 2 : 1;
    for (const auto& [window, served] : {std::pair{Window{2560, 1440}, false},
                                         {Window{1335, 751}, false},
                                         {Window{1920, 1080}, false},
                                         {Window{3840, 2160}, false},
                                         {Window{1334, 750}, false},
                                         {Window{2560, 1440}, true}}) {
        SCOPED_TRACE(fmt::format("{} x {}{}", window.width, window.height, served ? ", served" : ""));
        const Handle<Canvas> canvas = MakeScaledCanvas(window);
        const Handle<Node> root = canvas->GetNode();
        const float scale = canvas->ScaleFactor();
        const auto text = MakeRect(root, {0, 0, 600, 300})->AddComponent<Text>();
        text->SetServed(served);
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
        EXPECT_NEAR(texels / pixels, std::min(1.f, (served ? 1 : sharpUpTo) / scale), 0.01f);
        root->DestroyNow();
    }
}

// A glyph of the game's own drawn in a larger window takes its scale squared times the design's pixels, and as much of
// the rasteriser's time: a frame there draws as many fewer of them, so that it does the work of the design size's
// frame, and a text still comes whole within the work that it is, every frame but its last spending the whole budget.
// Served glyphs, drawn at the design's pixels, keep the design size's count.
TEST(LargeWindowText, AFrameOfALargerWindowDrawsWhatTheDesignSizesFrameTakes) {
    constexpr int KANJI = 1000;
    int offset = 0;
    for (const auto& [window, served] : {std::pair{Window{1920, 1080}, false},
                                         {Window{2560, 1440}, false},
                                         {Window{3840, 2160}, false},
                                         {Window{3840, 2160}, true}}) {
        SCOPED_TRACE(fmt::format("{} x {}{}", window.width, window.height, served ? ", served" : ""));
        const Handle<Canvas> canvas = MakeScaledCanvas(window);
        GlyphAtlas::Get().FitWindow();
        // The pixels that each glyph is drawn at, over the design's: the game's own sharp up to twice the design size
        // where the device takes the texture, served ones at the design's.
        const float scale = std::min(canvas->ScaleFactor(), GlyphAtlas::Get().SharpWindowScale(served));
        const double work = std::max(1.f, scale * scale);
        const auto text = MakeRect(canvas->GetNode(), {0, 0, 600, 300})->AddComponent<Text>();
        text->SetServed(served);
        // A size that no other test here draws, so that every glyph is new to the atlas.
        text->SetFontSize(36);
        text->SetLineSpacing(0);
        text->SetText(Kanji(KANJI, 5000 + offset));
        offset += KANJI;
        std::vector<int64_t> drawnIn;
        for (int64_t total = 0; total < KANJI && drawnIn.size() < 40;) {
            const int64_t before = DrawTally::SoFar().glyphsDrawn;
            // Drawn within the frame, as the game's loop draws, so that the frame's budget holds.
            World::RunFrame(FRAME_SECONDS, [] {
                DrawList list;
                list.Begin(nullptr);
                DrawSource::CollectAll(list);
            });
            drawnIn.push_back(DrawTally::SoFar().glyphsDrawn - before);
            total += drawnIn.back();
        }
        // The work of a frame, within the budget and the one glyph that may pass it; short of it by less than a glyph
        // in every frame but the last, and the first, which may grow the texture.
        for (size_t frame = 0; frame < drawnIn.size(); ++frame) {
            SCOPED_TRACE(frame);
            const double done = static_cast<double>(drawnIn[frame]) * work;
            EXPECT_LE(done, GlyphAtlas::FRAME_GLYPHS + work);
            if (frame > 0 && frame + 1 < drawnIn.size())
                EXPECT_GT(done, GlyphAtlas::FRAME_GLYPHS - work);
        }
        EXPECT_LE(std::ssize(drawnIn), std::ceil(KANJI * work / GlyphAtlas::FRAME_GLYPHS) + 2);
        ListedFrame();
        EXPECT_EQ(std::ssize(text->GetMesh(canvas->ScaleFactor()).vertices), 4 * KANJI) << "drawn whole";
        EXPECT_FALSE(text->LacksGlyphs());
        canvas->GetNode()->DestroyNow();
    }
}

// A window that changes size asks a short text of the game's own, whose words and style stay, for its glyphs at the
// window's new pixels: they are drawn from what the frames' budgets leave, while the text draws the mesh that it has,
// stretched with its canvas, in every frame until its new one is made, in the box where the new one lies. Drawn at
// once, the drag's 300 kanji took 300 glyphs at twice the design's pixels in the frame of the change. A text whose
// words change with the window, and one that zooms in a window that stays, are drawn whole in that frame.
TEST(LargeWindowText, AShortTextThatOnlyTheWindowChangedDrawsItsMeshStretchedWhileItsGlyphsTakeTheirTurns) {
    constexpr int KANJI = 300;
    struct Change {
        Window from;
        Window to;
        bool newWords = false;
        float zoom = 1;
    };
    int offset = 8000;
    for (const Change& change : {
             Change{{1334, 750}, {1920, 1080}},
             Change{{1334, 750}, {3840, 2160}},
             Change{{3840, 2160}, {1334, 750}},
             Change{{1920, 1080}, {2560, 1440}},
             Change{{1334, 750}, {1920, 1080}, true},
             Change{{1334, 750}, {1334, 750}, false, 2},
         }) {
        SCOPED_TRACE(fmt::format("{} x {} to {} x {}{}{}", change.from.width, change.from.height, change.to.width,
                                 change.to.height, change.newWords ? ", new words" : "",
                                 change.zoom != 1 ? ", zoomed" : ""));
        const Handle<Canvas> canvas = MakeScaledCanvas(change.from);
        GlyphAtlas::Get().FitWindow();
        const auto text = MakeRect(canvas->GetNode(), {0, 0, 600, 300})->AddComponent<Text>();
        // A size that no other test here draws, and kanji new to the atlas.
        text->SetFontSize(38);
        text->SetLineSpacing(0);
        text->SetText(Kanji(KANJI, offset));
        offset += KANJI;
        EXPECT_EQ(DrawnFrame().quads, KANJI) << "drawn at once as it is first shown";
        const TextDrawn before = DrawnFrame();

        Screen::SetSize(change.to.width, change.to.height);
        GlyphAtlas::Get().FitWindow();
        if (change.newWords) {
            text->SetText(Kanji(KANJI, offset));
            offset += KANJI;
        }
        text->GetNode()->SetLocalScale({change.zoom, change.zoom, 1});
        const bool atOnce = change.newWords || change.zoom != 1;
        const float scale = std::min(canvas->ScaleFactor() * change.zoom, GlyphAtlas::Get().SharpWindowScale());
        const double work = change.zoom != 1 ? 1 : std::max(1.f, scale * scale);
        std::vector<TextDrawn> frames;
        int madeIn = 0;
        // The frames in which the texture grew, which draw no glyphs after the growth.
        int grewIn = 0;
        while (madeIn == 0 && frames.size() < 40) {
            SCOPED_TRACE(frames.size() + 1);
            const DrawTally::Counts counts = DrawTally::SoFar();
            const int side = GlyphAtlas::Get().GetTexture()->Width();
            frames.push_back(DrawnFrame());
            grewIn += GlyphAtlas::Get().GetTexture()->Width() > side;
            const int64_t glyphs = DrawTally::SoFar().glyphsDrawn - counts.glyphsDrawn;
            EXPECT_EQ(frames.back().quads, KANJI) << "its words in every frame";
            if (!atOnce)
                EXPECT_LE(static_cast<double>(glyphs) * work, GlyphAtlas::FRAME_GLYPHS + work) << "within the budget";
            if (DrawTally::SoFar().textMeshes > counts.textMeshes)
                madeIn = static_cast<int>(frames.size());
        }
        if (atOnce) {
            EXPECT_EQ(madeIn, 1) << "made again at once";
        } else {
            // Within the frames that its glyphs take at the budget, and one: it takes what each frame leaves as the
            // frame ends, and makes its mesh in the next. A frame that grows the texture draws no more after that.
            EXPECT_GT(madeIn, 0);
            EXPECT_LE(madeIn, std::ceil(KANJI * work / GlyphAtlas::FRAME_GLYPHS) + 1 + grewIn);
            // Meanwhile the mesh that it had, stretched into the box where the new one lies, within a few of the old
            // pixels (the glyphs' margins, and the pens rounded to other pixels).
            const TextDrawn& made = frames.back();
            const float slack = 3 * std::max(1.f, made.onScreen.width / before.onScreen.width);
            for (size_t frame = 0; frame + 1 < frames.size(); ++frame) {
                SCOPED_TRACE(frame + 1);
                EXPECT_EQ(frames[frame].texture, before.texture) << "its old glyphs";
                EXPECT_NEAR(frames[frame].onScreen.x, made.onScreen.x, slack);
                EXPECT_NEAR(frames[frame].onScreen.y, made.onScreen.y, slack);
                EXPECT_NEAR(frames[frame].onScreen.width, made.onScreen.width, 2 * slack);
                EXPECT_NEAR(frames[frame].onScreen.height, made.onScreen.height, 2 * slack);
            }
        }
        EXPECT_FALSE(text->LacksGlyphs());
        canvas->GetNode()->DestroyNow();
    }
}

// A frame that ends with budget left gives it to a short text of the game's own that waits for its glyphs at the
// window's new pixels, though it still draws its mesh of the old ones: here a served text ahead of it holds the whole
// budget and is not drawn, and the frame spent none.
TEST(LargeWindowText, ATextWaitingAtTheWindowsNewScaleTakesWhatTheFrameLeaves) {
    const Handle<Canvas> canvas = MakeScaledCanvas({1334, 750});
    GlyphAtlas::Get().FitWindow();
    const auto own = MakeRect(canvas->GetNode(), {0, 0, 600, 300})->AddComponent<Text>();
    own->SetFontSize(39);
    own->SetLineSpacing(0);
    own->SetText(Kanji(300, 12000));
    ASSERT_EQ(DrawnFrame().quads, 300);
    const auto served = MakeRect(canvas->GetNode(), {0, 300, 1334, 450})->AddComponent<Text>();
    served->SetServed(true);
    served->SetFontSize(12);
    served->SetText(Kanji(1200, 13000));
    int64_t before = DrawTally::SoFar().glyphsDrawn;
    EXPECT_EQ(DrawnFrame().quads, 300) << "the served text waits, ahead, with nothing to show";
    ASSERT_LE(DrawTally::SoFar().glyphsDrawn - before, GlyphAtlas::FRAME_GLYPHS + 1);

    Screen::SetSize(1920, 1080);
    GlyphAtlas::Get().FitWindow();
    const int64_t meshes = DrawTally::SoFar().textMeshes;
    EXPECT_EQ(DrawnFrame().quads, 300) << "the short text waits behind it, drawn stretched";
    ASSERT_EQ(DrawTally::SoFar().textMeshes, meshes);
    served->GetNode()->SetActive(false);
    const float scale = std::min(canvas->ScaleFactor(), GlyphAtlas::Get().SharpWindowScale());
    const double work = std::max(1.f, scale * scale);
    before = DrawTally::SoFar().glyphsDrawn;
    DrawnFrame();
    EXPECT_GE(static_cast<double>(DrawTally::SoFar().glyphsDrawn - before) * work, GlyphAtlas::FRAME_GLYPHS - work)
        << "the whole budget spent";
    canvas->GetNode()->DestroyNow();
}

// A text of the game's own that only the window changed takes what the frames leave, after the texts that wait to
// show their words; but a served text that changes every frame to as many new glyphs as the budget draws leaves
// nothing, and before, the text drew its old mesh stretched for as long as that went on. Once it has waited
// Text::STARVED_FRAMES, it takes its turn behind those that waited then, ahead of the changes that come after, until
// the frame that the changing text must have to show each new text within STALE_FRAMES: made sharp within the frames
// that its own glyphs take at the budget, those between and those. Beside a text lacking 250 a frame, it was not sharp
// in 60 frames; before its turns were cut short, the changing text beside it showed a text three frames old, and beside
// four titles four frames old, again and again for as long as their turns took; and while turns waited for frames that
// left the titles less than an eighth of the budget, a changer that left them a little more kept one title stretched
// past its bound and six for more than 90 frames.
TEST(LargeWindowText, ATextThatOnlyTheWindowChangedIsNotStarvedByATextThatChangesEveryFrame) {
    constexpr int OWN = 300;
    struct Row {
        int lack;
        int titles;
        /// The frame in which the last title's outline widens, so that it begins to wait for its glyphs anew then and
        /// would take its turn in the frame that the others' turns leave to the changes; or none.
        int widens = 0;
    };
    int sizes = 0;
    for (const Row row : {Row{int(GlyphAtlas::FRAME_GLYPHS), 1}, Row{int(GlyphAtlas::FRAME_GLYPHS) - 6, 1}, Row{240, 1},
                          Row{240, 4}, Row{240, 2, 3},
                          // Changers that leave them a little more than an eighth of the budget a frame.
                          Row{220, 1}, Row{222, 6}}) {
        const int lack = row.lack;
        SCOPED_TRACE(fmt::format("{} beside a text lacking {} a frame{}", row.titles, lack,
                                 row.widens > 0 ? ", the last widened" : ""));
        const Handle<Canvas> canvas = MakeScaledCanvas({1334, 750});
        GlyphAtlas::Get().FitWindow();
        std::vector<Handle<Text>> own;
        for (int title = 0; title < row.titles; ++title) {
            own.push_back(MakeRect(canvas->GetNode(), {0, 0, 600, 300})->AddComponent<Text>());
            // Sizes that no other test here draws.
            own.back()->SetFontSize(47 + 2 * sizes++);
            own.back()->SetLineSpacing(0);
            own.back()->SetText(Kanji(OWN, 17000 + OWN * title));
        }
        // Drawn under the last title's words, and so as many quads again.
        const auto outline = own.back()->GetNode()->AddComponent<Outline>();
        outline->SetEnabled(row.widens > 0);
        const auto changing = MakeRect(canvas->GetNode(), {600, 0, 734, 750})->AddComponent<Text>();
        changing->SetServed(true);
        // Small enough for the whole of each version to fit its box, however many rows came before.
        changing->SetFontSize(26 + 2 * (sizes++ % 20));
        changing->SetAlignment(Alignment::TopLeft);
        // Each version is as many new kanji, and a tail of one to five that tells it from the four before it.
        const auto version = [&](int frame) { return Kanji(lack, lack * (frame % 80)) + Tail(frame); };
        changing->SetText(version(0));
        for (int frame = 0; frame < 4; ++frame)
            DrawnFrame();
        std::vector<std::vector<UIVertex>> before;
        for (const Handle<Text>& title : own) {
            ASSERT_FALSE(title->LacksGlyphs());
            before.push_back(title->GetMesh(canvas->ScaleFactor()).vertices);
        }

        Screen::SetSize(1920, 1080);
        GlyphAtlas::Get().FitWindow();
        const float scale = std::min(canvas->ScaleFactor(), GlyphAtlas::Get().SharpWindowScale());
        const double work = std::max(1.f, scale * scale);
        std::vector<int> sharpIn(own.size());
        for (int frame = 1; frame <= 90 && std::ranges::find(sharpIn, 0) != sharpIn.end(); ++frame) {
            SCOPED_TRACE(frame);
            changing->SetText(version(frame));
            if (frame == row.widens)
                outline->SetWidth(outline->Width() + 1);
            int64_t changingQuads = 0;
            World::RunFrame(FRAME_SECONDS, [&] {
                Graphics::DrawFrame();
                changingQuads = std::ssize(changing->GetMesh(canvas->ScaleFactor()).vertices) / 4;
                // Read within the frame, so that a text that waits is not drawn whole for the reading.
                for (size_t title = 0; title < own.size(); ++title) {
                    const std::vector<UIVertex>& vertices = own[title]->GetMesh(canvas->ScaleFactor()).vertices;
                    EXPECT_EQ(vertices.size(), before[title].size()) << "its words in every frame";
                    if (sharpIn[title] == 0 &&
                        !std::ranges::equal(vertices, before[title], [](const UIVertex& a, const UIVertex& b) {
                            return a.position == b.position && a.uv == b.uv;
                        }))
                        sharpIn[title] = frame;
                }
            });
            EXPECT_LT(Lag(frame, changingQuads - lack), static_cast<int64_t>(Text::STALE_FRAMES))
                << "the changing text";
        }
        EXPECT_THAT(sharpIn, testing::Not(testing::Contains(0))) << "made sharp while the other text changes";
        // The frames that left them nothing, their glyphs' frames at the budget, taken STALE_FRAMES - 1 at a turn with
        // a frame for the changing text after each; then the one that makes a mesh and one that may grow the texture.
        const auto frames = static_cast<int64_t>(std::ceil(row.titles * OWN * work / GlyphAtlas::FRAME_GLYPHS));
        const int64_t turns = (frames + Text::STALE_FRAMES - 2) / (Text::STALE_FRAMES - 1);
        EXPECT_LE(std::ranges::max(sharpIn), Text::STARVED_FRAMES + frames + turns - 1 + 2)
            << testing::PrintToString(sharpIn);
        for (const Handle<Text>& title : own)
            EXPECT_FALSE(title->LacksGlyphs());
        canvas->GetNode()->DestroyNow();
    }
}

// A text that waits for glyphs beside texts of the game's own that only the window changed, which show their words
// stretched meanwhile, takes its turn before theirs: a served text that changes every frame to as many new glyphs as
// below shows its new text within STALE_FRAMES in every frame, and a served page first shown with the change is drawn
// within the frames that its own glyphs take at the budget, and a frame or two. So through a window that steps once, a
// drag of a size a frame (whose every size asks the texts of the game's own for glyphs anew) and its settle frame's
// fit, and a window given back to the design size. Every frame in which a text waits spends the whole budget, and the
// texts of the game's own are made sharp from what the others leave. Before, they kept their turns ahead: the changing
// text showed what it showed for as long as their glyphs took, and the page came only once a drag had stopped.
TEST(LargeWindowText, ATextWaitingBesideTextsThatOnlyTheWindowChangedGoesBeforeThem) {
    constexpr int OWN = 300;
    constexpr int PAGE = 1500;
    struct Change {
        const char* what;
        Window from;
        Window to;
        /// The frames that the window takes to get there, a size a frame.
        int steps;
    };
    // Ideographs from the first of a block, which no other test here draws: each case draws them at sizes of its own,
    // so that they are new to the atlas.
    const auto ideographs = [](int count, char32_t first) {
        std::u32string codes;
        for (char32_t code = first; std::ssize(codes) < count; ++code)
            codes += code;
        return Utf8::Encode(codes);
    };
    int sizes = 0;
    // A changing text lacking as many new glyphs a frame, or none for the page.
    for (const int lack : {64, 65, 200, 0}) {
        for (const Change& change : {
                 Change{"a step", {1334, 750}, {1920, 1080}, 1},
                 Change{"a drag", {1334, 750}, {2560, 1440}, 30},
                 Change{"a shrink", {1920, 1080}, {1334, 750}, 1},
             }) {
            SCOPED_TRACE(fmt::format("{}, {}", change.what, lack > 0 ? fmt::format("lacking {}", lack) : "a page"));
            const Handle<Canvas> canvas = MakeScaledCanvas(change.from);
            GlyphAtlas::Get().FitWindow();
            const int size = sizes++;
            std::vector<Handle<Text>> own;
            for (const float top : {0.f, 300.f}) {
                own.push_back(MakeRect(canvas->GetNode(), {0, top, 600, 300})->AddComponent<Text>());
                own.back()->SetFontSize(top == 0 ? 22 + size : 34 + size);
                own.back()->SetLineSpacing(0);
                own.back()->SetText(ideographs(OWN, top == 0 ? U'\u3400' : U'\u3400' + OWN));
            }
            // Each version has as many new kanji, and a tail of one to five that tells it from the four before it.
            const auto version = [&](int frame) {
                std::string tail;
                for (int i = 0; i <= frame % 5; ++i)
                    tail += "あ";
                return ideographs(lack, U'\u4e00' + lack * frame % 20000) + tail;
            };
            const auto other = MakeRect(canvas->GetNode(), {600, 0, 734, 750})->AddComponent<Text>();
            other->SetServed(true);
            other->SetFontSize(lack > 0 ? 13 + size : size - 3);
            other->SetAlignment(Alignment::TopLeft);
            if (lack > 0)
                other->SetText(version(0));
            for (int frame = 0; frame < 10; ++frame)
                DrawnFrame();
            for (const Handle<Text>& text : own)
                ASSERT_FALSE(text->LacksGlyphs());
            ASSERT_EQ(DrawnFrame().quads, 2 * OWN + (lack > 0 ? lack + 1 : 0));

            int drawnIn = 0;
            int sharpIn = 0;
            // Whether each text of the game's own still draws the mesh that it had before the window or the atlas's
            // texture changed, and what it drew in the last frame.
            std::vector<bool> stale(own.size());
            std::vector<std::vector<UIVertex>> drew(own.size());
            for (size_t i = 0; i < own.size(); ++i)
                drew[i] = own[i]->GetMesh(canvas->ScaleFactor()).vertices;
            // For each frame, whether a text waited in it, and what it left of the budget.
            std::vector<std::pair<bool, int64_t>> frames;
            for (int frame = 1; frame <= 150 && sharpIn == 0; ++frame) {
                SCOPED_TRACE(frame);
                if (frame <= change.steps) {
                    const float along = static_cast<float>(frame) / static_cast<float>(change.steps);
                    const auto between = [&](int from, int to) {
                        return static_cast<int>(
                            std::lround(static_cast<float>(from) + along * static_cast<float>(to - from)));
                    };
                    Screen::SetSize(between(change.from.width, change.to.width),
                                    between(change.from.height, change.to.height));
                    GlyphAtlas::Get().WindowChanged();
                    stale.assign(own.size(), true);
                }
                if (lack > 0)
                    other->SetText(version(frame));
                else if (frame == 1)
                    other->SetText(ideographs(PAGE, U'\u4e00'));
                const Texture* texture = GlyphAtlas::Get().GetTexture().Get();
                int64_t quads = 0;
                int64_t otherQuads = 0;
                World::RunFrame(FRAME_SECONDS, [&] {
                    if (GlyphAtlas::Get().GetTexture().Get() != texture)
                        stale.assign(own.size(), true);
                    DrawList list;
                    list.Begin(nullptr);
                    DrawSource::CollectAll(list);
                    for (const DrawCall* call : list.Sorted())
                        quads += std::ssize(call->mesh->Indices(call->subMesh)) / 6;
                    otherQuads = std::ssize(other->GetMesh(canvas->ScaleFactor()).vertices) / 4;
                    // Read within the frame, so that a text that waits is not drawn whole for the reading.
                    for (size_t i = 0; i < own.size(); ++i) {
                        const std::vector<UIVertex>& vertices = own[i]->GetMesh(canvas->ScaleFactor()).vertices;
                        if (!std::ranges::equal(vertices, drew[i], [](const UIVertex& a, const UIVertex& b) {
                                return a.position == b.position && a.uv == b.uv;
                            })) {
                            stale[i] = false;
                        }
                        drew[i] = vertices;
                    }
                });
                bool waits = (lack == 0 && drawnIn == 0) || std::ranges::find(stale, true) != stale.end();
                frames.emplace_back(waits, GlyphAtlas::Get().WorkLeft());
                EXPECT_EQ(quads - otherQuads, 2 * OWN) << "the game's own words in every frame";
                if (lack > 0) {
                    // The frames by which what it shows lags behind its text.
                    const int64_t lag = (frame % 5 + 1 - (otherQuads - lack) + 5) % 5;
                    EXPECT_LT(lag, static_cast<int64_t>(Text::STALE_FRAMES)) << "the changing text";
                } else if (drawnIn == 0 && otherQuads == PAGE) {
                    drawnIn = frame;
                }
                if (frame > change.steps + GlyphAtlas::SETTLE_FRAMES && !waits)
                    sharpIn = frame;
            }
            if (lack == 0) {
                EXPECT_GT(drawnIn, 0);
                EXPECT_LE(drawnIn, (PAGE + GlyphAtlas::FRAME_GLYPHS - 1) / GlyphAtlas::FRAME_GLYPHS + 2) << "the page";
            }
            EXPECT_GT(sharpIn, 0) << "the game's own made sharp";
            // But the frame that drew what was left, after which nothing waits.
            std::vector<int> short_;
            for (size_t frame = 0; frame + 1 < frames.size(); ++frame) {
                if (frames[frame].first && frames[frame].second > 0 && frames[frame + 1].first)
                    short_.push_back(static_cast<int>(frame) + 1);
            }
            EXPECT_TRUE(short_.empty()) << "frames that left budget while texts waited: "
                                        << testing::PrintToString(short_);
            canvas->GetNode()->DestroyNow();
        }
    }
}
