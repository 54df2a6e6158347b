#include "Allocations.h"
#include "Launch.h"
#include "ListFrames.h"
#include "goals/PresentManager.h"
#include "goals/present/PresentUI.h"
#include "goals/present/PresentWindow.h"
#include "net/AnswerReader.h"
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
#include <thread>

namespace {

/// A box of that many presents of every kind, some with deadlines.
class FullBoxServer : public AnswerSource {
public:
    /// With `firstMessageBytes`, the first present's message is of so many letters.
    explicit FullBoxServer(int presents, size_t firstMessageBytes = 0) {
        std::string list;
        for (int i = 0; i < presents; ++i) {
            std::string message = "いつもありがとう";
            if (i == 0 && firstMessageBytes > 0) {
                message.clear();
                for (int word = 0; message.size() < firstMessageBytes; ++word) {
                    message += fmt::format("gift{} ", word);
                }
                message.resize(firstMessageBytes);
            }
            list += fmt::format(R"({}{{"managedPresentId":{},"type":{},"objectId":1000,"amount":1,)"
                                R"("title":"おくりもの {}","message":"{}","deadlineFlag":{},)"
                                R"("createdAt":"2024-04-{:02}T12:00:00","deadlineAt":"2024-06-01T04:00:00"}})",
                                i == 0 ? "" : ",", i + 1, 1 + i % 9, i + 1, message, i % 3 == 0 ? "true" : "false",
                                1 + i % 28);
        }
        m_Box = fmt::format(R"({{"serverTime": "2024-04-30T12:00:00", "presents": [{}]}})", list);
        NetworkQueueManager::SetAnswerSource(this);
    }
    size_t Bytes() const { return m_Box.size(); }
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

/// The present screen over the box that the server holds, set up and played in, its frames run by `runUntil`.
Handle<PresentUI>
OpenPresentScreen(const std::function<void(std::string_view, const std::function<bool()>&)>& runUntil = RunUntil) {
    StartGame();
    bool isAnswered = false;
    GameSystem::Inst()->PresentMng()->Request_GetPresentList(Unowned([&](bool) { isAnswered = true; }));
    runUntil("the box", [&] { return isAnswered; });
    LoadQuestCameraScene();
    SceneLoader& loader = *SceneLoader::Inst();
    loader.AdditiveChildSceneAsync(eChildSceneID::PresentUI);
    runUntil("the present screen", [&] { return loader.IsCompleteAdditiveChildScene(eChildSceneID::PresentUI); });
    loader.ActivationChildScene(eChildSceneID::PresentUI);
    Handle<PresentUI> screen;
    runUntil("its root", [&] {
        screen =
            UIUtility::GetMenuComponent<PresentUI>(SceneDefine::GetSceneInfo(eChildSceneID::PresentUI).m_SceneName);
        return static_cast<bool>(screen);
    });
    screen->Setup();
    screen->PlayIn();
    int frames = 0;
    runUntil("the window to open", [&] { return ++frames > 30; });
    return screen;
}

/// Sorting and filtering a box read afresh and refilling the list with it, as after an answer. The aim is under 10 ms
/// of game code with a thousand presents; the argument is the number of presents.
void PresentRefresh(benchmark::State& state) {
    FullBoxServer server(static_cast<int>(state.range(0)));
    const Handle<PresentUI> screen = OpenPresentScreen();
    PresentWindow& window = *screen->GetPresentWindow();
    std::chrono::duration<double, std::milli> spent{};
    for (auto _ : state) {
        // The window keeps what it made of a box that has not changed: each time the manager reads it again.
        state.PauseTiming();
        bool isAnswered = false;
        GameSystem::Inst()->PresentMng()->Request_GetPresentList(Unowned([&](bool) { isAnswered = true; }));
        RunUntil("the box", [&] { return isAnswered; });
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        window.Refresh();
        spent += std::chrono::steady_clock::now() - begin;
        benchmark::DoNotOptimize(window.FilteredList().data());
    }
    state.counters["entries"] = Count(window.FilteredList());
    // With a thousand held, the figure that has an aim of its own.
    if (state.range(0) == 1000) {
        state.counters["present_refresh_ms ms"] = spent.count() / static_cast<double>(state.iterations());
    }
    World::Reset();
}
BENCHMARK(PresentRefresh)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

/// A frame of the present list scrolled to and fro, up to the draw list: with 4,000 presents, about as many as the
/// box's answer holds, it should cost as with twenty or a hundred.
void PresentListScroll(benchmark::State& state) {
    FullBoxServer server(static_cast<int>(state.range(0)));
    const Handle<PresentUI> screen = OpenPresentScreen();
    const Handle<ScrollViewBase> list = screen->GetPresentWindow()->Scroll();
    MeasureListScroll(state, list, state.range(0), "the list does not hold and scroll every present");
    World::Reset();
}
BENCHMARK(PresentListScroll)->Apply(FromShortToThousandLists)->Arg(4000);

/// A box at the bounds of its answer, in values and in bytes, opened: the worst frame from the request for it to the
/// window open, each frame run up to the draw list. The first present's message takes the bytes that the others
/// leave, and shows in the first cell.
void PresentBoxAtTheBounds(benchmark::State& state) {
    // Each present is an object of ten values, and the answer an object of two.
    const int PRESENTS = static_cast<int>((AnswerReader::MaxValuesFor("player/present/get_all") - 3) / 11);
    const size_t rest = AnswerReader::MAX_BYTES - FullBoxServer(PRESENTS).Bytes();
    FullBoxServer server(PRESENTS, rest - 1024);
    std::chrono::duration<double, std::milli> worst{};
    DrawList drawList;
    const auto timedRunUntil = [&](std::string_view what, const std::function<bool()>& isDone) {
        for (int frame = 0; !isDone(); ++frame) {
            if (frame == 3000) {
                throw std::runtime_error(fmt::format("gave up waiting for {}", what));
            }
            const auto start = std::chrono::steady_clock::now();
            World::RunFrame(Time::FIXED_STEP);
            drawList.Begin(nullptr);
            DrawSource::CollectAll(drawList);
            benchmark::DoNotOptimize(drawList.Sorted().data());
            worst =
                std::max<std::chrono::duration<double, std::milli>>(worst, std::chrono::steady_clock::now() - start);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    for (auto _ : state) {
        const Handle<PresentUI> screen = OpenPresentScreen(timedRunUntil);
        state.counters["entries"] = Count(screen->GetPresentWindow()->FilteredList());
        World::Reset();
    }
    state.counters["answer bytes"] = static_cast<double>(server.Bytes());
    state.counters["present_box_bound_worst_ms ms"] = worst.count();
}
BENCHMARK(PresentBoxAtTheBounds)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
