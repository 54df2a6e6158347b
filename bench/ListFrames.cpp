#include "ListFrames.h"

#include "Allocations.h"
#include "platform/render/DrawList.h"
#include "platform/ui/controls/ScrollRect.h"
#include "ui/widgets/list/ScrollViewBase.h"

namespace {

constexpr float STEP = 40;

} // namespace

void MeasureListScroll(benchmark::State& state, const Handle<ScrollViewBase>& list, int64_t entries,
                       const char* failure) {
    const Handle<Node> content = list->GetComponent<ScrollRect>()->Content();
    const float way = content->LocalRect().height - list->GetNode()->LocalRect().height;
    DrawList drawList;
    float travelled = 0;
    const int64_t before = AllocationCount();
    for (auto _ : state) {
        travelled = Repeat(travelled + STEP, 2 * way);
        content->SetAnchoredPosition({content->AnchoredPosition().x, PingPong(travelled, way)});
        World::RunFrame(Time::FIXED_STEP);
        drawList.Begin(nullptr);
        DrawSource::CollectAll(drawList);
        benchmark::DoNotOptimize(drawList.Sorted().data());
    }
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before) / state.iterations();
    state.counters["cells"] = Count(list->GetItemInstAll());
    state.counters["entries"] = Count(list->GetDataList());
    if (way <= 0 || Count(list->GetDataList()) != entries) {
        state.SkipWithError(failure);
    }
}
