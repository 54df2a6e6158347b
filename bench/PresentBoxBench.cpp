#include "Allocations.h"
#include "Launch.h"
#include "ListFrames.h"
#include "goals/PresentManager.h"
#include "goals/present/PresentUI.h"
#include "goals/present/PresentWindow.h"
#include "net/AnswerSource.h"
#include "net/CorvelwwwParam.h"
#include "net/NetworkQueueManager.h"
#include "platform/render/DrawList.h"
#include "platform/ui/controls/ScrollRect.h"
#include "system/GameSystem.h"
#include "system/scene/SceneDefine.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/UIUtility.h"
#include "ui/widgets/list/ScrollViewBase.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

/// A box of that many presents of every kind, some with deadlines.
class FullBoxServer : public AnswerSource {
public:
    explicit FullBoxServer(int presents) {
        std::string list;
        for (int i = 0; i < presents; ++i) {
            list += fmt::format(R"({}{{"managedPresentId": {}, "type": {}, "objectId": 1000, "amount": 1,
                "title": "おくりもの {}", "message": "いつもありがとう", "deadlineFlag": {},
                "createdAt": "2024-04-{:02}T12:00:00", "deadlineAt": "2024-06-01T04:00:00"}})",
                                i == 0 ? "" : ",", i + 1, 1 + i % 9, i + 1, i % 3 == 0 ? "true" : "false", 1 + i % 28);
        }
        m_Box = fmt::format(R"({{"serverTime": "2024-04-30T12:00:00", "presents": [{}]}})", list);
        NetworkQueueManager::SetAnswerSource(this);
    }
    ~FullBoxServer() { NetworkQueueManager::SetAnswerSource(nullptr); }
    FullBoxServer(const FullBoxServer&) = delete;
    FullBoxServer& operator=(const FullBoxServer&) = delete;

    void OnQueued(CorvelwwwParam& /*param*/) override {}
    bool TryAnswer(CorvelwwwParam& param) override {
        const bool isBox = param.GetPath() == "player/present/get_all";
        param.SetResponseJson(isBox ? m_Box : "");
        param.SetSystemError(isBox ? CorvelwwwParam::eSystemError::None : CorvelwwwParam::eSystemError::Unknown);
        return true;
    }

private:
    std::string m_Box;
};

/// The present screen over the box that the server holds, set up and played in.
Handle<PresentUI> OpenPresentScreen() {
    StartGame();
    bool isAnswered = false;
    GameSystem::Inst()->PresentMng()->Request_GetPresentList(Unowned([&](bool) { isAnswered = true; }));
    RunUntil("the box", [&] { return isAnswered; });
    LoadQuestCameraScene();
    SceneLoader& loader = *SceneLoader::Inst();
    loader.AdditiveChildSceneAsync(eChildSceneID::PresentUI);
    RunUntil("the present screen", [&] { return loader.IsCompleteAdditiveChildScene(eChildSceneID::PresentUI); });
    loader.ActivationChildScene(eChildSceneID::PresentUI);
    Handle<PresentUI> screen;
    RunUntil("its root", [&] {
        screen =
            UIUtility::GetMenuComponent<PresentUI>(SceneDefine::GetSceneInfo(eChildSceneID::PresentUI).m_SceneName);
        return static_cast<bool>(screen);
    });
    screen->Setup();
    screen->PlayIn();
    int frames = 0;
    RunUntil("the window to open", [&] { return ++frames > 30; });
    return screen;
}

/// Reading the box afresh, sorting and filtering it and refilling the list, as after a receipt. The aim is under
/// 10 ms of game code with a thousand presents; the argument is the number of presents.
void PresentRefresh(benchmark::State& state) {
    FullBoxServer server(static_cast<int>(state.range(0)));
    const Handle<PresentUI> screen = OpenPresentScreen();
    PresentWindow& window = *screen->GetPresentWindow();
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        window.Refresh();
        benchmark::DoNotOptimize(window.FilteredList().data());
    }
    state.counters["entries"] = Count(window.FilteredList());
    // With a thousand held, the figure that has an aim of its own.
    if (state.range(0) == 1000) {
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - begin;
        state.counters["present_refresh_ms ms"] = spent.count() / static_cast<double>(state.iterations());
    }
    World::Reset();
}
BENCHMARK(PresentRefresh)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

/// A frame of the present list scrolled to and fro, up to the draw list: with a thousand or ten thousand presents it
/// should cost as with twenty or a hundred.
void PresentListScroll(benchmark::State& state) {
    FullBoxServer server(static_cast<int>(state.range(0)));
    const Handle<PresentUI> screen = OpenPresentScreen();
    const Handle<ScrollViewBase> list = screen->GetPresentWindow()->Scroll();
    MeasureListScroll(state, list, state.range(0), "the list does not hold and scroll every present");
    World::Reset();
}
BENCHMARK(PresentListScroll)->Apply(FromShortToLongLists);

} // namespace
