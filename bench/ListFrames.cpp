#include "ListFrames.h"

#include "Allocations.h"
#include "Launch.h"
#include "platform/render/DrawList.h"
#include "platform/ui/controls/ScrollRect.h"
#include "ui/widgets/ASyncImage.h"
#include "ui/widgets/list/ScrollViewBase.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace {

constexpr float STEP = 40;

/// Shows every row once, a view at a time, and waits each time for the pictures of the cells: a short list has loaded
/// all of its pictures before its frames are timed, and a long one would otherwise load its own while they are.
void ShowEveryRow(const ScrollViewBase& list, Node& content, float way) {
    const float view = list.GetNode()->LocalRect().height;
    for (float position = 0;; position = std::min(position + view, way)) {
        content.SetAnchoredPosition({content.AnchoredPosition().x, position});
        World::RunFrame(Time::FIXED_STEP);
        RunUntil("the pictures of the cells in view", [&] {
            return std::ranges::all_of(list.GetNode()->GetComponentsInChildren<ASyncImage>(),
                                       [](const Handle<ASyncImage>& picture) {
                                           return !picture->GetSpriteHandler() || picture->IsDoneLoad();
                                       });
        });
        if (position >= way) {
            break;
        }
    }
}

} // namespace

void MeasureListScroll(benchmark::State& state, const Handle<ScrollViewBase>& list, int64_t entries,
                       const char* failure) {
    const Handle<Node> content = list->GetComponent<ScrollRect>()->Content();
    const float way = content->LocalRect().height - list->GetNode()->LocalRect().height;
    if (way > 0) {
        ShowEveryRow(*list, *content, way);
    }
    DrawList drawList;
    float travelled = 0;
    const int64_t before = AllocationCount();
    // Under callgrind, the timed frames are counted apart from the setting up.
    CALLGRIND_ZERO_STATS;
    for (auto _ : state) {
        travelled = Repeat(travelled + STEP, 2 * way);
        content->SetAnchoredPosition({content->AnchoredPosition().x, PingPong(travelled, way)});
        World::RunFrame(Time::FIXED_STEP);
        drawList.Begin(nullptr);
        DrawSource::CollectAll(drawList);
        benchmark::DoNotOptimize(drawList.Sorted().data());
    }
    CALLGRIND_DUMP_STATS_AT("timed frames");
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before) / state.iterations();
    state.counters["cells"] = Count(list->GetItemInstAll());
    state.counters["entries"] = list->EntryCount();
    if (way <= 0 || list->EntryCount() != entries) {
        state.SkipWithError(failure);
    }
}

void FromShortToThousandLists(benchmark::internal::Benchmark* benchmark) {
    constexpr int MEASURED_FRAMES = 600;
    benchmark->Arg(20)->Arg(100)->Arg(1000)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond);
}

void FromShortToLongLists(benchmark::internal::Benchmark* benchmark) {
    FromShortToThousandLists(benchmark);
    benchmark->Arg(10'000);
}
