#include <ranges>

#include "platform/animation/Tween.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawTally.h"
#include "platform/render/Graphics.h"
#include "platform/render/Sprite.h"
#include "platform/render/gl/GlTarget.h"
#include "platform/text/Font.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/MeshEffect.h"
#include "platform/ui/Text.h"
#include "support/DrawWatch.h"
#include "support/Interface.h"
#include "support/TextBoxes.h"
#include "support/WorldTest.h"

namespace {

constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};

/// Each of its own, from the first or `skipped` after it.
std::u32string Kanji(int count, int skipped = 0) {
    std::u32string kanji;
    for (char32_t code = U'一' + skipped; std::ssize(kanji) < count; ++code) {
        kanji += code;
    }
    return kanji;
}

/// Runs a frame and draws it.
void DrawnFrame() {
    RunFrames();
    Graphics::DrawFrame();
}

/// Runs a frame and lists what it draws, meshes made, without rasterising it: for many frames of large text.
void ListedFrame() {
    RunFrames();
    DrawList list;
    list.Begin(nullptr);
    DrawSource::CollectAll(list);
}

/// What the quad's corners span of its texture.
Rect QuadUv(const UIMesh& mesh, size_t quad) {
    Vector2 low{1, 1}, high{0, 0};
    for (const UIVertex& corner : std::span(mesh.vertices).subspan(4 * quad, 4)) {
        low = {std::min(low.x, corner.uv.x), std::min(low.y, corner.uv.y)};
        high = {std::max(high.x, corner.uv.x), std::max(high.y, corner.uv.y)};
    }
    return Rect::FromCorners(low, high);
}

/// Where in the atlas the text's quads that have ink sample.
std::vector<Rect> GlyphRects(Text& text) {
    const UIMesh& mesh = text.GetMesh();
    std::vector<Rect> rects;
    for (size_t quad = 0; quad < mesh.vertices.size() / 4; ++quad) {
        if (const Rect uv = QuadUv(mesh, quad); uv.width > 0)
            rects.push_back(uv);
    }
    return rects;
}

/// Whether each quad of the text samples, from the atlas, the ink of its own character: the sum of the texels that
/// its corners span against that of the character's picture, drawn again at its size.
::testing::AssertionResult DrawsItsOwnGlyphs(Text& text, const std::u32string& characters, float size) {
    const UIMesh& mesh = text.GetMesh();
    if (std::ssize(mesh.vertices) != 4 * std::ssize(characters))
        return ::testing::AssertionFailure() << mesh.vertices.size() / 4 << " quads for " << characters.size();
    const Texture& atlas = *GlyphAtlas::Get().GetTexture();
    const auto pixels = atlas.Pixels();
    for (size_t index = 0; index < characters.size(); ++index) {
        const Rect uv = QuadUv(mesh, index);
        int64_t sampled = 0;
        for (int y = RoundToInt(uv.y * atlas.Height()); y < RoundToInt(uv.Max().y * atlas.Height()); ++y) {
            for (int x = RoundToInt(uv.x * atlas.Width()); x < RoundToInt(uv.Max().x * atlas.Width()); ++x)
                sampled += pixels[static_cast<size_t>(y) * atlas.Width() + x];
        }
        const GlyphBitmap drawn = Font::Get(false).Render(characters[index], size, 0);
        const int64_t ink = std::accumulate(drawn.fill.begin(), drawn.fill.end(), int64_t{0});
        if (sampled != ink)
            return ::testing::AssertionFailure() << "quad " << index << " samples " << sampled << " for " << ink;
    }
    return ::testing::AssertionSuccess();
}

/// An effect that reshapes a text, and leaves it as it was.
class Reshaping : public MeshEffect {
    COMPONENT(Reshaping, MeshEffect);

public:
    void ModifyMesh(UIMesh&) override {}
};

FIELDS(Reshaping);

class CanvasDrawing : public testing::Test {
protected:
    CanvasDrawing() {
        Screen::SetSize(200, 100);
        canvas = MakeCanvas();
        root = canvas->GetNode();
        MakeBox(root, {0, 0, 200, 100}, Color::Black());
    }

    static char Letter(const Color& color) {
        return "KBGCRMYW"[(color.r > 0.7f) * 4 + (color.g > 0.7f) * 2 + (color.b > 0.7f)];
    }

    /// The colours at x = 10, 30, ... 190 of one row of the screen, by their first letters; K is black.
    static std::string Row(int y = 50) {
        const auto screen = Graphics::Screenshot();
        std::string letters;
        for (int x = 10; x < 200; x += 20) {
            letters += Letter(screen->GetPixel(x, y));
        }
        return letters;
    }

    static int CountPixels(char letter) {
        const auto screen = Graphics::Screenshot();
        int count = 0;
        for (int i = 0; i < screen->Width() * screen->Height(); ++i) {
            count += Letter(screen->GetPixel(i % screen->Width(), i / screen->Width())) == letter;
        }
        return count;
    }

    /// The place of the `i`th of a few columns side by side, as tall as the screen.
    static Rect Column(int i) { return {5 + 65.0f * i, 0, 60, 100}; }

    /// Runs a frame and draws it, and gives what the player sees.
    static Ref<Texture> DrawFrame() {
        World::RunFrame(FRAME_SECONDS, Graphics::DrawFrame);
        return GlTarget::OfScreen().ReadPixels();
    }

    /// Whether the white ink of a text shows anywhere in `area` of `screen`.
    static bool IsInked(const Texture& screen, const Rect& area) { return RightmostInk(screen, area) >= 0; }

    /// The last column of `area` in which white ink shows, or -1.
    static int RightmostInk(const Texture& screen, const Rect& area) {
        for (int x = static_cast<int>(area.Max().x) - 1; x >= static_cast<int>(area.x); --x) {
            for (int y = static_cast<int>(area.y); y < static_cast<int>(area.Max().y); ++y) {
                if (screen.GetPixel(x, y).r > 0.5f)
                    return x;
            }
        }
        return -1;
    }

    /// One pixel for each colour, side by side.
    static Ref<Sprite> Strip(const std::vector<Color>& colors, Vector4 border = {}, float unitsPerPixel = 1) {
        const auto texture = MakeRef<Texture>(Count(colors), 1);
        texture->SetFilterMode(FilterMode::Point);
        for (int x = 0; x < Count(colors); ++x) {
            texture->SetPixel(x, 0, colors[x]);
        }
        return MakeRef<Sprite>(texture, Rect{0, 0, static_cast<float>(colors.size()), 1}, Vector2(),
                               100 / unitsPerPixel, border);
    }

    Handle<Canvas> canvas;
    Handle<Node> root;
};

TEST_F(CanvasDrawing, KeepsTheOrderOfOverlappingGraphicsThroughEveryChange) {
    const auto red = MakeBox(root, {0, 0, 80, 100}, RED);
    const auto green = MakeBox(root, {40, 0, 80, 100});
    green->SetSprite(Strip({GREEN}));
    const auto blue = MakeBox(root, {140, 0, 60, 100}, BLUE);
    EXPECT_EQ(Row(), "RRGGGGKBBB");
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 2);

    blue->GetNode()->SetOffsets({100, 0}, {160, 100});
    EXPECT_EQ(Row(), "RRGGGBBBKK");
    red->GetNode()->SetAsLastSibling();
    EXPECT_EQ(Row(), "RRRRGBBBKK");

    const auto nested = green->GetNode()->AddComponent<Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(1);
    EXPECT_EQ(Row(), "RRGGGGBBKK");
    nested->SetEnabled(false);
    blue->DestroyComponentNow();
    EXPECT_EQ(Row(), "RRRRKKKKKK");
}

TEST_F(CanvasDrawing, GroupsFadeAndWhatCannotBeSeenIsNotDrawn) {
    const auto outer = MakeRect(root, {0, 0, 200, 100})->AddComponent<CanvasGroup>();
    const auto box = MakeBox(outer->GetNode(), {0, 0, 200, 100});
    box->SetSprite(Strip({Color::White()}));
    box->GetNode()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    MakeBox(root, {300, 0, 50, 50})->SetSprite(Strip({RED}));
    MakeBox(root, {0, 0, 50, 50}, Color::Clear())->SetSprite(Strip({RED}));
    outer->SetAlpha(0.5f);
    EXPECT_NEAR(Graphics::Screenshot()->GetPixel(20, 20).g, 0.25f, 0.01f);

    outer->SetAlpha(0);
    EXPECT_EQ(Row(), "KKKKKKKKKK");
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);
}

TEST_F(CanvasDrawing, MasksNestAndLeaveNothingBehind) {
    const Handle<Node> window = MakeRect(root, {20, 0, 160, 100});
    window->AddComponent<RectMask>();
    const auto outer = MakeBox(window, {-20, 0, 200, 100});
    outer->SetSprite(Strip({BLUE, BLUE, Color::Clear(), BLUE, BLUE}));
    const auto outerMask = outer->GetNode()->AddComponent<Mask>();
    const auto inner = MakeBox(outer->GetNode(), {60, 0, 80, 100}, Color::Clear());
    inner->GetNode()->AddComponent<Mask>();
    MakeBox(inner->GetNode(), {-60, 0, 200, 100}, RED);
    MakeBox(outer->GetNode(), {0, 0, 200, 20}, GREEN);
    EXPECT_EQ(Row(), "KBBRKKRBBK");
    EXPECT_EQ(Row(10), "KGGGKKGGGK");

    outerMask->SetShowGraphic(false);
    EXPECT_EQ(Row(), "KKKRKKRKKK");

    const auto later = MakeBox(root, {0, 0, 200, 100});
    later->SetSprite(Strip({Color::Clear()}));
    later->GetNode()->AddComponent<Mask>();
    MakeBox(later->GetNode(), {0, 0, 200, 100}, GREEN);
    EXPECT_EQ(Row(), "KKKRKKRKKK");
}

TEST_F(CanvasDrawing, CellsWithAPictureOfTheirOwnShareTheDrawCallsOfTheirOtherParts) {
    // Each cell: a green frame, a red picture of its own on it, and a blue badge on the picture.
    constexpr int CELLS = 10;
    const Ref<Sprite> badge = Strip({BLUE});
    for (int i = 0; i < CELLS; ++i) {
        const auto frame = MakeBox(root, {i * 20.0f, 0, 20, 100}, GREEN);
        MakeBox(frame->GetNode(), {2, 10, 16, 80})->SetSprite(Strip({RED}));
        MakeBox(frame->GetNode(), {4, 70, 12, 16})->SetSprite(badge);
    }
    EXPECT_EQ(Row(5), "GGGGGGGGGG");
    EXPECT_EQ(Row(40), "RRRRRRRRRR");
    EXPECT_EQ(Row(78), "BBBBBBBBBB");
    // The background with the frames, a call for each picture, and one for the badges.
    EXPECT_EQ(Graphics::LastFrame().drawCalls, 1 + CELLS + 1);
}

TEST_F(CanvasDrawing, WhatIsOpaqueAllOverReplacesWhatIsBehindIt) {
    Screen::SetSize(400, 300);
    // Red, but for a clear texel at each corner, sliced at two texels from each side.
    const auto texture = MakeRef<Texture>(8, 8);
    texture->Fill(RED);
    for (const auto& [x, y] : {std::pair(0, 0), {7, 0}, {0, 7}, {7, 7}}) {
        texture->SetPixel(x, y, Color::Clear());
    }
    const auto panel = MakeBox(root, {0, 0, 400, 300});
    panel->SetSprite(MakeRef<Sprite>(texture, Rect{0, 0, 8, 8}, Vector2(), 100, Vector4(2, 2, 2, 2)));
    const auto calls = [] {
        RunFrames();
        static DrawList list;
        list.Begin(nullptr);
        DrawSource::CollectAll(list);
        std::string kinds;
        for (const DrawCall* call : list.Sorted()) {
            kinds += call->opaque ? 'O' : 'b';
        }
        return kinds;
    };
    // The background, the panel's corners, and the rest of the panel, which leaves only its corners to blend.
    EXPECT_EQ(calls(), "bbO");
    const auto screen = Graphics::Screenshot();
    EXPECT_EQ(Letter(screen->GetPixel(200, 150)), 'R');
    EXPECT_EQ(Letter(screen->GetPixel(399, 299)), 'K');
    EXPECT_EQ(Letter(screen->GetPixel(0, 150)), 'R');

    // Nothing that lets the background through, however little, nor what is too small to hide anything.
    panel->SetColor(Color(1, 1, 1, 0.99f));
    EXPECT_EQ(calls(), "bb");
    panel->SetColor(Color::White());
    const auto group = panel->GetNode()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.99f);
    EXPECT_EQ(calls(), "bb");
    group->DestroyComponentNow();
    panel->GetNode()->SetOffsets({0, 0}, {100, 300});
    EXPECT_EQ(calls(), "bb");
}

TEST_F(CanvasDrawing, ImagesSliceAndFill) {
    const auto image = MakeBox(root, {0, 0, 200, 100});
    image->SetSprite(Strip({RED, GREEN, BLUE}, {1, 0, 1, 0}, 20));
    EXPECT_EQ(Row(), "RGGGGGGGGB");
    image->SetFillAmount(0.3f);
    EXPECT_EQ(Row(), "RGGKKKKKKK");
    image->SetFillMethod(FillMethod::Left);
    EXPECT_EQ(Row(), "KKKKKKKGGB");

    image->SetSprite({});
    image->SetFillMethod(FillMethod::Clockwise);
    image->SetFillAmount(0.75f);
    EXPECT_EQ(Row(80), "KKKKKWWWWW");
    EXPECT_EQ(Row(20), "WWWWWWWWWW");
}

TEST_F(CanvasDrawing, TextHasItsColoursAndOutlineAndOutlivesAFullAtlas) {
    const auto text = MakeRect(root, {0, 0, 200, 100})->AddComponent<Text>();
    text->SetFontSize(60);
    text->SetText("■<color=red>■</color>");
    const int ink = CountPixels('W');
    EXPECT_GT(ink, 1000);
    EXPECT_EQ(CountPixels('R'), ink);

    text->GetNode()->AddComponent<Outline>()->SetColor(BLUE);
    EXPECT_GT(CountPixels('B'), 300);
    const int outlined = CountPixels('W');
    EXPECT_NEAR(outlined, ink, ink / 20);

    // Large characters fill the atlas and are given back; those that come after take their room in place, and never
    // the room of what the text shown holds.
    GlyphAtlas& atlas = GlyphAtlas::Get();
    int filled = 0;
    {
        GlyphLease page;
        for (char32_t code = U'一'; !page.LacksGlyphs(); ++code, ++filled) {
            atlas.Find(code, false, 256, 0, page);
        }
    }
    const auto full = atlas.GetTexture();
    const int64_t made = DrawTally::SoFar().atlasTextures;
    GlyphLease more;
    int found = 0;
    for (char32_t code = U'一' + 20000; !more.LacksGlyphs(); ++code, ++found) {
        atlas.Find(code, false, 256, 0, more);
    }
    EXPECT_GT(found, filled / 2);
    EXPECT_EQ(atlas.GetTexture(), full);
    EXPECT_EQ(DrawTally::SoFar().atlasTextures, made);
    EXPECT_EQ(CountPixels('W'), outlined);
}

TEST_F(CanvasDrawing, ALetterOfTheFixedWidthFaceIsDrawnFromItsOwnGlyphNotTheGamesFaces) {
    GlyphAtlas& atlas = GlyphAtlas::Get();
    GlyphLease lease;
    const Glyph game = atlas.Find(U'M', false, 40, 0, lease, 1, FontFamily::Game);
    const Glyph fixed = atlas.Find(U'M', false, 40, 0, lease, 1, FontFamily::FixedWidth);
    EXPECT_NE(fixed.uv, game.uv);
    EXPECT_LT(fixed.box.width, game.box.width) << "an M half an em wide";
}

TEST_F(CanvasDrawing, MoreCharactersAtOnceThanTheAtlasHoldsAreMadeOnceAndNotFrameAfterFrame) {
    const auto text = MakeRect(root, {0, 0, 200, 100})->AddComponent<Text>();
    text->SetFontSize(200);
    text->SetLineSpacing(0);
    text->SetText(Utf8::Encode(Kanji(1500)));
    const CapturedLog log;
    const auto written = [&] {
        const int64_t before = canvas->WrittenVertexCount();
        RunFrames();
        Graphics::DrawFrame();
        return canvas->WrittenVertexCount() - before;
    };
    EXPECT_GT(written(), 0);
    const auto atlas = GlyphAtlas::Get().GetTexture();
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(written(), 0) << frame;
    }
    EXPECT_EQ(GlyphAtlas::Get().GetTexture(), atlas);
    EXPECT_GT(CountPixels('W'), 5000) << "what fits is drawn";
    EXPECT_TRUE(log.Has("need more than the glyph atlas holds")) << log.Text();
}

TEST_F(CanvasDrawing, ACharacterLeftOutOfAFullAtlasIsDrawnOnceTheTextsThatFilledItGiveBackTheirs) {
    // The game's own 1,500 large kanji, all in view at once, come first and take all the room.
    const auto page = MakeRect(root, {0, 0, 100, 100})->AddComponent<Text>();
    page->SetFontSize(200);
    page->SetLineSpacing(0);
    page->SetText(Utf8::Encode(Kanji(1500)));
    const auto label = MakeRect(root, {100, 0, 100, 100})->AddComponent<Text>();
    label->SetFontSize(200);
    label->SetColor(RED);
    label->SetText("■");
    const CapturedLog log;
    EXPECT_EQ(CountPixels('R'), 0);
    EXPECT_TRUE(log.Has("need more than the glyph atlas holds")) << log.Text();

    page->GetNode()->DestroyNow();
    EXPECT_GT(CountPixels('R'), 1000) << "in the first frame after";
}

TEST_F(CanvasDrawing, AServedTextThatFillsTheAtlasLeavesRoomForTheGamesOwn) {
    // Drawn no larger than the game's own largest text, its characters take two pages at their bound to fill the
    // whole atlas.
    std::vector<Handle<Text>> pages;
    for (int page = 0; page < 2; ++page) {
        const auto text = MakeRect(root, {0, 0, 100, 100})->AddComponent<Text>();
        text->SetServed(true);
        text->SetFontSize(200);
        text->SetLineSpacing(0);
        text->SetText(Utf8::Encode(Kanji(8000, page * 8000)));
        pages.push_back(text);
    }
    const CapturedLog log;
    EXPECT_GT(CountPixels('W'), 5000) << "what fits is drawn";
    EXPECT_TRUE(pages[1]->LacksGlyphs());
    EXPECT_TRUE(log.Has("need more than the glyph atlas holds for served text")) << log.Text();

    // Later, while the pages are shown, as a notice over them: more than the gaps between their glyphs hold.
    const auto label = MakeRect(root, {120, 20, 60, 60})->AddComponent<Text>();
    label->SetFontSize(48);
    label->SetLineSpacing(0);
    label->SetColor(RED);
    label->SetText("■" + Utf8::Encode(Kanji(60, 16000)));
    EXPECT_GT(CountPixels('R'), 1000);
    EXPECT_FALSE(label->LacksGlyphs());
}

TEST_F(CanvasDrawing, ScreensOfManyCharactersShownInTurnTakeBackRoomInPlaceAndWarnOnce) {
    struct Shape {
        const char* what;
        bool served;
        int screens;
        int kanji;
        int size;
        /// Frames that each screen stays.
        int frames;
        int turns;
        /// Read in one text that changes, as notices in a pane, rather than each in a node of its own.
        bool inOneText;
        /// More than the atlas holds at once: what does not fit is left out, and a screen is not drawn whole.
        bool fills;
    };
    const CapturedLog log;
    for (const Shape& shape : {
             Shape{"served screens", true, 3, 1600, 96, 1, 100, false, false},
             Shape{"the game's own screens", false, 2, 1050, 96, 10, 15, false, false},
             Shape{"served notices", true, 3, 1500, 200, 3, 30, true, false},
             Shape{"the game's own notices", false, 3, 1500, 200, 3, 30, true, true},
         }) {
        SCOPED_TRACE(shape.what);
        std::vector<std::string> words;
        std::vector<Handle<Text>> texts;
        for (int screen = 0; screen < shape.screens; ++screen) {
            words.push_back(Utf8::Encode(Kanji(shape.kanji, screen * shape.kanji)));
            if (screen == 0 || !shape.inOneText) {
                const auto text = MakeRect(root, {0, 0, 200, 100})->AddComponent<Text>();
                text->SetServed(shape.served);
                text->SetFontSize(shape.size);
                text->SetLineSpacing(0);
                text->SetText(words.back());
                text->GetNode()->SetActive(false);
                texts.push_back(text);
            }
        }
        const int64_t bytesBefore = GlyphAtlas::Get().TextureBytes();
        const int64_t madeBefore = DrawTally::SoFar().atlasTextures;
        int64_t mostBytes = bytesBefore;
        int whole = 0;
        for (int turn = 0; turn < shape.turns; ++turn) {
            for (int screen = 0; screen < shape.screens; ++screen) {
                for (int other = 0; other < Count(texts); ++other)
                    texts[other]->GetNode()->SetActive(shape.inOneText || other == screen);
                const Handle<Text>& shown = texts[shape.inOneText ? 0 : screen];
                shown->SetText(words[screen]);
                for (int frame = 0; frame < shape.frames; ++frame) {
                    ListedFrame();
                    mostBytes = std::max(mostBytes, GlyphAtlas::Get().TextureBytes());
                }
                whole += !shown->LacksGlyphs();
            }
        }
        EXPECT_LE(DrawTally::SoFar().atlasTextures - madeBefore, 2) << "at most the growth to the largest side";
        EXPECT_LT(mostBytes - bytesBefore, int64_t{64} << 20);
        EXPECT_EQ(whole, shape.fills ? 0 : shape.turns * shape.screens) << "screens drawn whole";
        for (const auto& text : texts)
            text->GetNode()->DestroyNow();
    }
    EXPECT_EQ(std::ranges::count(log.Text(), '\n'), 1) << log.Text();
    EXPECT_TRUE(log.Has("need more than the glyph atlas holds")) << log.Text();
}

TEST_F(CanvasDrawing, ATextWhoseRoomWasTakenBackIsMadeAgainWithItsOwnGlyphsAndWhatIsShownKeepsItsRoom) {
    const std::u32string words = Kanji(40, 9000);
    const auto text = MakeRect(root, {0, 0, 200, 100})->AddComponent<Text>();
    text->SetFontSize(96);
    text->SetLineSpacing(0);
    text->SetText(Utf8::Encode(words));
    DrawnFrame();
    EXPECT_TRUE(DrawsItsOwnGlyphs(*text, words, 96));
    // Shown, it holds its room, however much more a text beside it asks for.
    const auto filler = MakeRect(root, {0, 0, 200, 100})->AddComponent<Text>();
    filler->SetFontSize(96);
    filler->SetLineSpacing(0);
    filler->SetText(Utf8::Encode(Kanji(2000, 10000)));
    {
        const CapturedLog log;
        DrawnFrame();
        EXPECT_TRUE(filler->LacksGlyphs());
    }
    EXPECT_TRUE(DrawsItsOwnGlyphs(*text, words, 96));

    // Hidden, it gives its room back, which the filler takes; shown again, it is made anew, with its own glyphs.
    const std::vector<Rect> held = GlyphRects(*text);
    text->GetNode()->SetActive(false);
    {
        const CapturedLog log;
        DrawnFrame();
    }
    EXPECT_TRUE(std::ranges::any_of(GlyphRects(*filler), [&](const Rect& taken) {
        return std::ranges::any_of(held, [&](const Rect& was) { return taken.Overlaps(was); });
    })) << "the filler took the room given back";
    filler->GetNode()->SetActive(false);
    text->GetNode()->SetActive(true);
    DrawnFrame();
    EXPECT_TRUE(DrawsItsOwnGlyphs(*text, words, 96));
}

TEST_F(CanvasDrawing, ALongTextMakesQuadsNearWhatItsMaskShowsAndMakesThemAgainWhereItIsMoved) {
    const auto window = MakeRect(root, {20, 20, 160, 60});
    window->AddComponent<RectMask>();
    const auto text = MakeRect(window, {0, 0, 160, 60})->AddComponent<Text>();
    text->SetAlignment(Alignment::TopLeft);
    text->SetFontSize(20);
    std::string lines;
    for (int i = 0; i < 900; ++i) {
        lines += "■■■■■■■■\n";
    }
    text->SetText(lines);
    const int ink = CountPixels('W');
    EXPECT_GT(ink, 2000);
    EXPECT_LT(text->GetMesh().vertices.size(), 4u * 9 * 20) << "the lines in the mask and near it";

    // 480 lines of 25 pixels further on, which look the same.
    text->GetNode()->SetOffsets({0, 12000}, {160, 12060});
    EXPECT_EQ(CountPixels('W'), ink);
    EXPECT_LT(text->GetMesh().vertices.size(), 4u * 9 * 20);
}

TEST_F(CanvasDrawing, AFrameLaysOutTextsWithinItsBudgetAndOneThatWaitsDrawsItsLastLayoutMeanwhile) {
    constexpr int COLUMNS = 3;
    std::vector<Handle<Text>> columns;
    for (int i = 0; i < COLUMNS; ++i) {
        const auto text = MakeRect(root, Column(i))->AddComponent<Text>();
        text->SetFontSize(10);
        text->SetAlignment(Alignment::TopLeft);
        text->SetText("■");
        columns.push_back(text);
    }
    // For each column as the player sees it: '.' blank, 'w' the one square at its top, 'W' squares down to its foot.
    const auto drawFrame = [] {
        const auto screen = DrawFrame();
        std::string inked;
        for (int i = 0; i < COLUMNS; ++i) {
            const Rect column = Column(i);
            inked += IsInked(*screen, {column.x, 0, column.width, 20})    ? 'W'
                     : IsInked(*screen, {column.x, 80, column.width, 20}) ? 'w'
                                                                          : '.';
        }
        return inked;
    };
    EXPECT_EQ(drawFrame(), "www");

    // Each a text at its bound, of which a frame lays out two.
    std::string squares;
    for (size_t i = 0; i < TextLayout::MOST_CHARACTERS; ++i)
        squares += "■";
    const DrawWatch counts;
    for (const auto& text : columns)
        text->SetText(squares);
    EXPECT_EQ(drawFrame(), "WWw") << "the third shows what it said before, never nothing";
    EXPECT_EQ(drawFrame(), "WWW");
    EXPECT_EQ(counts.Most().charactersLaidOut, 2 * std::ssize(squares) / 3);

    // A text that waits and is then hidden holds back no other: the second, changed once beside the first that changes
    // every frame, comes within two frames. Which text shows in a column, by the middle of its first square.
    const std::string hollow = "□" + squares.substr(std::size("■") - 1);
    const auto isFilled = [](const Texture& screen, int i) { return screen.GetPixel(Column(i).x + 5, 93).r > 0.5f; };
    for (const auto& text : columns)
        text->SetText(hollow);
    EXPECT_EQ(drawFrame(), "WWW");
    columns[2]->GetNode()->SetActive(false);
    columns[1]->SetText(squares);
    int waited = 0;
    for (int frame = 0; frame < 6; ++frame) {
        const bool filled = frame % 2 == 0;
        columns[0]->SetText(filled ? squares : hollow);
        const auto screen = DrawFrame();
        EXPECT_EQ(isFilled(*screen, 0), filled) << "the first is laid out in every frame";
        waited += !isFilled(*screen, 1);
    }
    EXPECT_LE(waited, 2) << "frames that the second waited";
    columns[2]->GetNode()->SetActive(true);
    // What is read of a text is laid out at once, whatever the frame's budget.
    columns[2]->SetText(squares + "■");
    EXPECT_EQ(columns[2]->GetLayout().Characters().size(), TextLayout::MOST_CHARACTERS);
}

TEST_F(CanvasDrawing, ATextBehindTwoThatChangeEveryFrameIsDrawnWithinTwoFrames) {
    // Columns that reach far below the screen, in which 3,000 kanji fit at 14 points: each layout tries six sizes,
    // 18,000 characters, more than a frame's budget, so that a frame lays out one of them.
    constexpr float TALL = 14000;
    const auto makeColumn = [&](int i) {
        const Rect place = Column(i);
        const auto text = MakeRect(root, {place.x, place.Max().y - TALL, place.width, TALL})->AddComponent<Text>();
        text->SetServed(true);
        text->SetAlignment(Alignment::TopLeft);
        text->SetMinFontSize(10);
        return text;
    };
    const std::u32string kanji = Kanji(3000);
    const std::array versions{Utf8::Encode(kanji), Utf8::Encode(U"乙" + kanji.substr(1))};
    const std::array changing{makeColumn(0), makeColumn(1)};
    std::array<bool, 2> wereDrawn{};
    int frame = 0;
    const DrawWatch counts;
    const auto drawFrame = [&] {
        for (int i = 0; i < 2; ++i)
            changing[i]->SetText(versions[(frame + i) % 2]);
        ++frame;
        const auto screen = DrawFrame();
        for (int i = 0; i < 2; ++i) {
            const bool isInked = IsInked(*screen, Column(i));
            EXPECT_TRUE(isInked || !wereDrawn[i]) << "column " << i << " blank again in frame " << frame;
            wereDrawn[i] |= isInked;
        }
        return screen;
    };
    for (int i = 0; i < 6; ++i)
        drawFrame();
    EXPECT_EQ(wereDrawn, (std::array{true, true}));

    const auto behind = makeColumn(2);
    behind->SetText(Utf8::Encode(kanji));
    int waited = 0;
    while (waited < 10 && !IsInked(*drawFrame(), Column(2)))
        ++waited;
    EXPECT_LE(waited, 2) << "frames that it waited, behind the two";
    EXPECT_LE(counts.Most().charactersLaidOut, 2 * static_cast<int64_t>(TextLayout::MOST_CHARACTERS) + 6 * 3000);
}

TEST_F(CanvasDrawing, TheGamesOwnLabelThatChangesEveryFrameIsNeverHeldBack) {
    // Three served texts of 8,000 kanji, which a frame lays out before the label, and a countdown of the game's own.
    std::vector<Handle<Text>> pages;
    for (int i = 0; i < 3; ++i) {
        const Rect column = Column(i);
        const auto text = MakeRect(root, {column.x, 30, column.width, 70})->AddComponent<Text>();
        text->SetServed(true);
        text->SetFontSize(10);
        text->SetAlignment(Alignment::TopLeft);
        text->SetTruncate(true);
        pages.push_back(text);
    }
    constexpr Rect LABEL{5, 0, 190, 30};
    const auto label = MakeRect(root, LABEL)->AddComponent<Text>();
    label->SetFontSize(20);
    label->SetAlignment(Alignment::Left);
    const std::array countdown{"残り時間 10:00", "残り時間 9:59"};
    // Where each of its texts ends, as the player sees it.
    std::array<int, 2> ends{};
    for (int i = 0; i < 2; ++i) {
        label->SetText(countdown[i]);
        ends[i] = RightmostInk(*DrawFrame(), LABEL);
    }
    ASSERT_GT(ends[0], ends[1] + 4);

    const std::u32string kanji = Kanji(8000);
    const std::array versions{Utf8::Encode(kanji), Utf8::Encode(U"乙" + kanji.substr(1))};
    std::vector<bool> wereDrawn(pages.size());
    for (int frame = 0; frame < 12; ++frame) {
        for (int i = 0; i < 3; ++i)
            pages[i]->SetText(versions[(frame + i) % 2]);
        label->SetText(countdown[frame % 2]);
        const auto screen = DrawFrame();
        EXPECT_EQ(RightmostInk(*screen, LABEL), ends[frame % 2]) << "frame " << frame;
        for (int i = 0; i < 3; ++i) {
            const bool isInked = IsInked(*screen, {Column(i).x, 30, Column(i).width, 70});
            EXPECT_TRUE(isInked || !wereDrawn[i]) << "page " << i << " blank again in frame " << frame;
            wereDrawn[i] = wereDrawn[i] || isInked;
        }
    }
}

TEST_F(CanvasDrawing, FortyCellsOfLongTextsThatShrinkToFitAreAllDrawnWithinEightFrames) {
    // 2,700 kanji overflow a cell even at the smallest size, which they are laid out at once, at it.
    constexpr int CELLS = 40, ACROSS = 8;
    const auto cellAt = [](int i) { return Rect{25.0f * (i % ACROSS), 20.0f * (i / ACROSS), 25, 20}; };
    const std::string kanji = Utf8::Encode(Kanji(2700));
    for (int i = 0; i < CELLS; ++i) {
        const auto text = MakeRect(root, cellAt(i))->AddComponent<Text>();
        text->SetServed(true);
        text->SetAlignment(Alignment::TopLeft);
        text->SetMinFontSize(10);
        text->SetTruncate(true);
        text->SetText(kanji);
    }
    const DrawWatch counts;
    std::vector<bool> drawn(CELLS);
    int frames = 0;
    while (frames < 20 && std::ranges::count(drawn, true) < CELLS) {
        const auto screen = DrawFrame();
        ++frames;
        for (int i = 0; i < CELLS; ++i) {
            const bool isInked = IsInked(*screen, cellAt(i));
            EXPECT_TRUE(isInked || !drawn[i]) << "cell " << i << " blank again in frame " << frames;
            drawn[i] = drawn[i] || isInked;
        }
    }
    EXPECT_EQ(std::ranges::count(drawn, true), CELLS);
    EXPECT_LE(frames, 8);
    EXPECT_LT(counts.Most().charactersLaidOut, 2 * static_cast<int64_t>(TextLayout::MOST_CHARACTERS) + 2700);
}

TEST_F(CanvasDrawing, ATextInAPanelThatATweenScalesInIsNeverBlankOnceDrawn) {
    // Two served texts at their bound that change every frame take the frame's budget, as a page does.
    std::string squares;
    for (size_t i = 0; i < TextLayout::MOST_CHARACTERS; ++i)
        squares += "■";
    const std::array versions{squares, "□" + squares.substr(std::size("■") - 1)};
    std::vector<Handle<Text>> pages;
    for (int i : {0, 2}) {
        const auto text = MakeRect(root, Column(i))->AddComponent<Text>();
        text->SetServed(true);
        text->SetFontSize(10);
        text->SetAlignment(Alignment::TopLeft);
        pages.push_back(text);
    }
    // Between them a panel grows and scales in, with a served comment across it: its rectangle changes every frame.
    constexpr int TWEEN_FRAMES = 20;
    const auto panel = MakeRect(root, {70, 10, 60, 80}, "Panel");
    panel->SetLocalScale({0.5f, 0.5f, 1});
    Tween::ScaleTo(panel, Vector3::One(), {.time = TWEEN_FRAMES * FRAME_SECONDS});
    Tween::ValueTo(
        panel, 0.5f, 1, Unowned([&](float share) {
            panel->SetOffsets(Vector2{100 - 30 * share, 50 - 40 * share}, Vector2{100 + 30 * share, 50 + 40 * share});
        }),
        {.time = TWEEN_FRAMES * FRAME_SECONDS});
    const auto comment = Node::Create("Comment", panel)->AddComponent<Text>();
    comment->GetNode()->SetAnchors({0, 0}, {1, 1});
    comment->GetNode()->SetOffsets({}, {});
    comment->SetServed(true);
    comment->SetAlignment(Alignment::TopLeft);
    comment->SetMinFontSize(10);
    comment->SetTruncate(true);
    comment->SetText(Utf8::Encode(Kanji(300)));

    // Its middle stays inside the panel however small.
    constexpr Rect MIDDLE{95, 45, 10, 10};
    int firstDrawn = -1;
    for (int frame = 0; frame < TWEEN_FRAMES + 5; ++frame) {
        for (size_t i = 0; i < pages.size(); ++i)
            pages[i]->SetText(versions[(frame + i) % 2]);
        const bool isInked = IsInked(*DrawFrame(), MIDDLE);
        if (firstDrawn < 0 && isInked)
            firstDrawn = frame;
        EXPECT_TRUE(isInked || firstDrawn < 0) << "blank again in frame " << frame;
    }
    EXPECT_EQ(firstDrawn, 1) << "it waits a frame behind the two";
}

/// Runs a frame and draws it, and gives the quads of each text's mesh as that frame drew it.
std::vector<int64_t> QuadsDrawn(const std::vector<Handle<Text>>& texts) {
    std::vector<int64_t> quads;
    World::RunFrame(FRAME_SECONDS, [&] {
        Graphics::DrawFrame();
        // Read within the frame, so that a text that waits is not laid out and drawn whole for the reading.
        for (const Handle<Text>& text : texts)
            quads.push_back(std::ssize(text->GetMesh().vertices) / 4);
    });
    return quads;
}

TEST_F(CanvasDrawing, AFrameDrawsTheGlyphsOfItsTextsWithinItsBudgetInTheOrderThatTheyAskedAndTheGamesOwnAtOnce) {
    // Two served texts of 400 new kanji each, the second drawn before the first but asked for a frame later, and a
    // label of the game's own with 20 new kanji: all on screen whole.
    constexpr int KANJI = 400, LABEL = 20;
    const auto makeText = [&](const Rect& place, bool served, const std::u32string& words) {
        const auto text = MakeRect(root, place)->AddComponent<Text>();
        text->SetServed(served);
        text->SetFontSize(4);
        text->SetLineSpacing(1.2f);
        text->SetAlignment(Alignment::TopLeft);
        text->SetText(Utf8::Encode(words));
        return text;
    };
    const DrawWatch counts;
    const auto later = makeText({0, 45, 200, 45}, true, {});
    const std::vector texts{makeText({0, 0, 200, 45}, true, Kanji(KANJI, 12000)),
                            makeText({0, 90, 200, 10}, false, Kanji(LABEL, 12500))};
    std::vector<std::vector<int64_t>> frames{QuadsDrawn(texts)};
    later->SetText(Utf8::Encode(Kanji(KANJI, 13000)));
    const std::vector all{texts[0], texts[1], later};
    for (int frame = 1; frame < 5; ++frame)
        frames.push_back(QuadsDrawn(all));
    // Each is drawn whole or not at all: the first within two frames, the second after it, the label at once.
    EXPECT_EQ(frames,
              (std::vector<std::vector<int64_t>>{
                  {0, LABEL}, {KANJI, LABEL, 0}, {KANJI, LABEL, 0}, {KANJI, LABEL, KANJI}, {KANJI, LABEL, KANJI}}));
    EXPECT_LE(counts.Most().glyphsDrawn, GlyphAtlas::FRAME_GLYPHS + LABEL);
    EXPECT_EQ(counts.Total().glyphsDrawn, 2 * KANJI + LABEL);
}

TEST_F(CanvasDrawing, ATextThatWaitsForItsGlyphsFollowsItsColourAsItsPanelFades) {
    // A served comment drawn whole, a word of it marked red, and a shadow behind it.
    const auto text = MakeRect(root, {0, 0, 200, 45})->AddComponent<Text>();
    text->SetServed(true);
    text->SetFontSize(4);
    text->SetAlignment(Alignment::TopLeft);
    text->SetText(Utf8::Encode(Kanji(10, 15000)) + "<color=red>■</color>");
    text->GetNode()->AddComponent<Shadow>()->SetColor({0, 0, 0, 0.5f});
    ASSERT_EQ(QuadsDrawn({text}), std::vector<int64_t>{22});
    // Its new words take more than a frame's glyphs, and meanwhile it fades and turns grey.
    text->SetText(Utf8::Encode(Kanji(2 * GlyphAtlas::FRAME_GLYPHS, 16000)));
    const Color grey{0.5f, 0.5f, 0.5f, 0.5f};
    text->SetColor(grey);
    std::vector<Color> colors;
    World::RunFrame(FRAME_SECONDS, [&] {
        Graphics::DrawFrame();
        const UIMesh& mesh = text->GetMesh();
        EXPECT_EQ(std::ssize(mesh.vertices), 4 * 22) << "it draws what it had";
        for (const UIVertex& vertex : mesh.vertices) {
            if (std::ranges::find(colors, vertex.color) == colors.end())
                colors.push_back(vertex.color);
        }
    });
    std::ranges::sort(colors, {}, [](const Color& color) { return std::tuple(color.r, color.g, color.b, color.a); });
    EXPECT_EQ(colors, (std::vector<Color>{{0, 0, 0, 0.25f}, grey, {1, 0, 0, 0.5f}}))
        << "the shadow, the words and the marked one";
}

TEST_F(CanvasDrawing, AServedTextResizedBesideAPageThatHoldsEveryPlotIsNeverDrawnInPartAndTakesTheRoomItGivesBack) {
    const std::u32string words = Kanji(12, 14000);
    const auto comment = MakeRect(root, {0, 0, 200, 50})->AddComponent<Text>();
    comment->SetServed(true);
    comment->SetFontSize(30);
    comment->SetText(Utf8::Encode(words));
    EXPECT_EQ(QuadsDrawn({comment}), std::vector<int64_t>{12});
    const float height = comment->GetMesh().GetBounds().height;
    // A page at its bound, every character in view, takes every plot of the atlas that served text may have.
    const auto page = MakeRect(root, {0, 50, 100, 50})->AddComponent<Text>();
    page->SetServed(true);
    page->SetFontSize(200);
    page->SetLineSpacing(0);
    page->SetText(LongestKanji());
    const CapturedLog log;
    for (int frame = 0; frame < 60 && !page->LacksGlyphs(); ++frame)
        QuadsDrawn({page});
    ASSERT_TRUE(page->LacksGlyphs());

    // As a panel scales in, the comment grows a unit a frame: each size needs glyphs that the page, which holds the
    // most room, gives back room for.
    for (int size = 31; size <= 39; ++size) {
        comment->SetFontSize(size);
        EXPECT_EQ(QuadsDrawn({comment, page}).front(), 12) << "at " << size;
        EXPECT_FALSE(comment->LacksGlyphs()) << "at " << size;
    }
    for (int frame = 0; frame < 3; ++frame)
        QuadsDrawn({comment, page});
    EXPECT_FALSE(comment->LacksGlyphs());
    EXPECT_GT(comment->GetMesh().GetBounds().height, height * 1.2f) << "drawn at its new size beside the page";
}

// A text drawn whole whose box changed goes on drawing the mesh that it has while the atlas finds no room for its new
// one. Where the room is held by a page faded out with its panel, which is not drawn and so never gives any back, it
// drew its old mesh, outside its new box, for as long as the panel stayed: its words did not change, and only a change
// of words started the clock that ends a wait. It shows its new layout, with what fits, within the frames that a
// changed text waits, whether its box changed once or goes on changing in every frame, as a panel's tween narrows it.
TEST_F(CanvasDrawing, ATextWhoseBoxChangedBesideAHiddenPageThatHoldsEveryPlotShowsItsNewLayoutWithinTheStaleFrames) {
    struct Change {
        const char* what;
        /// Its box's width in each frame from the change on; at 40 units its words are 160 wide, and it shrinks to fit
        /// a narrower box.
        float from;
        float step;
    };
    const std::array changes{Change{"a new box", 150, 0}, Change{"a box that narrows a unit a frame", 159, -1}};
    std::vector<Handle<Text>> comments;
    for (size_t i = 0; i < changes.size(); ++i) {
        comments.push_back(MakeRect(root, {0, 50.0f * static_cast<float>(i), 180, 50})->AddComponent<Text>());
        comments.back()->SetServed(true);
        comments.back()->SetFontSize(40);
        comments.back()->SetMinFontSize(4);
        comments.back()->SetWrap(false);
        comments.back()->SetAlignment(Alignment::TopLeft);
        comments.back()->SetText(Utf8::Encode(Kanji(4, 14500 + 4 * static_cast<int>(i))));
    }
    EXPECT_EQ(QuadsDrawn(comments), (std::vector<int64_t>{4, 4}));
    const auto panel = MakeRect(root, {0, 50, 100, 50});
    const auto group = panel->AddComponent<CanvasGroup>();
    const auto page = MakeRect(panel, {0, 0, 100, 50})->AddComponent<Text>();
    page->SetServed(true);
    page->SetFontSize(200);
    page->SetLineSpacing(0);
    page->SetText(LongestKanji());
    const CapturedLog log;
    for (int frame = 0; frame < 60 && !page->LacksGlyphs(); ++frame)
        QuadsDrawn({page});
    ASSERT_TRUE(page->LacksGlyphs());
    group->SetAlpha(0);

    for (size_t i = 0; i < changes.size(); ++i) {
        const Change& change = changes[i];
        SCOPED_TRACE(change.what);
        const Handle<Text>& comment = comments[i];
        // The frames of the change, from the first, in which the mesh that it drew passed its box.
        std::vector<int> outside;
        for (int frame = 1; frame <= 10; ++frame) {
            const float box = change.from + change.step * static_cast<float>(frame - 1);
            const float top = 50.0f * static_cast<float>(i);
            comment->GetNode()->SetOffsets({0, top}, {box, top + 50});
            float drawn = 0;
            World::RunFrame(FRAME_SECONDS, [&] {
                Graphics::DrawFrame();
                drawn = comment->GetMesh().GetBounds().width;
            });
            if (drawn > box)
                outside.push_back(frame);
        }
        EXPECT_TRUE(
            std::ranges::all_of(outside, [](int frame) { return frame <= static_cast<int>(Text::STALE_FRAMES); }))
            << "frames that drew its old mesh: " << testing::PrintToString(outside);
        // Its new glyphs, nearly as large as the page's, found no room at first.
        EXPECT_FALSE(outside.empty()) << "drawn at once";
    }
}

TEST_F(CanvasDrawing, TextsThatWaitedAreLaidOutFirstAndAWaitingTextMakesNoMesh) {
    // 100 served texts of 400 squares that change every frame, a frame's budget for 41 of them, and a still one after
    // them in the drawing.
    constexpr int CHANGING = 100, SQUARES = 400;
    std::string squares;
    for (int i = 0; i < SQUARES; ++i)
        squares += "■";
    const std::array versions{squares, "□" + squares.substr(std::size("■") - 1)};
    std::vector<Handle<Text>> texts;
    for (int i = 0; i <= CHANGING; ++i) {
        const auto text = MakeRect(root, {20.0f * (i % 10), 9.0f * (i / 10), 20, 9})->AddComponent<Text>();
        text->SetServed(true);
        text->SetFontSize(7);
        text->SetAlignment(Alignment::TopLeft);
        text->SetTruncate(true);
        text->SetText(squares);
        texts.push_back(text);
    }
    std::vector<int> firstDrawn(texts.size(), -1);
    const DrawWatch counts;
    for (int frame = 1; frame <= 8; ++frame) {
        for (int i = 0; i < CHANGING; ++i)
            texts[i]->SetText(versions[(frame + i) % 2]);
        const std::vector<int64_t> quads = QuadsDrawn(texts);
        for (size_t i = 0; i < texts.size(); ++i) {
            if (firstDrawn[i] < 0 && quads[i] > 0)
                firstDrawn[i] = frame;
        }
    }
    // 40,400 characters in all: the work ahead of the last is two and a half frames' budget.
    EXPECT_LE(*std::ranges::max_element(firstDrawn | std::views::take(CHANGING)), 3) << "the last of those that change";
    EXPECT_LE(firstDrawn.back(), 3) << "the still one";
    EXPECT_GT(*std::ranges::min_element(firstDrawn), 0);
    // Only those laid out make a mesh: 41 of them a frame at most, where all 100 made one again.
    EXPECT_LE(counts.Most().textMeshes, 2 * static_cast<int64_t>(TextLayout::MOST_CHARACTERS) / SQUARES + 1);
}

TEST_F(CanvasDrawing, ATextThatWaitsAndIsDestroyedByTheFramesUpdatesHoldsBackNoOther) {
    std::string squares;
    for (size_t i = 0; i < TextLayout::MOST_CHARACTERS; ++i)
        squares += "■";
    std::vector<Handle<Text>> columns;
    for (int i = 0; i < 3; ++i) {
        const auto text = MakeRect(root, Column(i))->AddComponent<Text>();
        text->SetServed(true);
        text->SetFontSize(10);
        text->SetAlignment(Alignment::TopLeft);
        text->SetText(squares);
        columns.push_back(text);
    }
    EXPECT_EQ(QuadsDrawn(columns).back(), 0) << "the third waits";
    // An animation of the next frame destroys it before the frame draws.
    const auto clock = MakeRect(root, {0, 0, 1, 1});
    Tween::ValueTo(clock, 0, 1, Unowned([&](float) {
                       if (columns[2])
                           columns[2]->GetNode()->DestroyNow();
                   }),
                   {.time = FRAME_SECONDS});
    columns[0]->SetText("□" + squares.substr(std::size("■") - 1));
    EXPECT_GT(QuadsDrawn({columns[0]}).front(), 0);
}

TEST_F(CanvasDrawing, AServedTextMadeAgainByEachFramesUpdatesIsDrawnWithinAFewFrames) {
    // A list that a screen builds again in every frame, its one served line of more new kanji than a frame draws.
    const std::string words = Utf8::Encode(Kanji(2 * GlyphAtlas::FRAME_GLYPHS + 100, 17000));
    Handle<Text> line;
    const auto build = [&] {
        if (line)
            line->GetNode()->DestroyNow();
        line = MakeRect(root, {0, 0, 200, 100})->AddComponent<Text>();
        line->SetServed(true);
        line->SetFontSize(4);
        line->SetAlignment(Alignment::TopLeft);
        line->SetText(words);
    };
    build();
    const auto clock = MakeRect(root, {0, 0, 1, 1});
    Tween::ValueTo(clock, 0, 1, Unowned([&](float) { build(); }), {.time = 20 * FRAME_SECONDS});
    int firstDrawn = -1;
    for (int frame = 0; frame < 8 && firstDrawn < 0; ++frame) {
        World::RunFrame(FRAME_SECONDS, [&] {
            Graphics::DrawFrame();
            if (!line->GetMesh().vertices.empty())
                firstDrawn = frame;
        });
    }
    EXPECT_GE(firstDrawn, 0) << "the glyphs that each made ready for the next are never drawn";
}

TEST_F(CanvasDrawing, TextIsAsSharpInAScaledCanvasAndBetweenPixels) {
    const auto text = MakeRect(root, {0, 0, 200, 100})->AddComponent<Text>();
    text->SetText("田園");
    text->SetFontSize(30);
    const int sharp = CountPixels('W');

    root->AddComponent<CanvasScaler>()->SetReferenceResolution({200 / 1.5f, 100 / 1.5f});
    text->GetNode()->SetOffsets({0.3f, 0.3f}, {120, 60});
    text->SetFontSize(20);
    EXPECT_EQ(CountPixels('W'), sharp);
}

TEST_F(CanvasDrawing, TextMakesQuadsForItsShownCharactersAndGivesAReshapingEffectOneForEvery) {
    struct Case {
        const char* text;
        bool isTruncated;
        bool isReshaped;
        size_t quads;
    };
    // A line is 30 pixels high at 24, so that the box of 40 holds one: the second line and the rest are truncated
    // away.
    for (const auto& [source, isTruncated, isReshaped, quads] : std::initializer_list<Case>{
             {"あ \n<b>い", false, true, 7},
             {"あ \n<b>い", false, false, 3},
             {"あい\u200b\u200bう", false, false, 3},
             {"あいう\nえおか\nきくけ", true, false, 3},
             {"あいう\nえおか\nきくけ", true, true, 11},
         }) {
        SCOPED_TRACE(source);
        const auto text = MakeRect(root, {0, 0, 200, 40})->AddComponent<Text>();
        if (isReshaped)
            text->GetNode()->AddComponent<Reshaping>();
        text->SetTruncate(isTruncated);
        text->SetText(source);
        const auto stream = text->GetMesh().Stream();
        EXPECT_EQ(stream.size(), quads * 6);
        EXPECT_EQ(text->GetMesh().vertices.size(), quads * 4);
        const Vector2 diagonal = stream[3].position - stream[0].position;
        EXPECT_TRUE(diagonal.x > 10 && diagonal.y < -10) << "the first character has ink";
        text->GetNode()->Destroy();
        World::RunFrame(FRAME_SECONDS);
    }
}

TEST_F(CanvasDrawing, OneChangeRewritesFewOfManyElements) {
    std::vector<Handle<Image>> boxes;
    for (int i = 0; i < 2000; ++i) {
        boxes.push_back(MakeBox(root, {i % 100 * 2.0f, i / 100 * 2.0f, 2, 2}));
    }
    const auto written = [&] {
        const int64_t before = canvas->WrittenVertexCount();
        RunFrames();
        Graphics::DrawFrame();
        return canvas->WrittenVertexCount() - before;
    };
    EXPECT_GE(written(), 8000);
    Node::Create("Elsewhere");
    EXPECT_EQ(written(), 0);
    boxes[700]->SetColor(RED);
    EXPECT_LE(written(), 1024);
    boxes[700]->GetNode()->SetActive(false);
    EXPECT_LE(written(), 1024);
}

TEST_F(CanvasDrawing, InTheWorldItIsDrawnAndTouchedThroughTheCamera) {
    const auto camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->SetMain(true);
    camera->SetOrthographic(true);
    camera->GetNode()->SetPosition({0, 0, -10});
    canvas->SetMode(CanvasMode::World);
    root->SetPosition({});
    root->SetLocalScale(Vector3::One() / 10);
    const auto box = MakeBox(root, {0, 0, 40, 100}, RED);
    EXPECT_EQ(Row(), "RRKKKKKKKK");

    camera->GetNode()->SetPosition({-4, 0, -10});
    EXPECT_EQ(Row(), "KKRRKKKKKK");
    EXPECT_EQ(GraphicRaycaster::RaycastAll({60, 50}).at(0).graphic, box);
    camera->SetCullingMask(LayerMask{0});
    EXPECT_EQ(Row(), "KKKKKKKKKK");
}

} // namespace
