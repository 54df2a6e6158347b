// A room's characters at their busiest: five walking about and two at furniture, playing their scripts. The aim is
// under 1 ms of game code a frame.
#include "character/tables/CharacterListDB.h"
#include "data/binary/CRC32.h"
#include "room/anim/RoomAnimePlay.h"
#include "room/builder/RoomBuilderBase.h"
#include "room/chara/CharaActionPlayAnime.h"
#include "room/chara/IRoomCharaManager.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "room/floor/IRoomFloorManager.h"
#include "room/grid/RoomGridState.h"
#include "room/script/RoomActionDataPakage.h"
#include "room/tables/RoomObjectListDB.h"
#include "support/TestTables.h"

#include <benchmark/benchmark.h>

namespace {

// The least a room must define to be created: requests and events are dropped, and there is no
// character manager to hand out.
class ResidentsRoom : public RoomBuilderBase {
    COMPONENT(ResidentsRoom, RoomBuilderBase);

public:
    Handle<IRoomCharaManager> GetCharaManager() const override { return {}; }
    void RequestEvent(Ref<IRoomEventCommand>) override {}
    void DestroyObjectQue(const Handle<IRoomObjectControll>&) override {}
    void RequestCharaMoveMode(bool) override {}
    void SendActionToOwner(Ref<IMainComCommand>) override {}
    int GetFloorNO() const override { return 1; }

    // Appends a floor and its grid together, so that one index finds both in m_FloorObject and
    // m_GridStatus. Both are given the same size and the same height of 3.
    void AddFloor(int size) {
        RoomFloorCateory layout;
        layout.m_SizeX = layout.m_SizeY = size;
        layout.m_SizeZ = 3;
        m_FloorObject.push_back(IRoomFloorManager::CreateFloorManager(layout));
        m_FloorObject.back()->CreateObject(GetNode(), true);
        m_GridStatus.push_back(std::make_unique<RoomGridState>());
        m_GridStatus.back()->SetUp(size, size, 3);
    }
};
FIELDS(ResidentsRoom);

// Adds nothing to its base; it gives the seats a concrete component type to be created with.
class Bench : public IRoomObjectControll {
    COMPONENT(Bench, IRoomObjectControll);
};
FIELDS(Bench);

/// The common motions, of which the residents only ever walk.
Ref<RoomAnimePlay::RoomAnimePlayTagList> WalkingTags() {
    auto table = MakeRef<RoomAnimePlay::RoomAnimePlayTagList>();
    for (const char* name : {"Idle", "Walk", "Enjoy", "Pic", "Rejoice", "Sit"}) {
        // Motions are keyed by the CRC32 of their name. SittingScript hashes "Sit" the same way,
        // so the two spellings must stay equal.
        table->m_AnimeTag.m_AnimeAccess.push_back({.m_KeyCode = CRC32::Calc(std::string_view(name)),
                                                   .m_LR = 1,
                                                   .m_Num = 1,
                                                   .m_BaseName = std::string("room_") + name});
    }
    using eMode = RoomCharaActMode::eMode;
    // Idle and Move each list Move as their one entry, so the table offers no other mode to go to.
    table->m_AnimeTag.m_ActionAccess = {{eMode::Idle, {{eMode::Move, 100}}}, {eMode::Move, {{eMode::Move, 100}}}};
    return table;
}

/// Onto the bench, a while seated with a balloon, off again, and round once more.
Ref<RoomActionScriptDB> SittingScript() {
    auto script = MakeRef<RoomActionScriptDB>();
    script->m_AccessKey = 1;
    // Appends a command and returns it for its own fields to be filled in. The reference is to the
    // command, not to the table's slot, so later growth of the table does not disturb it. The
    // casts below are unchecked: each must name the type that belongs to the kind passed in.
    const auto add = [&](eRoomScriptCommand kind, float time) -> IRoomScriptData& {
        auto key = IRoomScriptData::CreateScriptData(kind);
        key->m_Time = time;
        script->m_Table.push_back(key);
        return *key;
    };
    auto& in = static_cast<CActScriptKeyProgramEvent&>(add(eRoomScriptCommand::ProgramEvent, 0));
    in.m_EventID = RoomProgramEvent::GO_TO;
    // The move onto the seat takes from 0 to 0.5, which is when the sitting motion starts; the
    // move back takes from 2 to 2.5, when the jump comes.
    in.m_EvtTime = 0.5f;
    static_cast<CActScriptKeyPlayAnim&>(add(eRoomScriptCommand::AnimePlay, 0.5f)).m_Category =
        CRC32::Calc(std::string_view("Sit"));
    static_cast<CActScriptKeyPopUp&>(add(eRoomScriptCommand::PopupMsg, 0.6f)).m_PopUpTime = 1;
    auto& out = static_cast<CActScriptKeyProgramEvent&>(add(eRoomScriptCommand::ProgramEvent, 2));
    out.m_EventID = RoomProgramEvent::COME_BACK;
    out.m_EvtTime = 0.5f;
    auto& again = static_cast<CActScriptKeyJump&>(add(eRoomScriptCommand::Jump, 2.5f));
    // The jump is the fifth command, at index 4, so four back is index 0, the move onto the bench.
    // A command added in between needs a larger offset. The keys' times count from the script's
    // start, which is why the frame is reset as well.
    again.m_Offset = -4;
    again.m_FrameReset = true;
    return script;
}

void RoomResidentsFrame(benchmark::State& state) {
    TestTables tables({MakeTable<CharacterListDB>("CharacterList", {{.m_CharaID = 1}}),
                       MakeTable<RoomObjectListDB>("RoomObjectList", {{.m_ID = 1}})});
    // The motions and the scripts are set for the whole class, not for one room, so they are in
    // place before the first character is created and are taken away again at the end.
    RoomAnimePlay::SetTable(WalkingTags());
    auto pakage = MakeRef<RoomActionDataPakage>();
    pakage->m_TagTable = {SittingScript()};
    RoomActionDataPakage::SetPakage(pakage);
    const auto room = Node::Create("Room")->AddComponent<ResidentsRoom>();
    room->AddFloor(8);
    const auto resident = [&](int x, int y) {
        const auto chara = Node::Create("Resident", room->GetNode())->AddComponent<RoomObjectCtrlChara>();
        chara->LinkManager(room, {});
        chara->Setup({});
        chara->Initialize(x, y);
        chara->SetGridPosition(x, y, 0);
        return chara;
    };
    for (int i = 0; i < 5; ++i) {
        resident(i, i % 2 == 0 ? 1 : 6);
    }
    // Each action is kept beside the character it drives, since both are needed for every update.
    // The vector owns the actions.
    std::vector<std::pair<Handle<RoomObjectCtrlChara>, std::unique_ptr<CharaActionSitStraight>>> sitters;
    for (int i = 0; i < 2; ++i) {
        const auto seat = Node::Create("Bench", room->GetNode())->AddComponent<Bench>();
        seat->GetNode()->SetPosition({float(i), 2, 0});
        // The two sitters start at (6, 2) and (6, 5), clear of the five walkers' starting cells.
        const auto chara = resident(6, 2 + 3 * i);
        auto action = std::make_unique<CharaActionSitStraight>();
        action->RequestObjEventMode(*seat, *chara, {.m_Type = eRoomObjectEventType::PlayAnime2, .m_Table = {1}});
        sitters.emplace_back(chara, std::move(action));
    }
    for (auto _ : state) {
        World::RunFrame(Time::FIXED_STEP);
        // The sitting actions are driven by hand here, once after each world frame, so their cost
        // is part of the measured time.
        for (auto& [chara, action] : sitters) {
            benchmark::DoNotOptimize(action->UpdateObjEventMode(*chara));
        }
    }
    // The actions let go while their characters and the shared tables still exist; the world is
    // reset last.
    for (auto& [chara, action] : sitters) {
        action->Release();
    }
    RoomActionDataPakage::SetPakage(nullptr);
    RoomAnimePlay::SetTable(nullptr);
    World::Reset();
}
BENCHMARK(RoomResidentsFrame)->Unit(benchmark::kMillisecond);

} // namespace
