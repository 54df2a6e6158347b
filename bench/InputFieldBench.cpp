// A name field, ten characters long, handed more than any player types: 8 MiB of text at once (the field reads a paste
// from the clipboard as it reads typed text, through the same insertion) and a composition of 40,000 kana from an
// input method. Its figures are the worst frame of each, `input_field_typed_worst_ms` and
// `input_field_composed_worst_ms`; the aim is 16 ms or less, a frame of the loop.
#include "platform/input/InputFeed.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/InputField.h"
#include "support/Interface.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr size_t TYPED_BYTES = 8 << 20;
constexpr int COMPOSED_KANA = 40'000;
constexpr int NAME_LIMIT = 10;

/// A focused name field as the game's are: a single line of 480 by 72.
Handle<InputField> NameField() {
    const auto field = MakeBox(MakeCanvas()->GetNode(), {0, 0, 480, 72})->GetNode()->AddComponent<InputField>();
    const auto label = MakeRect(field->GetNode(), {0, 0, 480, 72})->AddComponent<Text>();
    label->SetAlignment(Alignment::Left);
    field->SetLabel(label);
    field->SetCharacterLimit(NAME_LIMIT);
    World::RunFrame(Time::FIXED_STEP);
    field->Activate();
    World::RunFrame(Time::FIXED_STEP);
    return field;
}

/// Runs `feed` and a frame, and gives that frame's time.
template <class Feed>
std::chrono::duration<double, std::milli> TimedFrame(Feed&& feed) {
    const auto begin = std::chrono::steady_clock::now();
    feed();
    World::RunFrame(Time::FIXED_STEP);
    return std::chrono::steady_clock::now() - begin;
}

void InputFieldTyped(benchmark::State& state) {
    const Handle<InputField> field = NameField();
    const std::string typed(TYPED_BYTES, 'a');
    std::chrono::duration<double, std::milli> worst{};
    for (auto _ : state) {
        field->SetText("");
        worst = std::max(worst, TimedFrame([&] { InputFeed::Type(typed); }));
    }
    state.counters["input_field_typed_worst_ms ms"] = worst.count();
    if (field->GetText() != std::string(NAME_LIMIT, 'a')) {
        state.SkipWithError("the field did not keep the first ten characters");
    }
    World::Reset();
}
BENCHMARK(InputFieldTyped)->Unit(benchmark::kMillisecond);

void InputFieldComposed(benchmark::State& state) {
    const Handle<InputField> field = NameField();
    std::string composed;
    for (int i = 0; i < COMPOSED_KANA; ++i) {
        composed += "あ";
    }
    std::chrono::duration<double, std::milli> worst{};
    // Each turn composes one kana more, as an input method sends the whole composition again at each key.
    for (auto _ : state) {
        composed += "い";
        worst = std::max(worst, TimedFrame([&] { InputFeed::Compose(composed); }));
    }
    state.counters["input_field_composed_worst_ms ms"] = worst.count();
    if (!field->Label()->GetText().ends_with("い")) {
        state.SkipWithError("the field does not show the composition's end at the caret");
    }
    World::Reset();
}
BENCHMARK(InputFieldComposed)->Unit(benchmark::kMillisecond);

} // namespace
