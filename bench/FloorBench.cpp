// The floor under every other figure: what a window costs that shows four full-screen layers and does nothing else.
#include "platform/device/Window.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>
#include <fstream>

namespace {

constexpr int LAYERS = 4;

void AddLayers() {
    const Handle<Camera> camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->GetNode()->SetPosition({0, 0, -10});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(Screen::Size().y / 2 / Sprite::DEFAULT_PIXELS_PER_UNIT);

    const auto picture = MakeRef<Texture>(Screen::Width(), Screen::Height());
    std::ranges::fill(picture->EditPixels(), 0x80);
    for (int i = 0; i < LAYERS; ++i)
        Node::Create("Layer")->AddComponent<SpriteRenderer>()->SetSprite(MakeRef<Sprite>(picture));
}

void DrawAndWait() {
    World::RunFrame(Time::FIXED_STEP, Graphics::DrawFrame);
    Window::Get().Present();
    Graphics::Finish();
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmRSS:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// Includes opening the context, as long as nothing has drawn before it.
void FloorFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        AddLayers();
        DrawAndWait();
    }
    state.counters["MB"] = ResidentMegabytes();
    World::Reset();
}
BENCHMARK(FloorFirstFrame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void FloorFrame(benchmark::State& state) {
    AddLayers();
    DrawAndWait();
    for (auto _ : state)
        DrawAndWait();
    World::Reset();
}
BENCHMARK(FloorFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
