#include "Allocations.h"
#include "Launch.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/ItemListDB.h"
#include "net/AnswerSource.h"
#include "net/CorvelwwwParam.h"
#include "net/NetworkQueueManager.h"
#include "platform/render/DrawList.h"
#include "shop/ShopManager.h"
#include "shop/scene/ShopMain.h"
#include "shop/scene/ShopTradeListUI.h"
#include "system/GameSystem.h"
#include "system/scene/SceneDefine.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/select/TabGroup.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int RECIPES = 500;
/// A ticker page is shown 3 s and fades out and in again; at 60 frames a second this holds one turn and a little.
constexpr int FRAMES_PER_TAB = 240;
constexpr int MEASURED_FRAMES = 4 * FRAMES_PER_TAB;

/// The game's own trade items and nine more, so that the ticker of owned trade items has three pages to turn.
constexpr std::array PAYS = {7000, 7001, 9000, 7100, 7101, 7102, 7103, 7104, 7105, 7106, 7107, 7108};

void AddTradeItems() {
    auto& items = const_cast<ItemListDB&>(DatabaseManager::Current().GetItemListDB());
    for (int id : PAYS) {
        if (!items.Find(id)) {
            items.m_Params.push_back({.m_ID = id,
                                      .m_sortID = id,
                                      .m_Name = fmt::format("木札 {}", id),
                                      .m_SaleAmount = -1,
                                      .m_Type = eItemType::TradeItem});
        }
    }
}

/// Ordinary trades spread over the tabs, each paid with the trade items, and no chests.
class ManyTradesServer : public AnswerSource {
public:
    ManyTradesServer() {
        // What each tab is given for: upgrade, evolution and limit-break books, a whetstone, a ticket, a snack.
        constexpr std::array GIVES = {1000, 2000, 3000, 4000, 6001, 8001, 1011, 2101};
        std::string recipes;
        for (int i = 0; i < RECIPES; ++i) {
            recipes += fmt::format(R"({}{{"id": {}, "sort": {}, "groupId": -1, "eventType": -1, "dstType": 2,
                "dstId": {}, "dstAmount": 1, "limitCount": -1, "tradeMax": 10, "srcType1": 2, "srcId1": {},
                "srcAmount1": {}, "srcType2": 2, "srcId2": {}, "srcAmount2": 1}})",
                                   i == 0 ? "" : ",", i + 1, i + 1, GIVES[i % GIVES.size()], PAYS[i % PAYS.size()],
                                   1 + i % 7, PAYS[(i + 1) % PAYS.size()]);
        }
        m_Recipes = fmt::format(R"({{"itemTradeRecipes": [{}]}})", recipes);
        NetworkQueueManager::SetAnswerSource(this);
    }
    ~ManyTradesServer() { NetworkQueueManager::SetAnswerSource(nullptr); }
    ManyTradesServer(const ManyTradesServer&) = delete;
    ManyTradesServer& operator=(const ManyTradesServer&) = delete;

    void OnQueued(CorvelwwwParam& /*param*/) override {}
    bool TryAnswer(CorvelwwwParam& param) override {
        const std::string& path = param.GetPath();
        param.SetResponseJson(path == "player/item/trade/recipe/get_all" ? m_Recipes
                              : path == "player/chest/get_all"           ? R"({"chests": []})"
                                                                         : "{}");
        param.SetSystemError(CorvelwwwParam::eSystemError::None);
        return true;
    }

private:
    std::string m_Recipes;
};

/// Frames of the trade list over 500 trades, up to the draw list: every few seconds the next tab is chosen, and in
/// between the ticker of owned trade items turns its page. The aim is under 2 ms of game code.
void TradeListTab(benchmark::State& state) {
    StartGame();
    AddTradeItems();
    ManyTradesServer server;
    auto choice = MakeRef<ShopMainBase::SelectData>();
    choice->OnClickMainButton(ShopTradeTopUI::eMainButton::Trade);
    ShopMainBase::PushNextSceneData(choice);
    GameSystem::Inst()->GetSceneLoader()->TransitSceneAsync(eSceneID::Shop);
    Handle<ShopTradeListUI> screen;
    RunUntil("the trade list", [&] {
        screen = UIUtility::GetMenuComponent<ShopTradeListUI>(
            SceneDefine::GetSceneInfo(eChildSceneID::ShopTradeListUI).m_SceneName);
        return screen && screen->GetTabList().size() > 1;
    });
    int frames = 0;
    RunUntil("the list to open", [&] { return ++frames > 120; });

    const Handle<TabGroup> tabs = screen->GetComponentInChildren<TabGroup>();
    const std::vector<ShopTradeListUI::eTab> open = screen->GetTabList();
    DrawList drawList;
    int frame = 0;
    int tabChanges = 0;
    int tickerPages = 0;
    int lastPage = screen->GetHaveItemCurrentIdx();
    const int64_t before = AllocationCount();
    for (auto _ : state) {
        if (frame++ % FRAMES_PER_TAB == 0) {
            tabs->SetSelectIdx(static_cast<int>(open[tabChanges++ % open.size()]));
        }
        World::RunFrame(Time::FIXED_STEP);
        drawList.Begin(nullptr);
        DrawSource::CollectAll(drawList);
        benchmark::DoNotOptimize(drawList.Sorted().data());
        if (const int page = screen->GetHaveItemCurrentIdx(); page != lastPage) {
            lastPage = page;
            ++tickerPages;
        }
    }
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before) / state.iterations();
    state.counters["tabs"] = tabChanges;
    state.counters["pages"] = tickerPages;
    if (GameSystem::Inst()->ShopMng()->GetTradeListNum() != RECIPES) {
        state.SkipWithError("the shop does not hold the 500 trades");
    }
    World::Reset();
}
BENCHMARK(TradeListTab)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond);

} // namespace
