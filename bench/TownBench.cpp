// A frame of the town in its town mode, as a player far enough in the story to have all three areas has it: thirty
// buildings (the inn, the six menus, the three areas with six facilities each, and the two works; the third area's
// works point stays free), ten residents out at the buildings that their schedules send them to, and two effects
// playing. The shipped field has four plots an area, so the benchmark gives its field two more in each area before the
// town is raised: the field's model and its table of points, as loaded, get the extra plots and their rows. The counter
// "residents" tells how many stand in the town, "walking" how many of them are out of the inn. The aim is under 2 ms
// of game code a frame; a second figure times the same town while the player picks a plot for a facility (every plot
// is taken, so no marker shows: it times the picking mode's own work).
#include "Allocations.h"
#include "FullTown.h"
#include "Launch.h"
#include "assets/bundles/CorvelResourceManager.h"
#include "character/CharacterEnums.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "net/AnswerSource.h"
#include "net/CorvelwwwParam.h"
#include "net/NetworkQueueManager.h"
#include "net/codec/Base64Json.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/core/Json.h"
#include "platform/render/DrawList.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/scene/SceneLoader.h"
#include "town/TownUtility.h"
#include "town/UserFieldCharaData.h"
#include "town/UserScheduleData.h"
#include "town/UserTownData.h"
#include "town/UserTownUtil.h"
#include "town/field/map/FieldMapManager.h"
#include "town/field/map/FieldObjHandleChara.h"
#include "town/scene/TownMain.h"
#include "town/world/ITownObjectHandler.h"
#include "town/world/TownBuildTree.h"
#include "town/world/TownBuilder.h"
#include "town/world/TownCharaManager.h"
#include "town/world/TownEffectManager.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <stdexcept>

namespace {

constexpr int MEASURED_FRAMES = 600;
constexpr int RESIDENTS = 10;
/// The inn's rooms hold five each: the main room, then the annex.
constexpr int ROOM_LIVE = UserFieldCharaData::ROOM_LIVE_MAX;
/// An effect plays again this often, so that two are always on screen.
constexpr int EFFECT_FRAMES = 45;
constexpr const char* SERVER_TIME = "2026-05-12T10:00:00";

/// Where a resident spends the hours around ten in the morning: at the post office, at the tea room, practising at a
/// training facility, or at home in the inn.
struct Outing {
    UserScheduleData::eType type;
    int tag;
};
constexpr std::array<Outing, RESIDENTS> OUTINGS{{{UserScheduleData::eType::Office, 100},
                                                 {UserScheduleData::eType::Office, 100},
                                                 {UserScheduleData::eType::Office, 110},
                                                 {UserScheduleData::eType::Office, 110},
                                                 {UserScheduleData::eType::Town, 200},
                                                 {UserScheduleData::eType::Town, 200},
                                                 {UserScheduleData::eType::Town, 200},
                                                 {UserScheduleData::eType::Town, 200},
                                                 {UserScheduleData::eType::Town, 200},
                                                 {UserScheduleData::eType::Room, UserScheduleData::ROOM_TAG}}};

/// A day at home but for the outing from nine to noon, set at nine: Base64 of its JSON, as the server keeps it.
std::string ScheduleOf(const Outing& outing) {
    using eType = UserScheduleData::eType;
    constexpr int NINE = 9 * 3600, NOON = 12 * 3600, DAY = 24 * 3600;
    UserScheduleData::Play play;
    const auto day = MakeRef<UserScheduleData::ListPack>();
    day->m_Table = {{eType::Room, 0, NINE, UserScheduleData::ROOM_TAG},
                    {outing.type, NINE, NOON - NINE, outing.tag},
                    {eType::Room, NOON, DAY - NOON, UserScheduleData::ROOM_TAG}};
    day->m_SettingTime = day->m_ChangeStateTime = (DateTime(2026, 5, 12, 9, 0) - DateTime::UnixEpoch()).Ticks();
    play.m_DayListUp[0] = day;
    return Base64Json::Write(play);
}

struct Resident {
    int64_t partyID;
    int64_t charaID;
    Outing outing;
};

/// Answers the town's set-up from the layout and the residents' schedules, and anything else with nothing.
class TownServer final : public AnswerSource {
public:
    TownServer(const std::vector<Placed>& placed, const std::vector<Resident>& residents) {
        std::string facilities;
        for (const Placed& each : placed) {
            facilities += fmt::format(R"({}{{"managedTownFacilityId": {}, "facilityId": {}, "buildPointIndex": {},
                "level": 1, "openState": 1, "actionTime": 0, "buildTime": 0}})",
                                      facilities.empty() ? "" : ",", each.id, each.objID, each.point);
        }
        m_Facilities = fmt::format(R"({{"serverTime": "{}", "managedTownFacilities": [{}]}})", SERVER_TIME, facilities);
        m_Towns = fmt::format(R"({{"serverTime": "{}", "managedTowns": [
            {{"managedTownId": 900, "gridData": "{}"}}]}})",
                              SERVER_TIME, UserTownUtil::CreateTownBuildListString());
        Value members = Value::List();
        for (const Resident& resident : residents) {
            Value member = Value::Map();
            member.Set("managedPartyMemberId", resident.partyID);
            member.Set("managedCharacterId", resident.charaID);
            member.Set("flag", 0);
            member.Set("scheduleTable", ScheduleOf(resident.outing));
            members.Add(member);
        }
        Value schedules = Value::Map();
        schedules.Set("serverTime", SERVER_TIME);
        schedules.Set("members", members);
        m_Schedules = Json::Write(schedules);
        m_Nothing = fmt::format(R"({{"serverTime": "{}"}})", SERVER_TIME);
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
                              : path == "player/schedule/get_all"    ? m_Schedules
                                                                     : m_Nothing);
        param.SetSystemError(CorvelwwwParam::eSystemError::None);
        return true;
    }

private:
    std::string m_Facilities;
    std::string m_Towns;
    std::string m_Schedules;
    std::string m_Nothing;
};

/// The player's layout of the town, grown to show its third area, and the residents living at the inn.
std::vector<Resident> SettleThePlayer(const std::vector<Placed>& placed) {
    StartGame();
    UserDataManager& player = *GameSystem::Inst()->UserDataMng();
    UserTownData& layout = *player.GetUserTownData();
    layout.SetLevel(THIRD_AREA_LEVEL);
    for (const Placed& each : placed) {
        layout.AddBuildObjectData(MakeRef<UserTownData::BuildObjectData>(each.point, each.objID, true, 0, each.id, 0));
    }
    // The launch has no account: the residents are cards of the game's first characters, with their classes and the
    // works they belong to, in the order of their outings: two of the post office, two of the tea room, one of each
    // class to practise, and one who stays at home.
    struct Card {
        int charaID;
        eClassType classType;
        int named;
    };
    constexpr std::array<Card, RESIDENTS> CARDS{{{10000, eClassType::Fighter, 0},
                                                 {10100, eClassType::Fighter, 1},
                                                 {10300, eClassType::Magician, 3},
                                                 {10400, eClassType::Knight, 4},
                                                 {10001, eClassType::Fighter, 0},
                                                 {10110, eClassType::Knight, 1},
                                                 {10200, eClassType::Priest, 2},
                                                 {10210, eClassType::Magician, 2},
                                                 {10410, eClassType::Alchemist, 4},
                                                 {10310, eClassType::Priest, 3}}};
    std::vector<Resident> residents;
    UserDataManager::Characters cards;
    for (int i = 0; i < RESIDENTS; ++i) {
        const int64_t mngID = 800 + i;
        const auto card = MakeRef<UserCharacterData>();
        card->SetMngID(mngID);
        card->Param()->SetMngID(mngID);
        card->Param()->SetCharaID(CARDS[size_t(i)].charaID);
        card->Param()->SetClassType(CARDS[size_t(i)].classType);
        card->Param()->SetNamedType(static_cast<eCharaNamedType>(CARDS[size_t(i)].named));
        cards.push_back(card);
        const auto resident =
            player.UserFieldChara()->AddRoomInChara(mngID, CARDS[size_t(i)].charaID, 1 + i / ROOM_LIVE, i % ROOM_LIVE);
        resident->SetServerManageID(700 + i);
        resident->SetTownBuildManageID(placed.front().id);
        residents.push_back({700 + i, mngID, OUTINGS[size_t(i)]});
    }
    player.SetUserCharaDatas(cards);
    return residents;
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
    const std::vector<Resident> residents = SettleThePlayer(placed);
    TownServer server(placed, residents);
    std::optional<WiderField> field;
    field.emplace(RunUntil);
    const Handle<TownBuilder> builder = RaiseTheTown();
    if (pickingAPlot) {
        builder->SetBuildPointsEnable(TownBuilder::eSelectType::FreeBufPoint, 30, -1, -1);
    }
    DrawList drawList;
    int frame = 0;
    const int64_t before = AllocationCount();
    for (auto _ : state) {
        if (frame++ % EFFECT_FRAMES == 0) {
            for (const int64_t at : WORKS_BUILDINGS) {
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
    // Out of the inn, at the building that the schedule sent them to.
    state.counters["walking"] = static_cast<double>(std::ranges::count_if(residents, [&](const Resident& each) {
        const Ref<FieldObjHandleChara> chara = FieldMapManager::GetCharaState(each.charaID);
        return chara && chara->GetStayBuildMngID() != -1 && chara->GetStayBuildMngID() != placed.front().id;
    }));
    state.counters["buildings"] = static_cast<double>(placed.size());
    field.reset();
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
