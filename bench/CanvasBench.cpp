#include "Allocations.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Text.h"
#include "support/Interface.h"

#include <benchmark/benchmark.h>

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

} // namespace
