#include "Allocations.h"
#include "Launch.h"
#include "data/master/DatabaseManager.h"
#include "engine/effects/EffectManager.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Scene.h"
#include "quest/map/QuestMapScene.h"
#include "quest/tables/QuestMapResourceListDB.h"
#include "system/GameSystem.h"

#include <benchmark/benchmark.h>

namespace {

/// The forest map, the only one there is.
constexpr int FOREST = 3;
constexpr int MEASURED_FRAMES = 600;
constexpr int64_t FINGER = 0;
/// A finger goes this far each frame, and turns back after this many frames.
constexpr Vector2 STEP = {14, -6};
constexpr int FRAMES_EACH_WAY = 40;
/// Frames dragged before the count: the first frames of a drag draw the touch's mark and fill the batches once.
constexpr int WARM_UP_FRAMES = 60;

/// The map with the people of its first layout, and every point of its table opened, as after a long event.
QuestMapHandler& BuildForest(QuestMapScene& scene) {
    LoadQuestCameraScene();
    scene.Prepare(FOREST, {});
    RunUntil("the map", [&] {
        scene.Update();
        if (scene.IsPrepareError())
            throw std::runtime_error("the map did not load");
        return scene.IsCompletePrepare();
    });
    QuestMapHandler& map = *scene.QuestMapHndl();
    const auto& points =
        QuestMapResourceListDB_Ext::GetParam(DatabaseManager::Current().GetQuestMapResourceListDB(), FOREST).m_Datas;
    for (const QuestMapResourceListDB_Data& point : points)
        map.AddPoint(QuestMapHandler::ePointState::Opened, point.m_RefID, point.m_LocatorID, point.m_MapObjectID,
                     point.m_MapObjectScale, 0, 0, point.m_ColRadius, {point.m_ColOffsetX, point.m_ColOffsetY, 0}, {},
                     1, false, false, "", 0, 0);
    map.PlayIn();
    RunUntil("the map to open", [&] { return map.IsIdle(); });
    map.SetIsControllable(true);
    // Zoomed in to the closest, so that the view has the most room to move.
    map.Controller().SetZoom(QuestMapController::ORTHOGRAPHICSIZE_MIN, false);
    return map;
}

/// A frame of the map while a finger drags it to and fro, up to the draw list. The aim is under 1 ms; a frame that
/// allocates fails it.
void QuestMapDrag(benchmark::State& state) {
    StartGame();
    QuestMapScene scene;
    BuildForest(scene);
    const Handle<Node> camera = Camera::Main()->GetNode();
    // The map's effects load in the background; the first of them to arrive would be counted as the drag's.
    RunUntil("the map's effects", [] { return !GameSystem::Inst()->EffectMng()->IsLoadingAny(); });
    Vector2 finger = Screen::Size() / 2;
    InputFeed::Press(FINGER, finger);
    World::RunFrame(Time::FIXED_STEP);

    DrawList drawList;
    int frame = 0;
    const auto drag = [&] {
        finger += (frame++ / FRAMES_EACH_WAY) % 2 == 0 ? STEP : -STEP;
        InputFeed::Move(FINGER, finger);
        World::RunFrame(Time::FIXED_STEP);
        scene.Update();
        drawList.Begin(nullptr);
        DrawSource::CollectAll(drawList);
        benchmark::DoNotOptimize(drawList.Sorted().data());
    };
    while (frame < WARM_UP_FRAMES) {
        drag();
    }
    const Vector3 from = camera->LocalPosition();
    const int64_t before = AllocationCount();
    for (auto _ : state) {
        drag();
    }
    const int64_t allocations = AllocationCount() - before;
    state.counters["allocations"] = static_cast<double>(allocations) / state.iterations();
    if (camera->LocalPosition() == from) {
        state.SkipWithError("the map did not follow the finger");
    } else {
        FailIfAllocated(state, allocations);
    }
    InputFeed::Release(FINGER, finger);
    scene.Destory();
    World::Reset();
}
BENCHMARK(QuestMapDrag)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond);

} // namespace
