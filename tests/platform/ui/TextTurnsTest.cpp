#include <ranges>

#include "platform/render/DrawTally.h"
#include "platform/render/Graphics.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/Text.h"
#include "support/DrawWatch.h"
#include "support/Interface.h"
#include "support/OwnProcess.h"
#include "support/RealThreads.h"
#include "support/TextBoxes.h"
#include "support/WorldTest.h"

// How texts that wait for their layout or their glyphs take their turns, on a screen of the design size. In a file of
// its own, so that what the one glyph atlas of the process holds is what these texts put there.

namespace {

/// Each of its own, from the first or `skipped` after it.
std::u32string Kanji(int count, int skipped = 0) {
    std::u32string kanji;
    for (char32_t code = U'一' + skipped; std::ssize(kanji) < count; ++code)
        kanji += code;
    return kanji;
}

class TextTurns : public testing::Test {
protected:
    TextTurns() {
        Screen::SetSize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
        root = MakeCanvas()->GetNode();
    }

    Handle<Text> MakeText(const Rect& place, bool served, const std::u32string& words, int size = 10) {
        const auto text = MakeRect(root, place)->AddComponent<Text>();
        text->SetServed(served);
        text->SetFontSize(size);
        text->SetAlignment(Alignment::TopLeft);
        text->SetText(Utf8::Encode(words));
        return text;
    }

    /// Runs a frame and draws it, and gives the quads of each text's mesh as that frame drew it.
    static std::vector<int64_t> QuadsDrawn(const std::vector<Handle<Text>>& texts) {
        std::vector<int64_t> quads;
        World::RunFrame(FRAME_SECONDS, [&] {
            Graphics::DrawFrame();
            // Read within the frame, so that a text that waits is not laid out and drawn whole for the reading.
            for (const Handle<Text>& text : texts)
                quads.push_back(std::ssize(text->GetMesh().vertices) / 4);
        });
        return quads;
    }

    /// The quads of the text's mesh that draw ink: those of the glyphs that it found in the atlas.
    static int64_t Inked(Text& text) {
        const auto& vertices = text.GetMesh().vertices;
        int64_t inked = 0;
        for (size_t quad = 0; quad < vertices.size() / 4; ++quad) {
            const auto corners = std::span(vertices).subspan(4 * quad, 4);
            inked += std::ranges::any_of(corners, [&](const UIVertex& corner) { return corner.uv != corners[0].uv; });
        }
        return inked;
    }

    Handle<Node> root;
};

} // namespace

TEST_F(TextTurns, AChangedTextGoesToTheBackAndASmallLackNeverWaitsBehindALargeOne) {
    // A served text that changes every frame to 600 new glyphs, and behind it a still served text of 50 kanji and a
    // game's own text of 700.
    const auto changing = MakeText({0, 400, 600, 300}, true, Kanji(600, 20000));
    QuadsDrawn({changing});
    const std::vector texts{MakeText({0, 100, 600, 50}, true, Kanji(50, 1000)),
                            MakeText({0, 150, 600, 250}, false, Kanji(700, 2000))};
    std::vector<int> firstDrawn(texts.size(), -1);
    const DrawWatch counts;
    for (int frame = 1; frame <= 12; ++frame) {
        changing->SetText(Utf8::Encode(Kanji(600, 20000 + 600 * frame)));
        const std::vector<int64_t> quads = QuadsDrawn(texts);
        for (size_t i = 0; i < texts.size(); ++i) {
            if (firstDrawn[i] < 0 && quads[i] > 0)
                firstDrawn[i] = frame;
        }
    }
    EXPECT_EQ(firstDrawn[0], 2) << "the small one, a frame after it asked";
    EXPECT_GT(firstDrawn[1], 0);
    EXPECT_LE(firstDrawn[1], 5) << "the large one, once the changed one went behind it";
    EXPECT_LE(counts.Most().glyphsDrawn, GlyphAtlas::FRAME_GLYPHS);

    // A price changed as a heavy served screen drawn before it is first shown shows its new price within a few frames.
    const auto screen = MakeText({0, 0, 1334, 750}, true, Kanji(8000, 30000), 8);
    screen->GetNode()->SetActive(false);
    const auto price = MakeText({700, 100, 300, 30}, true, U"価格：１，２００円", 20);
    int first = 0;
    while (first < 5 && QuadsDrawn({price}).front() != 9)
        ++first;
    ASSERT_LT(first, 5) << "drawn whole before it changes";
    screen->GetNode()->SetActive(true);
    price->SetText("価格：９８０円");
    int stale = 0;
    while (stale < 40 && QuadsDrawn({price}).front() != 7)
        ++stale;
    EXPECT_LT(stale, static_cast<int>(Text::STALE_FRAMES)) << "frames that it showed its old price";
    EXPECT_EQ(QuadsDrawn({screen}).front(), 0) << "beside a screen that waits for its glyphs";
}

TEST_F(TextTurns, TextsThatChangeEveryFrameAreDrawnInEveryFrameOnceDrawn) {
    struct Shape {
        const char* what;
        bool served;
        int texts;
        int kanji;
        /// Shrinks to fit its box of 100 x 300 from 24 to 10, or wraps in a box as tall as it needs.
        bool shrinks;
        /// Beside a still text of 3,000 kanji and a label.
        bool besideStill;
        /// The frames by which each is first drawn: the work ahead of the last at the budgets, and a few.
        int drawnBy;
    };
    int skip = 0;
    for (const Shape& shape : {
             Shape{"one of the game's own that shrinks", false, 1, 3000, true, true, 12},
             Shape{"two of the game's own that shrink", false, 2, 3000, true, true, 12},
             Shape{"three of the game's own that shrink", false, 3, 3000, true, true, 12},
             Shape{"three of the game's own that wrap", false, 3, 8000, false, true, 7},
             Shape{"a hundred served that shrink", true, 100, 400, true, false, 5},
         }) {
        SCOPED_TRACE(shape.what);
        // Each version differs from the other by a glyph.
        const std::u32string kanji = Kanji(shape.kanji, skip);
        const std::array versions{kanji, Kanji(1, skip + shape.kanji) + kanji.substr(1)};
        skip += shape.kanji + 1;
        std::vector<Handle<Text>> texts;
        for (int i = 0; i < shape.texts; ++i) {
            const Rect box = shape.texts > 10 ? Rect{100.0f * (i % 13), 60.0f * (i / 13), 100, 60}
                             : shape.shrinks  ? Rect{110.0f * i, 400, 100, 300}
                                              : Rect{210.0f * i, -3000, 200, 3700};
            texts.push_back(MakeText(box, shape.served, versions[0], 24));
            if (shape.shrinks)
                texts.back()->SetMinFontSize(10);
        }
        std::vector all = texts;
        if (shape.besideStill) {
            all.push_back(MakeText({700, 400, 100, 300}, false, Kanji(3000, skip), 24));
            all.back()->SetMinFontSize(10);
            skip += 3000;
            all.push_back(MakeText({900, 400, 200, 30}, false, U"残り時間", 20));
        }
        std::vector<int> firstDrawn(all.size(), -1);
        for (int frame = 1; frame <= 120; ++frame) {
            for (int i = 0; i < shape.texts; ++i)
                texts[i]->SetText(Utf8::Encode(versions[(frame + i) % 2]));
            const std::vector<int64_t> quads = QuadsDrawn(all);
            for (size_t i = 0; i < all.size(); ++i) {
                if (firstDrawn[i] < 0 && quads[i] > 0)
                    firstDrawn[i] = frame;
                EXPECT_TRUE(quads[i] > 0 || firstDrawn[i] < 0) << "text " << i << " blank again in frame " << frame;
            }
        }
        EXPECT_GT(*std::ranges::min_element(firstDrawn), 0);
        EXPECT_LE(*std::ranges::max_element(firstDrawn), shape.drawnBy);
        if (shape.besideStill)
            EXPECT_EQ(firstDrawn.back(), 1) << "the label";
        for (const auto& text : all)
            text->GetNode()->DestroyNow();
    }
}

TEST_F(TextTurns, NoTextStarvesBehindTextsThatChangeEveryFrame) {
    struct Shape {
        const char* what;
        int changing;
        int kanji;
        /// Beside them, a still served text of 8,192 new kanji.
        bool besidePage;
        int drawnBy;
    };
    int skip = 0;
    for (const Shape& shape : {
             // The page's glyphs take 32 frames at the budget.
             Shape{"a page among 200 short texts", 200, 4, true, 36},
             // Their layouts take 13 frames at the budget, and their glyphs 8.
             Shape{"100 texts of 2,000 kanji", 100, 2000, false, 14},
         }) {
        SCOPED_TRACE(shape.what);
        const std::u32string kanji = Kanji(shape.kanji, skip);
        const std::array versions{kanji, Kanji(1, skip + shape.kanji) + kanji.substr(1)};
        skip += shape.kanji + 1;
        std::vector<Handle<Text>> texts;
        for (int i = 0; i < shape.changing; ++i) {
            texts.push_back(MakeText({60.0f * (i % 20), 20.0f * (i / 20), 60, 20}, true, versions[0], 8));
            texts.back()->SetTruncate(true);
        }
        std::vector all = texts;
        if (shape.besidePage) {
            all.push_back(MakeText({0, 200, 1334, 550}, true, {}, 8));
            all.back()->SetText(LongestKanji(skip));
            skip += static_cast<int>(TextLayout::MOST_CHARACTERS);
        }
        std::vector<int> firstDrawn(all.size(), -1);
        const DrawWatch counts;
        for (int frame = 1; frame <= 60; ++frame) {
            for (int i = 0; i < shape.changing; ++i)
                texts[i]->SetText(Utf8::Encode(versions[(frame + i) % 2]));
            const std::vector<int64_t> quads = QuadsDrawn(all);
            for (size_t i = 0; i < all.size(); ++i) {
                if (firstDrawn[i] < 0 && quads[i] > 0)
                    firstDrawn[i] = frame;
            }
        }
        EXPECT_GT(*std::ranges::min_element(firstDrawn), 0);
        EXPECT_LE(*std::ranges::max_element(firstDrawn), shape.drawnBy);
        EXPECT_LE(counts.Most().glyphsDrawn, GlyphAtlas::FRAME_GLYPHS);
        for (const auto& text : all)
            text->GetNode()->DestroyNow();
    }
}

TEST_F(TextTurns, WhereRoomIsShortTheTextThatHoldsTheMostGivesSomeBackAndAChangedCountIsNeverStale) {
    const auto count = MakeText({1000, 650, 334, 100}, true, U"残り３回", 30);
    ASSERT_EQ(QuadsDrawn({count}), std::vector<int64_t>{4});
    // A page at its bound, every character in view, takes every plot of the atlas that served text may have.
    const auto page = MakeText({0, 0, 1000, 700}, true, {}, 200);
    page->SetLineSpacing(0);
    page->SetText(LongestKanji(40000));
    const CapturedLog log;
    for (int frame = 0; frame < 80 && !page->LacksGlyphs(); ++frame)
        QuadsDrawn({page});
    ASSERT_TRUE(page->LacksGlyphs());
    // What room its rows leave, glyphs of every smaller size take, as the texts around it would.
    std::vector<GlyphLease> gaps;
    for (float size = 4; size <= 40; size += 2) {
        GlyphLease& gap = gaps.emplace_back(true);
        for (char32_t code = U'一'; !gap.LacksGlyphs(); ++code)
            GlyphAtlas::Get().Find(code, false, size, 0, gap);
    }
    QuadsDrawn({page});
    const int64_t pageGlyphs = Inked(*page);

    for (const auto& [from, to] : {std::pair{"残り３回", "残り１０回"}, {"残り１０回", "残り９回"}}) {
        SCOPED_TRACE(to);
        count->SetText(to);
        const int64_t quads = std::ssize(Utf8::Decode(to));
        int stale = 0;
        while (stale < 60 && QuadsDrawn({count, page}).front() != quads)
            ++stale;
        EXPECT_LT(stale, static_cast<int>(Text::STALE_FRAMES)) << "frames that it showed " << from;
        EXPECT_FALSE(count->LacksGlyphs()) << "drawn whole";
    }
    QuadsDrawn({page});
    EXPECT_LT(Inked(*page), pageGlyphs) << "the page gave room back";
    EXPECT_GT(Inked(*page), pageGlyphs * 3 / 4);

    // Where what holds the room is no text that could give it back, the count shows its new text in part once its
    // old one is as old as a text may show.
    page->GetNode()->DestroyNow();
    GlyphLease held(true);
    for (char32_t code = U'一' + 50000; !held.LacksGlyphs(); ++code)
        GlyphAtlas::Get().Find(code, false, 40, 0, held);
    for (float size = 4; size <= 40; size += 2) {
        GlyphLease& gap = gaps.emplace_back(true);
        for (char32_t code = U'一' + 60000; !gap.LacksGlyphs(); ++code)
            GlyphAtlas::Get().Find(code, false, size, 0, gap);
    }
    count->SetText("残り８回");
    std::vector<int64_t> inked;
    for (uint64_t frame = 0; frame <= Text::STALE_FRAMES; ++frame) {
        QuadsDrawn({count});
        inked.push_back(Inked(*count));
    }
    // Changed between frames, as of the last one: STALE_FRAMES with it, of which two were drawn with its old text.
    EXPECT_EQ(inked, (std::vector<int64_t>{4, 4, 3, 3})) << "its old text, then its new one less the glyph left out";
    EXPECT_TRUE(count->LacksGlyphs());
}

TEST_F(TextTurns, LinesTypedOutBesideAPageThatWaitsForItsGlyphsAreNeverStaleAndThePageIsDrawn) {
    // Served lines typed out a new kanji a frame each, beside a served page of 8,192 new kanji drawn after them.
    struct Shape {
        int lines;
        /// Whether the half of the budget that small lacks take is enough for all of them in every frame.
        bool fewEnough;
        /// The 32 frames of the page's glyphs, and what the lines take of them.
        int pageDrawnBy;
    };
    int skip = 40000;
    for (const Shape& shape : {Shape{1, true, 35}, Shape{20, true, 40}, Shape{120, false, 70}}) {
        SCOPED_TRACE(shape.lines);
        std::vector<Handle<Text>> lines;
        for (int i = 0; i < shape.lines; ++i) {
            const float height = 150.0f / static_cast<float>((shape.lines + 19) / 20);
            lines.push_back(MakeText({66.0f * (i % 20), 600 + height * (i / 20), 66, height}, true, U"残", 8));
        }
        QuadsDrawn(lines);
        std::vector all = lines;
        all.push_back(MakeText({0, 0, 1334, 600}, true, {}, 8));
        all.back()->SetText(LongestKanji(skip));
        skip += static_cast<int>(TextLayout::MOST_CHARACTERS);
        std::vector<std::u32string> words(lines.size(), U"残");
        int pageDrawnIn = -1;
        for (int frame = 1; frame <= 80; ++frame) {
            for (size_t i = 0; i < lines.size(); ++i) {
                words[i] += static_cast<char32_t>(U'一' + skip++);
                lines[i]->SetText(Utf8::Encode(words[i]));
            }
            const std::vector<int64_t> quads = QuadsDrawn(all);
            for (size_t i = 0; i < lines.size() && shape.fewEnough; ++i) {
                EXPECT_GT(quads[i] + static_cast<int64_t>(Text::STALE_FRAMES), std::ssize(words[i]))
                    << "line " << i << " in frame " << frame;
            }
            if (pageDrawnIn < 0 && quads.back() > 0)
                pageDrawnIn = frame;
        }
        EXPECT_GT(pageDrawnIn, 0);
        EXPECT_LE(pageDrawnIn, shape.pageDrawnBy);
        for (const auto& text : all)
            text->GetNode()->DestroyNow();
    }
}

TEST_F(TextTurns, ATextThatChangesEveryFrameAfterAFrameDrawnInPartShowsItsNewTextWithinTheStaleFrames) {
    // A served label of 230 new kanji, drawn ahead of it, takes most of the first frame's glyphs, and the text that
    // changes every frame to as many new glyphs is drawn in part in that frame.
    int skip = 70000;
    for (const int lack : {64, 65, 200}) {
        SCOPED_TRACE(lack);
        const auto label = MakeText({0, 0, 1334, 200}, true, Kanji(230, skip));
        skip += 230;
        // Each version has as many new kanji, and a tail of one to five that tells it from the four before it.
        const auto version = [&](int frame) {
            return Kanji(lack, skip + lack * frame) + std::u32string(1 + frame % 5, U'あ');
        };
        const auto changing = MakeText({0, 300, 1334, 200}, true, version(0));
        QuadsDrawn({label, changing});
        for (int frame = 1; frame <= 40; ++frame) {
            changing->SetText(Utf8::Encode(version(frame)));
            const int64_t tail = QuadsDrawn({changing}).front() - lack;
            // The frames by which what it shows lags behind its text.
            const int64_t lag = (frame % 5 + 1 - tail + 5) % 5;
            EXPECT_LT(lag, static_cast<int64_t>(Text::STALE_FRAMES)) << "in frame " << frame;
        }
        skip += lack * 41;
        label->GetNode()->DestroyNow();
        changing->GetNode()->DestroyNow();
    }
}

TEST_F(TextTurns, ASmallTextKeptInPlaceWhoseChangeLacksMoreTakesWhatNobodyHoldsAndShowsItInThatFrame) {
    // A served label of 300 new kanji, drawn ahead of it, takes the whole of the first frame's budget, and a line of
    // ten new kanji waits: it keeps its place for what it asked. The line then changes in every frame to as many new
    // glyphs as below, beside the label that still waits for the rest of its own. Once kept, it lacks more than the few
    // it held, and the budget has room for all of them in every frame.
    int skip = 120000;
    for (const int lack : {64, 65, 200}) {
        SCOPED_TRACE(lack);
        const auto label = MakeText({0, 0, 1334, 200}, true, Kanji(300, skip));
        skip += 300;
        const auto version = [&](int frame) {
            return Kanji(frame == 0 ? 10 : lack, skip + lack * frame) + std::u32string(1 + frame % 5, U'あ');
        };
        const auto changing = MakeText({0, 300, 1334, 200}, true, version(0));
        EXPECT_EQ(QuadsDrawn({changing}).front(), 0);
        for (int frame = 1; frame <= 10; ++frame) {
            changing->SetText(Utf8::Encode(version(frame)));
            EXPECT_EQ(QuadsDrawn({changing}).front(), lack + 1 + frame % 5) << "in frame " << frame;
        }
        skip += lack * 11;
        label->GetNode()->DestroyNow();
        changing->GetNode()->DestroyNow();
    }
}

TEST_F(TextTurns, WhileATextWaitsForGlyphsEveryFrameSpendsTheWholeBudgetAndEachIsDrawnWithinTheWorkAheadOfIt) {
    struct Shape {
        const char* what;
        /// Texts of `kanji` each, every one `apart` new kanji from the one before, which change every frame by a glyph
        /// or stand still.
        int texts;
        int kanji;
        int apart;
        bool changes;
        bool shrinks;
        /// Beside them, a still served text of 8,192 new kanji.
        bool besidePage;
        /// The frames that their glyphs take at the budget, and those after them by which the last is drawn: a frame or
        /// two, or for texts that change every frame, the frames in which each is laid out again in its turn.
        int work;
        int after;
    };
    int skip = 0;
    for (const Shape& shape : {
             // 5,350 glyphs: 21 frames at the budget.
             Shape{"a hundred still texts", 100, 400, 50, false, false, false, 21, 2},
             // 5,450 glyphs: 22 frames at the budget, and 5 frames to lay them all out at the layouts' budget.
             Shape{"a hundred changing texts that shrink", 100, 400, 50, true, true, false, 22, 5},
             // 14,392 glyphs: 57 frames at the budget.
             Shape{"a page among 200 short changing texts", 200, 30, 31, true, false, true, 57, 2},
         }) {
        SCOPED_TRACE(shape.what);
        int64_t glyphs = 0;
        std::vector<Handle<Text>> texts;
        std::vector<std::array<std::u32string, 2>> versions;
        for (int i = 0; i < shape.texts; ++i) {
            const std::u32string kanji = Kanji(shape.kanji, 90000 + skip + shape.apart * i);
            versions.push_back({kanji, Kanji(1, 90000 + skip + shape.apart * shape.texts + i) + kanji.substr(1)});
            // Each shows all of its kanji, at one size.
            const bool isShort = shape.kanji < 100;
            const Rect box = isShort ? Rect{266.0f * (i % 5), 10.0f * (i / 5), 266, 10}
                                     : Rect{90.0f * (i % 14), 90.0f * (i / 14), 90, 90};
            texts.push_back(MakeText(box, true, kanji, shape.shrinks ? 24 : isShort ? 8 : 4));
            texts.back()->SetMinFontSize(shape.shrinks ? 4 : 0);
        }
        glyphs += shape.kanji + shape.apart * (shape.texts - 1) + (shape.changes ? shape.texts : 0);
        skip += shape.kanji + (shape.apart + 1) * shape.texts;
        std::vector all = texts;
        if (shape.besidePage) {
            all.push_back(MakeText({0, 200, 1334, 550}, true, {}, 8));
            all.back()->SetText(LongestKanji(90000 + skip));
            skip += static_cast<int>(TextLayout::MOST_CHARACTERS);
            glyphs += TextLayout::MOST_CHARACTERS;
        }
        std::vector<int> firstDrawn(all.size(), -1);
        std::vector<int64_t> drawnIn;
        std::vector<bool> grewIn;
        for (int frame = 1; frame <= 100 && std::ranges::find(firstDrawn, -1) != firstDrawn.end(); ++frame) {
            for (int i = 0; shape.changes && i < shape.texts; ++i)
                texts[i]->SetText(Utf8::Encode(versions[i][(frame + i) % 2]));
            const int64_t before = DrawTally::SoFar().glyphsDrawn;
            const int sideBefore = GlyphAtlas::Get().GetTexture()->Width();
            const std::vector<int64_t> quads = QuadsDrawn(all);
            drawnIn.push_back(DrawTally::SoFar().glyphsDrawn - before);
            grewIn.push_back(GlyphAtlas::Get().GetTexture()->Width() != sideBefore);
            for (size_t i = 0; i < all.size(); ++i) {
                if (firstDrawn[i] < 0 && quads[i] > 0)
                    firstDrawn[i] = frame;
            }
        }
        const int last = *std::ranges::max_element(firstDrawn);
        EXPECT_GT(*std::ranges::min_element(firstDrawn), 0);
        EXPECT_LE(last, shape.work + shape.after) << glyphs << " glyphs";
        // Every frame spends the budget while glyphs are left to draw, but the one that draws what was left and one in
        // which the atlas grew, which costs as much and draws no more after it (a cold atlas, as this test is when it
        // runs alone).
        const auto lastGlyphs = std::find_if(drawnIn.rbegin(), drawnIn.rend(), [](int64_t drawn) { return drawn > 0; });
        int64_t short_ = 0;
        for (size_t i = 0; i + 1 < static_cast<size_t>(lastGlyphs.base() - drawnIn.begin()); ++i)
            short_ += drawnIn[i] != GlyphAtlas::FRAME_GLYPHS && !grewIn[i];
        EXPECT_EQ(short_, 0) << "frames that drew less than the budget: " << testing::PrintToString(drawnIn);
        for (const auto& text : all)
            text->GetNode()->DestroyNow();
    }
}

// A program that draws no text makes no glyph atlas, whose first texture and its copy on the device are a few MiB: the
// texts' frame end looked at the atlas in every frame, and so made it. In a process of its own, where nothing made it
// before: frames that draw a canvas of pictures make none, and the first text makes it.
TEST(TextFrames, FramesThatDrawNoTextMakeNoGlyphAtlas) {
    constexpr const char* OWN = "TSUDOI_NO_TEXT_YET";
    if (std::getenv(OWN)) {
        Screen::SetSize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
        const Handle<Node> root = MakeCanvas()->GetNode();
        MakeBox(root, {0, 0, 200, 100}, Color::White());
        const auto drawn = [] {
            for (int frame = 0; frame < 3; ++frame)
                World::RunFrame(FRAME_SECONDS, Graphics::DrawFrame);
        };
        drawn();
        EXPECT_EQ(DrawTally::SoFar().atlasTextures, 0) << "atlas textures made with no text";
        MakeRect(root, {0, 0, 200, 100})->AddComponent<Text>()->SetText("あ");
        drawn();
        EXPECT_EQ(DrawTally::SoFar().atlasTextures, 1) << "atlas textures made for a text";
        return;
    }
    const OwnProcessRun run = RunInOwnProcess(fmt::format("{}=1", OWN), std::nullopt, 2 * REAL_TIME_WAIT);
    EXPECT_TRUE(run.ended) << "the program never ended";
    EXPECT_TRUE(run.passed) << run.printed;
}
