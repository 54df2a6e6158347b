#include "Allocations.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawTally.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Screen.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "support/Interface.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

namespace {

constexpr int CELLS = 1000;
constexpr int COLUMNS = 40;

/// 2,000 elements, all in view: a grid of boxes, each with a label.
struct BusyScreen {
    BusyScreen() {
        const Handle<Node> root = MakeCanvas()->GetNode();
        for (int i = 0; i < CELLS; ++i) {
            const auto box = MakeBox(root, {i % COLUMNS * 33.0f, i / COLUMNS * 30.0f, 32, 28});
            const auto label = MakeRect(box->GetNode(), {0, 0, 32, 28})->AddComponent<Text>();
            label->SetFontSize(14);
            label->SetText(Format("{0}", i));
            labels.push_back(label);
        }
        Frame();
    }
    ~BusyScreen() { World::Reset(); }

    /// All that the processor does for a frame before the graphics device takes over.
    void Frame() {
        World::RunFrame(Time::FIXED_STEP);
        list.Begin(nullptr);
        DrawSource::CollectAll(list);
        benchmark::DoNotOptimize(list.Sorted().data());
    }

    std::vector<Handle<Text>> labels;
    DrawList list;
};

/// The aim is under 0.3 ms, and no allocation.
void CanvasUnchanged(benchmark::State& state) {
    BusyScreen screen;
    screen.Frame();
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = AllocationCount();
        screen.Frame();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(CanvasUnchanged)->Unit(benchmark::kMillisecond);

void CanvasOneLabelChanged(benchmark::State& state) {
    BusyScreen screen;
    int count = 0;
    for (auto _ : state) {
        screen.labels[CELLS / 2]->SetText(Format("{0}", ++count % 1000));
        screen.Frame();
    }
}
BENCHMARK(CanvasOneLabelChanged)->Unit(benchmark::kMillisecond);

void CanvasOneLabelSwitched(benchmark::State& state) {
    BusyScreen screen;
    Node& label = *screen.labels[CELLS / 2]->GetNode();
    for (auto _ : state) {
        label.SetActive(!label.IsActiveSelf());
        screen.Frame();
    }
}
BENCHMARK(CanvasOneLabelSwitched)->Unit(benchmark::kMillisecond);

constexpr int SERVED_SCREENS = 3;
constexpr int SERVED_KANJI = 1600;

using Milliseconds = std::chrono::duration<double, std::milli>;

/// Runs a frame with its drawing up to the draw list, as the game's loop does, so that the texts' budgets hold, and
/// gives how long it took.
Milliseconds ListedFrame(DrawList& list) {
    const auto start = std::chrono::steady_clock::now();
    World::RunFrame(Time::FIXED_STEP, [&] {
        list.Begin(nullptr);
        DrawSource::CollectAll(list);
        benchmark::DoNotOptimize(list.Sorted().data());
    });
    return std::chrono::steady_clock::now() - start;
}

/// Frames until a text draws what it shows, the worst of them into `worst`: at most `most` frames, past which it
/// fails. Nothing else makes a text's mesh meanwhile.
int FramesUntilDrawn(DrawList& list, Milliseconds& worst, int most, benchmark::State& state) {
    for (int frames = 1; frames <= most; ++frames) {
        const int64_t quadsBefore = DrawTally::SoFar().glyphQuads;
        worst = std::max(worst, ListedFrame(list));
        if (DrawTally::SoFar().glyphQuads > quadsBefore)
            return frames;
    }
    state.SkipWithError("a text was not drawn");
    return most;
}

/// Three served screens of 1,600 kanji each, all different, at 96 pixels and all in view, shown in turn, a frame each,
/// up to the draw list: the worst frame once each has been seen. The aim is 16 ms at most: the atlas holds all three,
/// so a switch makes the screen's quads again and draws none of its glyphs. The first showing of each draws its glyphs
/// over a few frames, in the frame's budget: the worst of those frames is given apart, with the same aim.
void AtlasSwitch(benchmark::State& state) {
    const Handle<Node> root = MakeCanvas()->GetNode();
    std::vector<Handle<Text>> screens;
    for (int screen = 0; screen < SERVED_SCREENS; ++screen) {
        std::u32string kanji;
        for (char32_t code = U'一' + screen * SERVED_KANJI; std::ssize(kanji) < SERVED_KANJI; ++code)
            kanji += code;
        const auto text = MakeRect(root, {0, 0, 1280, 720})->AddComponent<Text>();
        text->SetServed(true);
        text->SetFontSize(96);
        text->SetLineSpacing(0);
        text->SetText(Utf8::Encode(kanji));
        text->GetNode()->SetActive(false);
        screens.push_back(text);
    }
    DrawList list;
    const auto show = [&](int shown) {
        for (int screen = 0; screen < SERVED_SCREENS; ++screen)
            screens[screen]->GetNode()->SetActive(screen == shown);
    };
    Milliseconds first{};
    int firstFrames = 0;
    for (int screen = 0; screen < SERVED_SCREENS; ++screen) {
        show(screen);
        firstFrames += FramesUntilDrawn(list, first, 100, state);
    }
    Milliseconds worst{};
    const int64_t quadsBefore = DrawTally::SoFar().glyphQuads;
    int turns = 0;
    for (auto _ : state) {
        for (; turns < 10 * SERVED_SCREENS; ++turns) {
            show(turns % SERVED_SCREENS);
            worst = std::max(worst, ListedFrame(list));
        }
    }
    state.counters["atlas_switch_worst_ms ms"] = worst.count();
    state.counters["atlas_first_showing_worst_ms ms"] = first.count();
    state.counters["atlas_first_showing_frames frames"] = static_cast<double>(firstFrames) / SERVED_SCREENS;
    state.counters["quads per switch"] =
        static_cast<double>(DrawTally::SoFar().glyphQuads - quadsBefore) / static_cast<double>(turns);
    World::Reset();
}
BENCHMARK(AtlasSwitch)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A served text at its bound, 8,192 different kanji that the atlas has never drawn, at 12 pixels on a page of
/// 1,280 by 720, where all of them are in view or near it: the worst frame, each run up to the draw list, until it is
/// drawn. The aim is 16 ms at most: its glyphs are drawn over the frames that follow, in each frame's budget.
void AtlasServedKanji(benchmark::State& state) {
    const Handle<Node> root = MakeCanvas()->GetNode();
    std::u32string kanji;
    for (char32_t code = U'一' + SERVED_SCREENS * SERVED_KANJI; kanji.size() < TextLayout::MOST_CHARACTERS; ++code)
        kanji += code;
    DrawList list;
    ListedFrame(list);
    Milliseconds worst{};
    int frames = 0;
    int64_t glyphs = 0;
    for (auto _ : state) {
        const auto text = MakeRect(root, {0, 0, 1280, 720})->AddComponent<Text>();
        text->SetServed(true);
        text->SetFontSize(12);
        text->SetAlignment(Alignment::TopLeft);
        text->SetText(Utf8::Encode(kanji));
        const int64_t glyphsBefore = DrawTally::SoFar().glyphsDrawn;
        frames = FramesUntilDrawn(list, worst, 200, state);
        glyphs = DrawTally::SoFar().glyphsDrawn - glyphsBefore;
    }
    state.counters["atlas_served_kanji_worst_ms ms"] = worst.count();
    state.counters["atlas_served_kanji_frames frames"] = frames;
    state.counters["atlas_served_kanji_glyphs glyphs"] = static_cast<double>(glyphs);
    World::Reset();
}
BENCHMARK(AtlasServedKanji)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A window dragged from the design size to 3840 x 2160 and back, through 100 sizes each way, a size a frame, over a
/// screen of the game's own text (300 kanji at 40): the worst frame, each run up to the draw list, with what the host
/// does on the window's event before it. The aim is 16 ms at most. `window_settle_worst_own_ms` is the worst of the
/// frames after the drag, in which the atlas is fitted to where the window stopped and the text draws its last glyphs.
/// `atlas_1920x1080_mb` gives what the atlas's textures take in a window of 1920 x 1080 once its text is drawn, beside
/// `atlas_design_mb` at the design size before and after the drag (as much again is on the device).
void WindowDrag(benchmark::State& state) {
    constexpr int STEPS = 100;
    constexpr float MIB = 1 << 20;
    // As the host does on the window's events.
    const auto resize = [](int width, int height) {
        Screen::SetSize(width, height);
        GlyphAtlas::Get().WindowChanged();
    };
    resize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
    // The game's window, and with it the graphics device, is open before any of its events: the first fit that sends
    // the atlas to the device would otherwise count the device's start, some hundred milliseconds here.
    Graphics::LargestTextureSide();
    const Handle<Canvas> canvas = MakeCanvas();
    canvas->GetNode()->AddComponent<CanvasScaler>();
    std::u32string kanji;
    for (char32_t code = U'一' + 20000; std::ssize(kanji) < 300; ++code)
        kanji += code;
    const auto text = MakeRect(canvas->GetNode(), {0, 0, 600, 300})->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetLineSpacing(0);
    text->SetText(Utf8::Encode(kanji));
    DrawList list;
    Milliseconds settling{};
    FramesUntilDrawn(list, settling, 100, state);
    const auto atlasMegabytes = [&] {
        for (int frame = 0; frame < GlyphAtlas::SETTLE_FRAMES + 10; ++frame)
            ListedFrame(list);
        return static_cast<double>(GlyphAtlas::Get().TextureBytes()) / MIB;
    };
    state.counters["atlas_design_mb MB"] = atlasMegabytes();
    Milliseconds worst{};
    Milliseconds worstFit{};
    Milliseconds worstOwn{};
    int64_t mostGlyphs = 0;
    for (auto _ : state) {
        for (int step = 1; step <= 2 * STEPS; ++step) {
            const float along = static_cast<float>(step <= STEPS ? step : 2 * STEPS - step) / STEPS;
            const auto start = std::chrono::steady_clock::now();
            const auto startOwn = Time::ThreadTime();
            const int64_t glyphsBefore = DrawTally::SoFar().glyphsDrawn;
            resize(static_cast<int>(std::lround(Screen::DEFAULT_WIDTH + along * (3840 - Screen::DEFAULT_WIDTH))),
                   static_cast<int>(std::lround(Screen::DEFAULT_HEIGHT + along * (2160 - Screen::DEFAULT_HEIGHT))));
            const Milliseconds fit = std::chrono::steady_clock::now() - start;
            worstFit = std::max(worstFit, fit);
            worst = std::max(worst, fit + ListedFrame(list));
            worstOwn = std::max<Milliseconds>(worstOwn, Time::ThreadTime() - startOwn);
            mostGlyphs = std::max(mostGlyphs, DrawTally::SoFar().glyphsDrawn - glyphsBefore);
        }
    }
    Milliseconds worstSettling{};
    for (int frame = 0; frame < GlyphAtlas::SETTLE_FRAMES + 10; ++frame) {
        const auto startOwn = Time::ThreadTime();
        ListedFrame(list);
        worstSettling = std::max<Milliseconds>(worstSettling, Time::ThreadTime() - startOwn);
    }
    state.counters["window_resize_worst_ms ms"] = worst.count();
    state.counters["window_settle_worst_own_ms ms"] = worstSettling.count();
    state.counters["window_fit_worst_ms ms"] = worstFit.count();
    // The thread's own processor time, which a loaded machine does not make longer, and the glyphs that a resize
    // frame drew.
    state.counters["window_resize_worst_own_ms ms"] = worstOwn.count();
    state.counters["window_resize_most_glyphs glyphs"] = static_cast<double>(mostGlyphs);
    state.counters["atlas_design_after_mb MB"] = atlasMegabytes();
    resize(1920, 1080);
    state.counters["atlas_1920x1080_mb MB"] = atlasMegabytes();
    resize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
    World::Reset();
}
BENCHMARK(WindowDrag)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
