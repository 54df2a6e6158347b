#include "Allocations.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawTally.h"
#include "platform/ui/Text.h"
#include "support/Interface.h"

#include <benchmark/benchmark.h>

#include <chrono>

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

/// Three served screens of 1,600 kanji each, all different, at 96 pixels and all in view, shown in turn, a frame each,
/// up to the draw list: the worst frame once each has been seen. The aim is 16 ms at most: the atlas holds all three,
/// so a switch makes the screen's quads again and draws none of its glyphs.
void AtlasSwitch(benchmark::State& state) {
    const Handle<Node> root = MakeCanvas()->GetNode();
    std::vector<Handle<Node>> screens;
    for (int screen = 0; screen < SERVED_SCREENS; ++screen) {
        std::u32string kanji;
        for (char32_t code = U'一' + screen * SERVED_KANJI; std::ssize(kanji) < SERVED_KANJI; ++code)
            kanji += code;
        const auto text = MakeRect(root, {0, 0, 1280, 720})->AddComponent<Text>();
        text->SetServed(true);
        text->SetFontSize(96);
        text->SetLineSpacing(0);
        text->SetText(Utf8::Encode(kanji));
        screens.push_back(text->GetNode());
    }
    DrawList list;
    const auto show = [&](int shown) {
        for (int screen = 0; screen < SERVED_SCREENS; ++screen)
            screens[screen]->SetActive(screen == shown);
        World::RunFrame(Time::FIXED_STEP);
        list.Begin(nullptr);
        DrawSource::CollectAll(list);
        benchmark::DoNotOptimize(list.Sorted().data());
    };
    using Milliseconds = std::chrono::duration<double, std::milli>;
    const auto timedShow = [&](int shown, Milliseconds& worst) {
        const auto start = std::chrono::steady_clock::now();
        show(shown);
        worst = std::max<Milliseconds>(worst, std::chrono::steady_clock::now() - start);
    };
    // The first showing of each draws its glyphs: given apart, with no aim.
    Milliseconds first{};
    for (int screen = 0; screen < SERVED_SCREENS; ++screen)
        timedShow(screen, first);
    Milliseconds worst{};
    const int64_t quadsBefore = DrawTally::SoFar().glyphQuads;
    int turns = 0;
    for (auto _ : state) {
        for (; turns < 10 * SERVED_SCREENS; ++turns)
            timedShow(turns % SERVED_SCREENS, worst);
    }
    state.counters["atlas_switch_worst_ms ms"] = worst.count();
    state.counters["atlas_first_showing_worst_ms ms"] = first.count();
    state.counters["quads per switch"] =
        static_cast<double>(DrawTally::SoFar().glyphQuads - quadsBefore) / static_cast<double>(turns);
    World::Reset();
}
BENCHMARK(AtlasSwitch)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
