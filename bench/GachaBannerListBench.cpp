/*
 * Times the banner list of the gacha select screen with as many lotteries as the benchmark's
 * argument says. ManyLotteriesServer stands in as the source of answers, so the list's length is
 * set here. The benchmark starts the game, installs that source, requests the lotteries and opens
 * the screen only once they are answered. It then leaves the list some frames to come in before
 * the measured scrolling begins.
 */
#include "Launch.h"
#include "ListFrames.h"
#include "gacha/Gacha.h"
#include "gacha/select/GachaInfoBannerScrollView.h"
#include "gacha/select/GachaSelectUI.h"
#include "net/AnswerSource.h"
#include "net/CorvelwwwParam.h"
#include "net/NetworkQueueManager.h"
#include "system/GameSystem.h"
#include "system/scene/SceneDefine.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/UIUtility.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int MEASURED_FRAMES = 600;
constexpr int FIRST_LOTTERY = 100;

/// That many lotteries, every one with its banner in the list.
class ManyLotteriesServer : public AnswerSource {
public:
    // Builds the whole answer once, so that a request later costs only handing it over.
    explicit ManyLotteriesServer(int lotteries) {
        std::string list;
        for (int i = 0; i < lotteries; ++i) {
            // Doubled braces come out as single ones, and the first placeholder is the comma
            // between entries. For i = 1 the entry starts with a comma and has id 101 and sort 2.
            list += fmt::format(R"({}{{"gacha": {{"id": {}, "name": "灯まつり召喚 {}", "bannerId": "akari",
                "type": 2, "gem1": 150, "gem10": 1500, "first10": -1, "itemId": -1, "unlimitedGem": -1,
                "rateUpTicketId": -1, "reDrawItemId": -1, "sort": {}}}, "gem1FreeDrawCount": 0}})",
                                i == 0 ? "" : ",", FIRST_LOTTERY + i, i + 1, i + 1);
        }
        m_Lotteries = fmt::format(R"({{"serverTime": "2024-04-30T12:00:00", "gachas": [{}]}})", list);
        // The queue gets a pointer to this very object, hence no copies, and the destructor takes
        // it back.
        NetworkQueueManager::SetAnswerSource(this);
    }
    ~ManyLotteriesServer() { NetworkQueueManager::SetAnswerSource(nullptr); }
    ManyLotteriesServer(const ManyLotteriesServer&) = delete;
    ManyLotteriesServer& operator=(const ManyLotteriesServer&) = delete;

    void OnQueued(CorvelwwwParam& /*param*/) override {}
    // Takes every request: a path other than the lotteries' is answered with an error, so it is
    // not left waiting.
    bool TryAnswer(CorvelwwwParam& param) override {
        const bool isLotteries = param.GetPath() == "player/gacha/get_all";
        param.SetResponseJson(isLotteries ? m_Lotteries : "");
        param.SetSystemError(isLotteries ? CorvelwwwParam::eSystemError::None : CorvelwwwParam::eSystemError::Unknown);
        return true;
    }

private:
    std::string m_Lotteries;
};

/// A frame of the select screen's banner list dragged to and fro, up to the draw list. The aim is under 1 ms of game
/// code; the argument is the number of lotteries.
void GachaBannerListDrag(benchmark::State& state) {
    StartGame();
    ManyLotteriesServer server(static_cast<int>(state.range(0)));
    Gacha& gacha = *GameSystem::Inst()->GetGacha();
    bool isAnswered = false;
    gacha.Request_GachaGetAll(
        Unowned([&](const Ref<CorvelwwwParam>&, const Ref<GachaResponseTypes::GetAll>&) { isAnswered = true; }), false);
    // The callback writes to a local, and the screen is later set up from this same gacha, so
    // nothing goes on before the answer.
    RunUntil("the lotteries", [&] { return isAnswered; });
    LoadQuestCameraScene();

    SceneLoader& loader = *SceneLoader::Inst();
    loader.AdditiveChildSceneAsync(eChildSceneID::GachaSelectUI);
    RunUntil("the select screen", [&] { return loader.IsCompleteAdditiveChildScene(eChildSceneID::GachaSelectUI); });
    loader.ActivationChildScene(eChildSceneID::GachaSelectUI);
    Handle<GachaSelectUI> screen;
    // The root is looked up again and again until it is found, as the scene may not have it right
    // after activation.
    RunUntil("its root", [&] {
        screen = UIUtility::GetMenuComponent<GachaSelectUI>(
            SceneDefine::GetSceneInfo(eChildSceneID::GachaSelectUI).m_SceneName);
        return static_cast<bool>(screen);
    });
    screen->Setup(gacha);
    screen->PlayIn();
    int frames = 0;
    // Holds on the 61st check.
    RunUntil("the banners to come in", [&] { return ++frames > 60; });

    const Handle<GachaInfoBannerScrollView> list = screen->GetComponentInChildren<GachaInfoBannerScrollView>();
    MeasureListScroll(state, list, state.range(0), "the banner list does not hold and scroll every lottery");
    // The world goes while the server is still installed, since the server's destructor runs only
    // at the end of the function.
    World::Reset();
}
// The fixed count also spares the setup: left to choose, the library would run the whole function
// repeatedly to find one.
BENCHMARK(GachaBannerListDrag)->Arg(30)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond);

} // namespace
