/*
 * Measures what one frame of the training screen costs, from the world's step to the sorted draw
 * list. A local answer source feeds the screen a prepared list of running slots. The benchmark
 * loads the scene, waits until the screen is idle and settled, and only then counts time and
 * allocations. The source has to be registered before the scene is requested and has to outlive
 * the frames that run.
 */
#include "Allocations.h"
#include "Launch.h"
#include "net/AnswerSource.h"
#include "net/CorvelwwwParam.h"
#include "net/NetworkQueueManager.h"
#include "platform/render/DrawList.h"
#include "system/GameSystem.h"
#include "system/scene/SceneLoader.h"
#include "training/TrainingManager.h"
#include "training/ui/TrainingUI.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int MEASURED_FRAMES = 600;
constexpr int SLOTS = 4;

/// Four slots whose trainings run for hours, so that every row counts its time down in each frame. Anything else
/// the screen asks is answered with nothing.
class RunningSlotsServer : public AnswerSource {
public:
    RunningSlotsServer() {
        std::string slots;
        for (int slot = 1; slot <= SLOTS; ++slot) {
            // Doubled braces come out as single ones. Slot 3, for example, gets order 73 and
            // character 5 (2 * 3 - 1), so no two slots share either.
            slots += fmt::format(R"({}{{"slotId": {}, "orderId": {}, "orderAt": "2024-05-01T12:00:00", "needRank": 1,
                "managedCharacterIds": [{}, -1, -1, -1, -1],
                "trainingData": {{"trainingId": 1, "name": "薪割り", "clearTime": 600}}}})",
                                 slot == 1 ? "" : ",", slot, 70 + slot, 2 * slot - 1);
        }
        // The server time equals each slot's orderAt, so no training has any time behind it when
        // the list arrives.
        m_List = fmt::format(R"({{"serverTime": "2024-05-01T12:00:00", "slotInfo": [{}],
            "trainingInfo": [{{"trainingId": 1, "name": "薪割り", "cost": 300, "clearTime": 600}}]}})",
                             slots);
        NetworkQueueManager::SetAnswerSource(this);
    }
    ~RunningSlotsServer() { NetworkQueueManager::SetAnswerSource(nullptr); }
    // A copy's destructor would clear the registration while the first object still answers.
    RunningSlotsServer(const RunningSlotsServer&) = delete;
    RunningSlotsServer& operator=(const RunningSlotsServer&) = delete;

    void OnQueued(CorvelwwwParam& /*param*/) override {}
    bool TryAnswer(CorvelwwwParam& param) override {
        param.SetResponseJson(param.GetPath() == "player/training/get_list" ? m_List : "{}");
        param.SetSystemError(CorvelwwwParam::eSystemError::None);
        return true;
    }

private:
    std::string m_List;
};

/// A frame of the training screen over four running slots, up to the draw list. The aim is under 2 ms of game code.
void TrainingFrame(benchmark::State& state) {
    StartGame();
    RunningSlotsServer server;
    GameSystem::Inst()->GetSceneLoader()->TransitSceneAsync(eSceneID::Training);
    RunUntil("the training screen", [] {
        const Handle<TrainingUI>& screen = GameSystem::Inst()->TrainingMng()->GetTrainingUI();
        return screen && screen->mainUIGroup()->IsIdle();
    });
    int frames = 0;
    // Turns true at the 121st check.
    RunUntil("the screen to settle", [&] { return ++frames > 120; });

    DrawList drawList;
    // Taken after loading, so the average covers the measured frames alone.
    const int64_t before = AllocationCount();
    for (auto _ : state) {
        World::RunFrame(Time::FIXED_STEP);
        drawList.Begin(nullptr);
        DrawSource::CollectAll(drawList);
        benchmark::DoNotOptimize(drawList.Sorted().data());
    }
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before) / state.iterations();
    // Without this check, an emptier screen would pass as a fast one.
    if (GameSystem::Inst()->TrainingMng()->GetSlotList().size() != SLOTS) {
        state.SkipWithError("the screen does not show the four slots");
    }
    World::Reset();
}
BENCHMARK(TrainingFrame)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond);

} // namespace
