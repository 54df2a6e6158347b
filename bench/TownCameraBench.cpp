// The town's camera under the player's fingers: a drag to and fro with the drift after each release, and a pinch that
// spreads and closes. The aim is a few microseconds a frame and no allocation.
#include "Allocations.h"
#include "Launch.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Camera.h"
#include "town/world/TownCamera.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int MEASURED_FRAMES = 1200;
constexpr int64_t FINGER = 0;
constexpr int64_t THUMB = 1;
/// A finger goes this far each frame; each stroke lasts so many frames and the drift as long again.
constexpr Vector2 STEP = {12, -5};
constexpr int STROKE_FRAMES = 30;

/// The camera as the town scene sets it: an orthographic view over a field of 9.6 by 7.2 units.
Handle<TownCamera> MakeTownCamera() {
    const Handle<Node> node = Node::Create("TownCamera");
    node->SetPosition({0, 0.3f, -20});
    const Handle<Camera> camera = node->AddComponent<Camera>();
    camera->SetMain(true);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(2.7f);
    const Handle<TownCamera> town = node->AddComponent<TownCamera>();
    town->m_Camera = camera;
    town->m_Transform = node;
    town->m_SizeMin = 1.5f;
    town->m_SizeMax = 2.7f;
    town->m_RangeW = 9.6f;
    town->m_RangeH = 7.2f;
    town->BuildMoveRange();
    town->SetIsControllable(true);
    return town;
}

/// Stroke after stroke, each followed by its drift; the frames count the drift's too.
void TownCameraDrag(benchmark::State& state) {
    StartGame();
    LoadQuestCameraScene();
    const Handle<TownCamera> town = MakeTownCamera();
    const Handle<Node> node = town->GetNode();
    const Vector2 centre = Screen::Size() / 2;
    Vector2 finger = centre;
    int frame = 0;
    const auto step = [&] {
        const int inStroke = frame % (2 * STROKE_FRAMES);
        const bool back = (frame / (2 * STROKE_FRAMES)) % 2 == 1;
        if (inStroke == 0) {
            finger = centre;
            InputFeed::Press(FINGER, finger);
        } else if (inStroke < STROKE_FRAMES) {
            finger += back ? -STEP : STEP;
            InputFeed::Move(FINGER, finger);
        } else if (inStroke == STROKE_FRAMES) {
            InputFeed::Release(FINGER, finger);
        }
        ++frame;
        World::RunFrame(Time::FIXED_STEP);
    };
    for (int i = 0; i < 4 * STROKE_FRAMES; ++i) {
        step();
    }
    const Vector3 from = node->LocalPosition();
    const int64_t before = AllocationCount();
    bool moved = false;
    for (auto _ : state) {
        step();
        moved = moved || node->LocalPosition() != from;
    }
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before) / state.iterations();
    if (!moved) {
        state.SkipWithError("the camera did not follow the finger");
    }
    World::Reset();
}
BENCHMARK(TownCameraDrag)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMicrosecond);

/// Two fingers spread apart and close again, over and over.
void TownCameraPinch(benchmark::State& state) {
    StartGame();
    LoadQuestCameraScene();
    const Handle<TownCamera> town = MakeTownCamera();
    const Vector2 centre = Screen::Size() / 2;
    int frame = 0;
    const auto step = [&] {
        const int phase = frame % (2 * STROKE_FRAMES);
        const float spread = 80 + 4.0f * float(phase < STROKE_FRAMES ? phase : 2 * STROKE_FRAMES - phase);
        if (frame == 0) {
            InputFeed::Press(FINGER, centre - Vector2{spread, 0});
            InputFeed::Press(THUMB, centre + Vector2{spread, 0});
        } else {
            InputFeed::Move(FINGER, centre - Vector2{spread, 0});
            InputFeed::Move(THUMB, centre + Vector2{spread, 0});
        }
        ++frame;
        World::RunFrame(Time::FIXED_STEP);
    };
    for (int i = 0; i < STROKE_FRAMES; ++i) {
        step();
    }
    const int64_t before = AllocationCount();
    float smallest = town->GetCamera()->OrthographicSize();
    for (auto _ : state) {
        step();
        smallest = std::min(smallest, town->GetCamera()->OrthographicSize());
    }
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before) / state.iterations();
    if (!town->IsPinching() || smallest >= town->GetSizeMax()) {
        state.SkipWithError("the pinch did not zoom the camera");
    }
    InputFeed::Release(FINGER, centre);
    InputFeed::Release(THUMB, centre);
    World::Reset();
}
BENCHMARK(TownCameraPinch)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMicrosecond);

} // namespace
