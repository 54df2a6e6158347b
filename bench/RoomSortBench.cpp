// A room's per-frame work that grows with what stands in it: the drawing order of 50 pieces and 10 characters on the
// main floor and the pass of its small effects. The aim is under 0.5 ms a frame.
#include "room/builder/RoomBuilderBase.h"
#include "room/chara/IRoomCharaManager.h"
#include "room/effect/RoomEnvEffectManager.h"
#include "room/floor/IRoomFloorManager.h"
#include "room/object/IRoomObjectControll.h"
#include "room/tables/RoomEnvEffectDB.h"
#include "support/TestTables.h"

#include <benchmark/benchmark.h>

namespace {

class Piece : public IRoomObjectControll {
    COMPONENT(Piece, IRoomObjectControll);

public:
    // A piece is `size` cells wide and one deep.
    void Place(eRoomObjectCategory category, float x, float y, int size, int64_t id) {
        m_Category = category;
        m_ManageID = id;
        m_BlockData->SetPos(x, y);
        m_BlockData->SetSize({float(size), 1});
    }
    // Ids divisible by three report the sitting motion. Among the characters, whose ids are 50 to
    // 59, those are 51, 54 and 57.
    std::string GetPlayingAnim() const override { return m_ManageID % 3 == 0 ? "sit_R" : "walk"; }
};
FIELDS(Piece);

class Room : public RoomBuilderBase {
    COMPONENT(Room, RoomBuilderBase);

public:
    Handle<IRoomCharaManager> GetCharaManager() const override { return {}; }
    void RequestEvent(Ref<IRoomEventCommand>) override {}
    void DestroyObjectQue(const Handle<IRoomObjectControll>&) override {}
    void RequestCharaMoveMode(bool) override {}
    void SendActionToOwner(Ref<IMainComCommand>) override {}
    int GetFloorNO() const override { return 1; }
    // Sorts the first floor, so Floor() must have run once before.
    void SortRoom() override { m_FloorObject[0]->BuildSortingOrder(0, 0); }

    // Creates the floor on the first call and returns that same one afterwards.
    IRoomFloorManager& Floor() {
        if (m_FloorObject.empty()) {
            RoomFloorCateory layout;
            layout.m_SizeX = layout.m_SizeY = 8;
            layout.m_SizeZ = 3;
            m_FloorObject.push_back(IRoomFloorManager::CreateFloorManager(layout));
            m_FloorObject.back()->CreateObject(GetNode(), true);
        }
        return *m_FloorObject[0];
    }
};
FIELDS(Room);

void RoomFrame(benchmark::State& state) {
    // One effect depends on an object and one on a character's motion, so the effects' pass has
    // both kinds of condition to check.
    TestTables tables({MakeTable<RoomEnvEffectDB>(
        "RoomEnvEffect",
        {{.m_Conditions = {"exist_obj:500001"}, .m_ConnectCondition = eRoomEnvEffectConnectCond::Object},
         {.m_Conditions = {"play_anim:sit"}, .m_ConnectCondition = eRoomEnvEffectConnectCond::Chara}})});
    const auto room = Node::Create("Room")->AddComponent<Room>();
    auto& floor = room->Floor();
    for (int i = 0; i < 60; ++i) {
        const auto piece = Node::Create("Piece")->AddComponent<Piece>();
        // The first fifty are furniture and the last ten characters.
        const bool chara = i >= 50;
        // Number 51, a character, lands at x = 153 % 8 = 1 and y = 255 % 8 + 0.5 = 7.5, with a
        // width of 2. Positions repeat every eight numbers, so many pieces share a place and the
        // sort has plenty of overlaps to order.
        piece->Place(chara ? eRoomObjectCategory::Num : eRoomObjectCategory::Goods, float((i * 3) % 8),
                     float((i * 5) % 8) + (chara ? 0.5f : 0), 1 + i % 2, i);
        floor.AttachSortObject(piece, chara ? 1000 : 0, chara);
    }
    const auto effects = Node::Create("Effects")->AddComponent<RoomEnvEffectManager>();
    effects->Setup(room);
    for (auto _ : state) {
        World::RunFrame(Time::FIXED_STEP);
        benchmark::DoNotOptimize(floor.GetObject(0).Get());
    }
    // Reports how many entries the floor's list holds, which shows the size of the load behind the
    // time.
    state.counters["entries"] = floor.GetObjectListNum();
    World::Reset();
}
BENCHMARK(RoomFrame)->Unit(benchmark::kMillisecond);

} // namespace
