// A frame of the town in its town mode: every point that the field has open built on (nineteen buildings: the third
// area wakes only later in the story), ten residents of the inn, and two effects playing. The residents have no
// schedule from this server, so they keep to the inn: the counter "residents" tells how many walk the town. The aim is
// under 2 ms of game code a frame; a second figure times the same town while the player picks a free plot, with the
// markers over the points.
#include "Allocations.h"
#include "Launch.h"
#include "data/player/UserDataManager.h"
#include "net/AnswerSource.h"
#include "net/CorvelwwwParam.h"
#include "net/NetworkQueueManager.h"
#include "platform/render/DrawList.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/scene/SceneLoader.h"
#include "town/TownUtility.h"
#include "town/UserFieldCharaData.h"
#include "town/UserTownData.h"
#include "town/UserTownUtil.h"
#include "town/scene/TownMain.h"
#include "town/world/ITownObjectHandler.h"
#include "town/world/TownBuildTree.h"
#include "town/world/TownBuilder.h"
#include "town/world/TownCharaManager.h"
#include "town/world/TownEffectManager.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int MEASURED_FRAMES = 600;
constexpr int RESIDENTS = 10;
/// An effect plays again this often, so that two are always on screen.
constexpr int EFFECT_FRAMES = 45;

struct Placed {
    int64_t id;
    int objID;
    int point;
};

/// The inn, the six menus, the two open areas with the two works' buildings, and a facility on every plot.
std::vector<Placed> FullTown() {
    using namespace TownUtility;
    std::vector<Placed> town{{100, 10, 0}};
    for (const int menu : {1200, 1201, 1202, 1203, 1204, 1205}) {
        town.push_back({menu, menu, MakeMenuPointID(menu)});
    }
    for (int area = 1; area <= 2; ++area) {
        town.push_back({200 + area, 1, area});
        for (int plot = 1; plot <= 4; ++plot) {
            town.push_back({400 + 10 * area + plot, 30 + (area + plot) % 5, MakeBuildPointID(area, plot)});
        }
    }
    town.push_back({301, 100, MakeBuildContentID(1)});
    town.push_back({302, 110, MakeBuildContentID(2)});
    return town;
}

/// Answers the town's set-up from the layout, and anything else with nothing.
class TownServer final : public AnswerSource {
public:
    explicit TownServer(const std::vector<Placed>& placed) {
        std::string facilities;
        for (const Placed& each : placed) {
            facilities += fmt::format(R"({}{{"managedTownFacilityId": {}, "facilityId": {}, "buildPointIndex": {},
                "level": 1, "openState": 1, "actionTime": 0, "buildTime": 0}})",
                                      facilities.empty() ? "" : ",", each.id, each.objID, each.point);
        }
        m_Facilities =
            fmt::format(R"({{"serverTime": "2026-05-12T10:00:00", "managedTownFacilities": [{}]}})", facilities);
        m_Towns = fmt::format(R"({{"serverTime": "2026-05-12T10:00:00", "managedTowns": [
            {{"managedTownId": 900, "gridData": "{}"}}]}})",
                              UserTownUtil::CreateTownBuildListString());
        NetworkQueueManager::SetAnswerSource(this);
    }
    ~TownServer() { NetworkQueueManager::SetAnswerSource(nullptr); }
    TownServer(const TownServer&) = delete;
    TownServer& operator=(const TownServer&) = delete;

    void OnQueued(CorvelwwwParam& /*param*/) override {}
    bool TryAnswer(CorvelwwwParam& param) override {
        const std::string& path = param.GetPath();
        param.SetResponseJson(path == "player/town_facility/get_all" ? m_Facilities
                              : path == "player/town/get_all"        ? m_Towns
                                                                     : R"({"serverTime": "2026-05-12T10:00:00"})");
        param.SetSystemError(CorvelwwwParam::eSystemError::None);
        return true;
    }

private:
    std::string m_Facilities;
    std::string m_Towns;
};

/// The player's layout of the town, and the residents given their buildings.
void SettleThePlayer(const std::vector<Placed>& placed) {
    StartGame();
    UserDataManager& player = *GameSystem::Inst()->UserDataMng();
    UserTownData& layout = *player.GetUserTownData();
    for (const Placed& each : placed) {
        layout.AddBuildObjectData(MakeRef<UserTownData::BuildObjectData>(each.point, each.objID, true, 0, each.id, 0));
    }
    const auto& cards = player.UserCharaDatas();
    for (int i = 0; i < RESIDENTS && i < static_cast<int>(cards.size()); ++i) {
        const auto resident = player.UserFieldChara()->AddRoomInChara(cards[size_t(i)]->MngID(),
                                                                      cards[size_t(i)]->Param()->CharaID(), 1, i);
        resident->SetServerManageID(700 + i);
        resident->SetTownBuildManageID(placed[size_t(7 + i % (placed.size() - 7))].id);
    }
}

/// The town stands in its town mode.
Handle<TownBuilder> RaiseTheTown() {
    GameSystem::Inst()->GlobalParam()->SetIsHomeModeStart(false);
    GameSystem::Inst()->GetSceneLoader()->TransitSceneAsync(eSceneID::Town);
    Handle<TownBuilder> builder;
    RunUntil("the town", [&] {
        builder = World::FindComponent<TownBuilder>();
        const Handle<TownMain> main = World::FindComponent<TownMain>();
        return builder && builder->Mode() == TownBuilder::eMode::Main && main && main->IsIdleStep() &&
               main->NowMode() == TownMain::eMode::Town;
    });
    int frames = 0;
    RunUntil("the town to settle", [&] { return ++frames > 120; });
    return builder;
}

void MeasureTown(benchmark::State& state, bool pickingAPlot) {
    const std::vector<Placed> placed = FullTown();
    SettleThePlayer(placed);
    TownServer server(placed);
    const Handle<TownBuilder> builder = RaiseTheTown();
    if (pickingAPlot) {
        builder->SetBuildPointsEnable(TownBuilder::eSelectType::FreeBufPoint, 30, -1, -1);
    }
    DrawList drawList;
    int frame = 0;
    const int64_t before = AllocationCount();
    for (auto _ : state) {
        if (frame++ % EFFECT_FRAMES == 0) {
            for (const int64_t at : {301, 302}) {
                builder->SendHandleAction(
                    MakeRef<TownHandleActionEffectPlay>(5, Vector3(0, -0.5f, -50), Vector3(1.5f, 1.5f, 1.5f)), at);
            }
        }
        World::RunFrame(Time::FIXED_STEP);
        drawList.Begin(nullptr);
        DrawSource::CollectAll(drawList);
        benchmark::DoNotOptimize(drawList.Sorted().data());
    }
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before) / state.iterations();
    const int standing = static_cast<int>(std::ranges::count_if(placed, [&](const Placed& each) {
        const auto node = builder->GetBuildTree()->GetBuildPointTreeNode(each.point);
        return node && node->m_Pakage;
    }));
    if (standing != static_cast<int>(placed.size())) {
        // Outlives the call, whatever the library keeps of it.
        static std::string s_Error;
        s_Error = fmt::format("{} of {} buildings stand", standing, placed.size());
        state.SkipWithError(s_Error.c_str());
    }
    state.counters["residents"] = builder->CharaManager() ? builder->CharaManager()->CharaNum() : 0;
    state.counters["buildings"] = static_cast<double>(placed.size());
    World::Reset();
}

void TownFrame(benchmark::State& state) {
    MeasureTown(state, false);
}
BENCHMARK(TownFrame)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond);

void TownFramePickingAPlot(benchmark::State& state) {
    MeasureTown(state, true);
}
BENCHMARK(TownFramePickingAPlot)->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond);

} // namespace
