#include <benchmark/benchmark.h>

namespace {

constexpr int COMPONENTS = 10'000;

/// Looks at its state in every frame and finds nothing to do, as most of a screen's components do in most frames.
class Idle : public Component {
    COMPONENT(Idle, Component);

public:
    bool isBusy = false;

private:
    void Update() override {
        if (!isBusy)
            return;
        GetNode()->SetActive(false);
    }
};
FIELDS(Idle);

/// The aim is under 0.3 ms for 10,000 of them.
void IdleComponents(benchmark::State& state) {
    const Handle<Node> root = Node::Create("Root");
    for (int i = 0; i < COMPONENTS / 10; ++i) {
        const Handle<Node> node = Node::Create("Item", root);
        for (int j = 0; j < 10; ++j)
            node->AddComponent<Idle>();
    }
    World::RunFrame(Time::FIXED_STEP);
    for (auto _ : state)
        World::RunFrame(Time::FIXED_STEP);
    World::Reset();
}
BENCHMARK(IdleComponents)->Unit(benchmark::kMillisecond);

} // namespace
