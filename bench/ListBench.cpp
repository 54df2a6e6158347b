/*
 * Times a list built for this benchmark alone, without launching the game. NumberList puts
 * together a template cell and the scrolled content, then hands over to ScrollViewBase; each
 * NumberEntry carries the number that a NumberCell shows. The benchmark fills the list, goes to
 * its end and from there moves the content itself in every timed frame.
 */
#include "platform/render/DrawList.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/ScrollRect.h"
#include "support/Interface.h"
#include "ui/widgets/list/ScrollViewBase.h"

#include <benchmark/benchmark.h>

namespace {

struct NumberEntry : ScrollItemData {
    explicit NumberEntry(int number) : number(number) {}
    int number;
};

class NumberCell : public ScrollItemIcon {
    COMPONENT(NumberCell, ScrollItemIcon);

    void ApplyData() override {
        Super::ApplyData();
        // D5 pads with zeros: entry 42 reads 00042, so the labels of both list lengths are all
        // five digits long.
        GetComponentInChildren<Text>()->SetText(Format("{0:D5}", m_Data.As<NumberEntry>()->number));
    }
};
FIELDS(NumberCell);

/// Eight columns of labelled boxes that fill the screen.
class NumberList : public ScrollViewBase {
public:
    void Setup() override {
        const Handle<Node> content = MakeRect(GetNode(), {});
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        GetNode()->AddComponent<RectMask>();
        GetNode()->AddComponent<ScrollRect>()->SetContent(content);

        const Handle<Node> cell = MakeBox(GetNode(), {0, 0, 150, 150})->GetNode();
        MakeRect(cell, {0, 0, 150, 32})->AddComponent<Text>();
        cell->SetActive(false);
        m_ItemIconTemplate = cell->AddComponent<NumberCell>();
        m_DispItemMaxX = 8;
        // The base's set-up comes last, once the template and the column count are in place. Eight
        // cells of 150 take 1200 of the list's 1280 in width.
        ScrollViewBase::Setup();
    }
};

/// A frame of quick scrolling, up to the draw list. The aim is under 1 ms, however long the list is.
void ListScroll(benchmark::State& state) {
    constexpr float STEP = 50;
    constexpr float WAY = 1200;
    const auto list = MakeRect(MakeCanvas()->GetNode(), {0, 0, 1280, 700})->AddComponent<NumberList>();
    list->Setup();
    for (int number = 0; number < state.range(0); ++number) {
        list->AddItem(MakeRef<NumberEntry>(number));
    }
    // At the far end, where a search from the start would cost most.
    list->SetScrollNormalizedPosition(0);
    const float bottom = list->GetScrollValue();
    const Handle<Node> content = list->GetComponent<ScrollRect>()->Content();

    DrawList drawList;
    float travelled = 0;
    for (auto _ : state) {
        // Repeat wraps at 2400 and PingPong folds that into 0 to 1200: after 30 frames `travelled`
        // is 1500, which puts the content at `bottom - 900`. There and back takes 48 frames.
        travelled = Repeat(travelled + STEP, 2 * WAY);
        content->SetAnchoredPosition({0, bottom - PingPong(travelled, WAY)});
        World::RunFrame(Time::FIXED_STEP);
        drawList.Begin(nullptr);
        DrawSource::CollectAll(drawList);
        benchmark::DoNotOptimize(drawList.Sorted().data());
    }
    state.counters["cells"] = Count(list->GetItemInstAll());
    World::Reset();
}
BENCHMARK(ListScroll)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
