/*
 * Builds a player's room over many frames and then runs it. Prepare picks the player, and Update
 * carries out the step that m_Mode names: network and tables, background and floors, furniture in
 * batches, then characters, until Main. A step whose loads are unfinished returns and is tried
 * again next frame. Each floor's manager and cell grid sit at the same index of two lists. The day
 * and night switch goes out as event commands, whose queue runs after the step. Destroy sets the
 * step back to None, and CheckWithProcDestory tells when the teardown is complete.
 */
#include "room/builder/RoomBuilder.h"

#include <unordered_map>

#include "assets/ObjectResourceManager.h"
#include "assets/sound/SoundIds.h"
#include "assets/sound/SoundManager.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserDataUtil.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "room/RoomObjectOption.h"
#include "room/RoomUtility.h"
#include "room/UserRoomData.h"
#include "room/UserRoomUtil.h"
#include "room/camera/RoomGameCamera.h"
#include "room/chara/IRoomCharaManager.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "room/event/RoomEventCommands.h"
#include "room/floor/IRoomFloorManager.h"
#include "room/grid/RoomDefine.h"
#include "room/grid/RoomGridState.h"
#include "room/object/RoomObjectControllCreate.h"
#include "room/scene/IMainComCommand.h"
#include "room/scene/IRoomScene.h"
#include "room/scene/IRoomServices.h"
#include "room/tables/RoomListDB.h"
#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomObjectListUtil.h"
#include "system/GameSystem.h"
#include "town/ScheduleTimeUtil.h"
#include "town/TownUtility.h"
#include "town/field/map/FieldMapManager.h"

FIELDS(RoomBuilder, m_FloorCategory);

using CharacterDefine::eDir;
using C = eRoomObjectCategory;

namespace {

// Holds from Prepare until UpdatePrepareCharas lowers the rate to PLAY_FRAME_RATE.
constexpr int PREPARE_FRAME_RATE = 60;
constexpr int PLAY_FRAME_RATE = 30;
constexpr float CAMERA_Z = -1000;
constexpr int BG_LAYER = RoomDefine::ORDER_BG;
constexpr int WALL_AND_FLOOR_LAYER = -960;
// An object's access key divided by this gives its category: 300012 / 100000 is category 3.
constexpr int CATEGORY_KEY = 100000;
/// The move range of a room with a sleep floor beside its main one.
constexpr Rect WIDE_ROOM{-5, -4, 17.5f, 8};

// Null when there is no current room scene, so each caller tests the result; `what` only names the
// missing thing in the log.
IRoomServices* Services(std::string_view what) {
    auto* services = IRoomServices::Current();
    if (!services) {
        Log::Warning("room: no room scene carries {}", what);
    }
    return services;
}

SoundManager* Sounds() {
    const auto system = GameSystem::Inst();
    return system && system->SoundMng() ? system->SoundMng().Get() : nullptr;
}

// Gives -1 while no user data is held; Prepare compares this id with the requested one to decide
// whether the room is the player's own.
int64_t OwnPlayerID() {
    const auto system = GameSystem::Inst();
    if (!system || !system->UserDataMng() || !system->UserDataMng()->GetUserData()) {
        return -1;
    }
    return system->UserDataMng()->GetUserData()->ID();
}

/// The room's piece of that category, or, when the record lacks it, the default of its kind of room.
Ref<UserRoomData::PlacementData> PartOf(const UserRoomData& room, C category) {
    if (auto placement = UserRoomUtil::GetCategoryToPlacementData(room, category)) {
        return placement;
    }
    const auto& defaults = DatabaseManager::Current().GetRoomListDB();
    const RoomListDB_Param* row = defaults.Find(room.FloorID());
    if (!row) {
        row = defaults.Find(RoomDefine::DEFAULT_ROOM_FLOOR_ID);
    }
    // A category other than floor or wall takes the background's id. The 0 used without a row only
    // reaches the log, as the next test returns before it could be placed.
    const int id = !row ? 0 : category == C::Floor ? row->m_FloorID : category == C::Wall ? row->m_WallID : row->m_BgID;
    Log::Warning("room {}: no {} placed, the room's default {} is shown", room.MngID(),
                 EnumNames::NameOf(typeid(C), ToInt(category)), id);
    // Without even the default room's row the result is empty, and BuildFloors leaves that part
    // out.
    if (!row) {
        return {};
    }
    // This placement stands in for the missing one during the build only; it is not added to the
    // room's record.
    auto placement = MakeRef<UserRoomData::PlacementData>();
    placement->m_ObjectID = RoomObjectListUtil::CategoryIDToAccessKey(category, id);
    placement->m_RoomNo = UserRoomData::PlacementData::ROOM_WIDE;
    return placement;
}

} // namespace

RoomBuilder::RoomBuilder() = default;
RoomBuilder::~RoomBuilder() = default;

void RoomBuilder::OnCreate() {
    RoomBuilderBase::OnCreate();
    ObjectResourceManager::SetUpManager(GetNode());
    m_Camera = Camera::Main();
    if (m_Camera) {
        const Vector3 pos = m_Camera->GetNode()->LocalPosition();
        // Only the depth is changed; the camera keeps its own x and y.
        m_Camera->GetNode()->SetLocalPosition({pos.x, pos.y, CAMERA_Z});
    }
    m_ActivePlay = false;
    m_ObjTouch = std::make_unique<IRoomObjectControll::ObjTouchState>(m_RoomCamera);
}

void RoomBuilder::OnDestroy() {
    m_ObjectCache.Destroy();
    ObjectResourceManager::ReleaseCheck();
}

void RoomBuilder::Initialize() {
    m_ObjectCache.Initialize(GetNode());
}

bool RoomBuilder::IsPreparing() const {
    // Relies on the order of eMode: the preparing steps lie together, with None below them and the
    // Main steps above. A new preparing step must be declared between these two ends.
    return m_Mode >= eMode::Prepare_First && m_Mode <= eMode::Prepare_Charas_Wait;
}

bool RoomBuilder::Prepare(int64_t playerId, bool) {
    // Any step but None means that a room is being prepared or shown, so a second call is refused
    // until Destroy has set the step back.
    if (m_Mode != eMode::None) {
        return false;
    }
    World::SetTargetFrameRate(PREPARE_FRAME_RATE);
    if (m_IsBuilt) {
        return false;
    }
    ChangeStep(eMode::Prepare_First);
    m_SelectPlayerId = playerId;
    // Decides whether the room may be edited, and is handed on to the character manager when that
    // is linked up.
    m_FieldPartyInSchedule = playerId == OwnPlayerID();
    UserDataUtil::LinkUpUtil();
    // The first step polls IsNetworkSetUp for the set-up started here, and the build does not move
    // on before it is done.
    if (auto* services = Services("room network")) {
        services->SetUpNetwork(GetNode(), playerId);
    }
    return true;
}

Ref<UserRoomData> RoomBuilder::Room() const {
    // Looked up by id on every call instead of being held, so the result can be empty, before a
    // room is chosen for instance; callers must test it.
    return UserRoomUtil::GetManageIDToUserRoomData(m_UserRoomManageID);
}

int RoomBuilder::GetFloorNO() const {
    const auto room = Room();
    return room ? room->FloorID() : RoomDefine::DEFAULT_ROOM_FLOOR_ID;
}

uint8_t RoomBuilder::TimeCategoryOf(int hour) {
    // Hours 6 to 17 are day (0), the rest night (1): 5 gives 1, 6 gives 0, 17 gives 0, 18 gives 1.
    return hour < SUNRISE_HOUR || hour >= SUNSET_HOUR ? 1 : 0;
}

void RoomBuilder::Update() {
    switch (m_Mode) {
    case eMode::Prepare_First: UpdatePrepareFirst(); break;
    case eMode::Prepare_Bg: UpdatePrepareBg(); break;
    case eMode::Prepare_Floor_Wait: UpdatePrepareFloorWait(); break;
    case eMode::Prepare_Placements: UpdatePreparePlacements(); break;
    case eMode::Prepare_Placements_Wait: UpdatePreparePlacementsWait(); break;
    case eMode::Prepare_Charas: UpdatePrepareCharas(); break;
    case eMode::Prepare_Charas_Wait: UpdatePrepareCharasWait(); break;
    case eMode::Main:
    case eMode::Main_CharaMove: UpdateMain(); break;
    case eMode::Main_Edit: UpdateEdit(); break;
    case eMode::Main_EditRetry: UpdateEditRetry(); break;
    default: break;
    }
    // Runs in every mode, after the step, so commands that the step requested are already queued
    // by now.
    m_EventQue.Update(*this);
}

void RoomBuilder::UpdatePrepareFirst() {
    auto* services = Services("room network");
    if (!services || !services->IsNetworkSetUp()) {
        return;
    }
    if (auto* sounds = Sounds()) {
        sounds->LoadCueSheet(eSoundCueSheetDB::Room);
    }
    RoomObjectOption::DatabaseSetUp();
    services->StartCharaTables();
    services->CheckWakeUpObject(GetNode());
    // A fresh queue, so no command left from an earlier room runs in this one.
    m_EventQue = RoomEventQue(EVENT_SLOTS);
    // The hour and its category are settled before the floors and pieces are made, since each of
    // them is given m_TimeCategory to choose its look. Storing the hour also keeps UpdateMain from
    // checking for a switch before the next hour.
    m_TimeCheckHour = ScheduleTimeUtil::GetManageUnixTime().Hour();
    m_TimeCategory = TimeCategoryOf(m_TimeCheckHour);
    ChangeStep(eMode::Prepare_Bg);
}

void RoomBuilder::UpdatePrepareBg() {
    auto* services = IRoomServices::Current();
    if (!services || !services->IsFieldSetUp()) {
        return;
    }
    m_UserRoomManageID = UserRoomUtil::GetActiveRoomMngID(m_SelectPlayerId);
    const auto room = Room();
    // A player without a room still goes through the remaining steps: with no floors and no pieces
    // to place, the preparation goes on to the characters instead of stopping here.
    if (!room) {
        Log::Warning("room: player {} has no room to show", m_SelectPlayerId);
        ChangeStep(eMode::Prepare_Placements);
        return;
    }
    BuildFloors(*room);
    // With no floors there is nothing to wait for, so the floor step is skipped.
    ChangeStep(m_FloorObject.empty() ? eMode::Prepare_Placements : eMode::Prepare_Floor_Wait);
}

void RoomBuilder::BuildFloors(const UserRoomData& room) {
    // A record without its background, wall or floor shows the defaults of its kind of room, instead of a room
    // with no floors or one that waits for a wall for ever.
    if (const auto bg = PartOf(room, C::Background)) {
        const auto node = RoomObjectControllCreate::CreateBGObject();
        m_Bg = RoomObjectControllCreate::SetupMdlSimple(node, 0, m_TimeCategory, BG_LAYER, Layers::IndexOf("BG"),
                                                        bg->m_ObjectID, bg->m_ManageID, true);
    }
    int floorNo = room.FloorID();
    // One room id may have several layouts, one for each floor, and their order in m_FloorCategory
    // becomes the floor number. The pointers lead into that list, so it must not change while they
    // are in use.
    const auto layoutsOf = [&](int id) {
        std::vector<const RoomFloorCateory*> layouts;
        for (const auto& layout : m_FloorCategory) {
            if (layout.m_RoomID == id) {
                layouts.push_back(&layout);
            }
        }
        return layouts;
    };
    auto layouts = layoutsOf(floorNo);
    if (layouts.empty()) {
        // An unknown floor id is laid out as the plain room rather than left without floors.
        Log::Warning("room {}: no layout for floor id {}, laid out as {}", room.MngID(), floorNo,
                     RoomDefine::DEFAULT_ROOM_FLOOR_ID);
        layouts = layoutsOf(RoomDefine::DEFAULT_ROOM_FLOOR_ID);
    }
    const auto wall = PartOf(room, C::Wall);
    const auto floor = PartOf(room, C::Floor);
    m_FloorObject.clear();
    m_GridStatus.clear();
    // Every floor gets its own wall and floor objects, all made from the room's one wall and one
    // floor placement.
    for (int n = 0; n < int(layouts.size()); ++n) {
        auto manager = IRoomFloorManager::CreateFloorManager(*layouts[n]);
        manager->CreateObject(GetNode(), true);
        if (wall) {
            manager->SetWall(RoomObjectControllCreate::SetupMdlSimple(manager->CreateWallNode(), n, m_TimeCategory,
                                                                      WALL_AND_FLOOR_LAYER, 0, wall->m_ObjectID,
                                                                      wall->m_ManageID, true));
        }
        if (floor) {
            manager->SetFloor(RoomObjectControllCreate::SetupMdlSimple(manager->CreateFloorNode(), n, m_TimeCategory,
                                                                       WALL_AND_FLOOR_LAYER, 0, floor->m_ObjectID,
                                                                       floor->m_ManageID, true));
        }
        // The grid takes its size from the manager, and both are pushed in the same pass so that
        // one floor number indexes both lists.
        auto grid = std::make_unique<RoomGridState>();
        const IVector3 size = manager->GetMoveSize();
        grid->SetUp(size.x, size.y, size.z);
        m_FloorObject.push_back(std::move(manager));
        m_GridStatus.push_back(std::move(grid));
    }
    if (m_FloorCategory.size() > 1 && m_RoomCamera) {
        m_RoomCamera->SetMoveRange(WIDE_ROOM);
    }
}

void RoomBuilder::UpdatePrepareFloorWait() {
    for (const auto& floor : m_FloorObject) {
        // A floor without its wall or floor picture is built from what it has.
        const bool ready = floor->IsSetUp() || ((!floor->GetFloor() || floor->GetFloor()->IsAvailable()) &&
                                                (!floor->GetWall() || floor->GetWall()->IsAvailable()));
        if (!ready) {
            return;
        }
    }
    // Reached only when every floor is ready, so no floor is built up while another still loads.
    for (int n = 0; n < int(m_FloorObject.size()); ++n) {
        m_FloorObject[n]->BuildUp(n);
    }
    ChangeStep(eMode::Prepare_Placements);
}

void RoomBuilder::UpdatePreparePlacements() {
    // Without a sound manager only the object options are waited for; otherwise the cue sheets
    // must have finished loading too.
    const auto* sounds = Sounds();
    if ((sounds && sounds->IsLoadingCueSheets()) || !RoomObjectOption::IsSetUp()) {
        return;
    }
    // PlaceNextPieces returns false while pieces remain or models load, so this step repeats over
    // many frames; the character manager is linked up only after the last piece was made.
    if (const auto room = Room(); room && !PlaceNextPieces(*room)) {
        return;
    }
    // Clears the progress, so that the next room starts again from its first piece.
    m_Placing.reset();
    m_CharaManager = IRoomCharaManager::LinkUpManager(GetNode(), *this, m_SelectPlayerId, m_FieldPartyInSchedule);
    ChangeStep(eMode::Prepare_Placements_Wait);
}

bool RoomBuilder::PlaceNextPieces(const UserRoomData& room) {
    // The pieces are built in the record's order, a bounded number at a time, each group once the one before has its
    // model: a model is made in the frame that its picture is ready, and a room full of pieces of one picture would
    // make them all in one frame. The loading screen stays up meanwhile, and a piece that waits keeps the rest
    // waiting, as the wait for every piece's model would.
    if (!AreObjectsAvailable()) {
        return false;
    }
    if (!m_Placing) {
        // Both lists hold one counter a floor, starting at zero. They are sized once, so the
        // floors must not change while pieces are being placed.
        m_Placing =
            Placing{.shown = std::vector<int>(m_FloorObject.size()), .left = std::vector<int>(m_FloorObject.size())};
    }
    Placing& placing = *m_Placing;
    const auto& placements = room.Placements();
    // Only pieces that are made count toward the limit; skipped ones just move `next` on. A record
    // of 120 pieces that all fit takes three passes, 50, 50 and 20, and the third returns true.
    // Each pass first waits for the models of the one before.
    for (int made = 0; placing.next < placements.size() && made < PIECES_PER_FRAME; ++placing.next) {
        const auto& placement = placements[placing.next];
        // A negative number names no single floor, so the entry is passed over without a warning.
        if (placement->m_RoomNo < 0) {
            continue;
        }
        // A piece on a floor this layout does not have is left out of the room, and kept in the record.
        if (!GetFloorManager(placement->m_RoomNo)) {
            Log::Warning("room {}: piece {} is on floor {}, which the room does not have", room.MngID(),
                         placement->m_ManageID, placement->m_RoomNo);
            continue;
        }
        // A record that holds more pieces on a floor than the floor has room for is not one that the game made: the
        // pieces past that are left out of the room and kept in the record. The depth sort of every frame compares
        // each piece of a floor with every other, and a room of the thousands that an answer can carry would keep
        // every frame waiting seconds.
        const auto floor = size_t(placement->m_RoomNo);
        // `shown` stops rising at the limit, which lets the warning below print it as the floor's
        // room.
        if (placing.shown[floor] == MostPiecesOn(placement->m_RoomNo)) {
            ++placing.left[floor];
            continue;
        }
        ++placing.shown[floor];
        ++made;
        InstantiateObject(placement->m_ObjectID, placement->m_Dir, placement->m_X, placement->m_Y, placement->m_RoomNo,
                          placement->m_ManageID, m_TimeCategory);
    }
    if (placing.next < placements.size()) {
        return false;
    }
    // Logged once a floor after the last piece, so a record with thousands too many gives one line
    // instead of thousands.
    for (size_t floor = 0; floor < placing.left.size(); ++floor) {
        if (placing.left[floor] > 0) {
            Log::Warning("room {}: floor {} holds {} pieces past the {} it has room for, which are not shown",
                         room.MngID(), floor, placing.left[floor], placing.shown[floor]);
        }
    }
    return true;
}

bool RoomBuilder::AreObjectsAvailable() const {
    // An empty handle counts as available, so a piece that has gone cannot hold up the build.
    return std::ranges::none_of(m_ActiveRoomObjHndls, [](const auto& obj) { return obj && !obj->IsAvailable(); });
}

void RoomBuilder::UpdatePreparePlacementsWait() {
    // PlaceNextPieces does not wait for the models of its last batch, so they are awaited here
    // before any piece is stamped on its floor's grid.
    if (!AreObjectsAvailable()) {
        return;
    }
    for (const auto& obj : m_ActiveRoomObjHndls) {
        if (obj) {
            StampObject(*obj, RoomDefine::GRID_STATUS_ANY);
        }
    }
    ChangeStep(eMode::Prepare_Charas);
}

void RoomBuilder::UpdatePrepareCharas() {
    const auto* services = IRoomServices::Current();
    // Waits for two separate loads: the manager's own resources and the character tables that
    // UpdatePrepareFirst started.
    if (!m_CharaManager || !m_CharaManager->IsAcitveResource() || !services || !services->IsCharaTablesSetUp()) {
        return;
    }
    World::SetTargetFrameRate(PLAY_FRAME_RATE);
    m_CharaManager->SetUpRoomCharacter();
    ChangeStep(eMode::Prepare_Charas_Wait);
}

void RoomBuilder::UpdatePrepareCharasWait() {
    if (!m_CharaManager || !m_CharaManager->IsBuild()) {
        return;
    }
    m_IsBuilt = true;
    // Must be set before SortRoom below, which returns at once without it and would leave the room
    // unsorted.
    m_ActivePlay = true;
    SetFlgPlayScriptSound(ToInt(ePlayScriptSoundId::System), true);
    SetFlgPlayScriptSound(ToInt(ePlayScriptSoundId::UI), true);
    SortRoom();
    ChangeStep(eMode::Main);
}

void RoomBuilder::UpdateMain() {
    // While a pending object is being dealt with, neither touches nor the day and night switch are
    // looked at.
    if (UpdatePendingObject()) {
        return;
    }
    UpdateSelect();
    // CheckTimeBuilding stands last in the test because it records the new hour. While the owner
    // is not idle or the ray cast gives false, the hour stays unrecorded and the switch is tried
    // again next frame.
    const IRoomUI* ui = GetRoomUI();
    // The screen's ray cast walks every canvas: it is asked only in an hour that has not been looked at yet, which
    // is the only time that the look of the room can turn.
    if (m_Owner && m_Owner->IsIdleStep() && ui && ScheduleTimeUtil::GetManageUnixTime().Hour() != m_TimeCheckHour &&
        ui->CheckRaycast() && CheckTimeBuilding()) {
        SwapDayAndNight();
    }
}

void RoomBuilder::UpdateEditRetry() {
    UpdatePendingObject();
}

bool RoomBuilder::StartModelSwap() {
    // A caller that gets false has to ask again later. Each true must be matched by one
    // EndModelSwap: a missing one keeps its place taken until Destroy, and after 50 of them no
    // swap could start.
    if (m_ModelSwapsUnderWay >= PIECES_PER_FRAME) {
        return false;
    }
    ++m_ModelSwapsUnderWay;
    return true;
}

void RoomBuilder::EndModelSwap() {
    // Kept from falling below zero, as a swap may end after Destroy has already reset the count.
    m_ModelSwapsUnderWay = std::max(0, m_ModelSwapsUnderWay - 1);
}

int RoomBuilder::MostPiecesOn(int floorNo) const {
    const RoomGridState* grid = GetGridStatus(floorNo);
    constexpr int KINDS_OF_PIECE = 2; // the furniture's and the floor's, each with its group of cells
    // The depth z widens both sides. A grid of 10 by 8 with a depth of 2 gives 2 * (10 + 2) * (8 +
    // 2) = 240. Without a grid the answer is 0.
    return grid ? KINDS_OF_PIECE * (grid->SizeX() + grid->SizeZ()) * (grid->SizeY() + grid->SizeZ()) : 0;
}

Handle<IRoomObjectControll> RoomBuilder::InstantiateObject(int fobjresid, eDir fdir, int gridX, int gridY, int floorID,
                                                           int64_t fmanageid, int subkey) {
    const Handle<Node> node = m_ObjectCache.GetNextObjectInCache();
    // The result is empty when the cache hands out no node, and nothing is added to the lists.
    if (!node) {
        return {};
    }
    node->SetActive(true);
    const RoomObjectListDB_Param& row = RoomObjectListUtil::GetAccessKeyToObjectParam(fobjresid);
    // Pieces whose row forbids turning always face L, whatever direction the record gives.
    const eDir dir = row.m_nonReverce >= 1 ? eDir::L : fdir;
    const auto obj = RoomObjectControllCreate::SetupHandle(node, *this, row.m_Category, row.m_ID, dir, gridX, gridY,
                                                           floorID, fmanageid, subkey);
    // The piece gets its cell and joins the active list and its floor's sort list before Prepare.
    // It may be returned without its model; AreObjectsAvailable tells when that has come.
    obj->SetGridPosition(gridX, gridY, floorID);
    m_ActiveRoomObjHndls.push_back(obj);
    AttachSortObject(obj, obj->GetSortCompKey(), false);
    obj->Prepare();
    return obj;
}

bool RoomBuilder::CheckTimeBuilding() {
    const int hour = ScheduleTimeUtil::GetManageUnixTime().Hour();
    if (hour == m_TimeCheckHour) {
        return false;
    }
    const uint8_t category = TimeCategoryOf(hour);
    // Stored even when the category stays the same, so each hour is judged once. From 17 to 18 the
    // category turns from 0 to 1 and the result is true; from 18 to 19 only the hour is stored and
    // the result is false.
    m_TimeCheckHour = hour;
    if (category == m_TimeCategory) {
        return false;
    }
    m_TimeCategory = category;
    return true;
}

// Expects m_TimeCategory to hold the new category already, as CheckTimeBuilding leaves it. The
// looks are not changed here: each piece that has another look gets a command in the event queue.
void RoomBuilder::SwapDayAndNight() {
    const auto room = Room();
    if (!room) {
        return;
    }
    // The piece shown for each managed id, the last of the list where two share one, gathered once: the record may
    // hold thousands of pieces that the room does not show, and a search of the pieces for each would keep the frame
    // of the switch waiting.
    std::optional<std::unordered_map<int64_t, Handle<IRoomObjectControll>>> shown;
    bool swapsModels = false;
    for (const auto& placement : room->Placements()) {
        if (!RoomUtility::ChkChangeNight(placement->m_ObjectID)) {
            continue;
        }
        // The three room parts are tested before the range of furniture categories, so they get
        // their own commands whatever their values are.
        const int category = placement->m_ObjectID / CATEGORY_KEY;
        if (category == ToInt(C::Floor)) {
            RequestEvent(MakeRef<RoomComFloorChange>(placement->m_ManageID, placement->m_ObjectID, Callback<>()));
        } else if (category == ToInt(C::Background)) {
            RequestEvent(MakeRef<RoomComBGChange>(placement->m_ManageID, placement->m_ObjectID, Callback<>()));
        } else if (category == ToInt(C::Wall)) {
            RequestEvent(MakeRef<RoomComWallChange>(placement->m_ManageID, placement->m_ObjectID, Callback<>()));
        } else if (category >= 0 && category <= ToInt(C::Msgboard)) {
            // Gathered at the first piece of furniture that changes its look; a room without one
            // never builds the map.
            if (!shown) {
                shown.emplace();
                for (const auto& obj : m_ActiveRoomObjHndls) {
                    if (obj) {
                        (*shown)[obj->ManageID()] = obj;
                    }
                }
            }
            // A piece in the record but not in the room, such as one past its floor's limit, has
            // no object to swap.
            const auto found = shown->find(placement->m_ManageID);
            if (found == shown->end()) {
                continue;
            }
            const Handle<IRoomObjectControll>& target = found->second;
            auto cmd = MakeRef<RoomComModelChange>();
            cmd->SetUpChangeModel(target, placement->m_ManageID,
                                  RoomObjectListUtil::GetAccessKeyToObjectParam(placement->m_ObjectID).m_ID,
                                  m_TimeCategory);
            // The room's arrangement, which a swap of looks leaves as it was, is sent once for all of them below rather
            // than by each: a whole arrangement built and sent for every piece of a full room would keep frames
            // waiting and the server busy with copies of one record.
            cmd->m_SendsArrangement = false;
            swapsModels = true;
            RequestEvent(cmd);
        }
    }
    // Left unsent when only the background, wall or floor changed, as those commands are not told
    // to hold back their own sending.
    if (swapsModels) {
        SendRoomArrangement(*this);
    }
    if (auto* sounds = Sounds()) {
        const eSoundBgmListDB bgm = TownUtility::GetTownBgmID(ePlayBGMState::PlayState_Room);
        // Music that is already playing is left to run on instead of starting over.
        if (!sounds->IsPlayingBGM(bgm)) {
            sounds->PlayBGM(bgm, 1);
        }
    }
}

void RoomBuilder::RequestEvent(Ref<IRoomEventCommand> cmd) {
    m_EventQue.PushComCommand(std::move(cmd));
}

void RoomBuilder::DestroyObjectQue(const Handle<IRoomObjectControll>& obj) {
    // The removal goes through the queue, in turn with the room's other commands, instead of
    // changing the piece lists during this call.
    auto cmd = MakeRef<RoomComCharaRelease>();
    cmd->m_Target = obj;
    RequestEvent(cmd);
}

void RoomBuilder::SendActionToOwner(Ref<IMainComCommand> cmd) {
    OnEventSend(cmd);
}

IRoomUI* RoomBuilder::GetRoomUI() const {
    return m_Owner ? m_Owner->RoomUI() : nullptr;
}

void RoomBuilder::RefreshChara(const std::vector<UserFieldCharaData::UpFieldCharaData>& charaMngTable) {
    FieldMapManager::MemberComCheck check;
    // The comparison reports each change to `check`, which gathers them for the single send below.
    // `check` is a local bound by its address, so it must not be called after this method returns.
    UserDataManager::Current().UserFieldChara()->CheckManageCharaID(
        charaMngTable, Bind(&check, &FieldMapManager::MemberComCheck::CallbackEvent));
    check.SendComCheck();
    if (m_CharaManager) {
        m_CharaManager->RefreshCharaCall();
    }
}

void RoomBuilder::StopCharaManagerAction(bool fstop) {
    if (m_CharaManager) {
        m_CharaManager->StopAction(fstop);
    }
    // Also set when there is no character manager: IsEnableTouchControl reads this flag, so
    // stopping the characters turns touches off and restarting them turns touches on.
    m_EventMode = fstop;
}

void RoomBuilder::SortRoom() {
    if (!m_ActivePlay) {
        return;
    }
    // Each floor has its own band of orders: floor 0 starts at 0, floor 1 at -ORDER_GROUP, floor 2
    // at twice that.
    for (int g = int(m_FloorObject.size()) - 1; g >= 0; --g) {
        m_FloorObject[g]->BuildSortingOrder(g, -RoomDefine::ORDER_GROUP * g);
    }
    // Follows the floors' sort on purpose: done earlier, the order given to the selected piece
    // could be overwritten by its floor's.
    if (m_Mode == eMode::Main_Edit && m_SelectingObj) {
        m_SelectingObj->SetSortingOrder(RoomDefine::ORDER_NO_HIT, RoomDefine::ORDER_FOREGROUND, false);
    }
    // Only floor 0 is searched for characters being moved; they are put 1000 above the order of an
    // edited piece.
    if (m_Mode == eMode::Main_CharaMove && !m_FloorObject.empty()) {
        const auto& floor = *m_FloorObject[0];
        for (int i = 0; i < floor.GetObjectListNum(); ++i) {
            const auto chara = floor.GetObject(i).As<RoomObjectCtrlChara>();
            if (chara && chara->m_flgCharaMove) {
                chara->SetSortingOrder(RoomDefine::ORDER_NO_HIT, RoomDefine::ORDER_FOREGROUND + 1000, false);
            }
        }
    }
}

void RoomBuilder::Destroy() {
    if (m_Bg) {
        m_Bg->Destroy();
    }
    // Counting down by index stays valid even if a piece takes itself out of the list while it is
    // destroyed.
    for (int i = int(m_ActiveRoomObjHndls.size()) - 1; i >= 0; --i) {
        if (m_ActiveRoomObjHndls[i]) {
            m_ActiveRoomObjHndls[i]->Destroy();
        }
    }
    m_ActiveRoomObjHndls.clear();
    if (m_CharaManager) {
        m_CharaManager->DeleteChara();
        m_CharaManager->BackLinkManager();
    }
    for (const auto& floor : m_FloorObject) {
        floor->Destroy();
    }
    m_FloorObject.clear();
    m_GridStatus.clear();
    // The handle is kept after the call, because CheckWithProcDestory asks it whether the
    // destruction has finished.
    if (m_NewPlacementRoomObj) {
        m_NewPlacementRoomObj->Destroy();
    }
    RoomObjectOption::RoomObjectDatabaseRelease();
    if (auto* services = IRoomServices::Current()) {
        services->ReleaseCharaTables();
        services->ReleaseFieldStore();
    }
    // Prepare refuses to start while this is true or the step is not None, so both are reset here
    // to let another room be built.
    m_IsBuilt = false;
    m_Placing.reset();
    m_ModelSwapsUnderWay = 0;
    ChangeStep(eMode::None);
    if (auto* sounds = Sounds()) {
        sounds->UnloadCueSheet(eSoundCueSheetDB::Room);
    }
    m_ActivePlay = false;
}

// Meant to be asked repeatedly after Destroy: false while the characters or the new piece are
// still going. Unused resources are released only once both are gone.
bool RoomBuilder::CheckWithProcDestory() {
    if (m_CharaManager && !m_CharaManager->IsCompleteDestory()) {
        return false;
    }
    if (m_NewPlacementRoomObj) {
        if (!m_NewPlacementRoomObj->CheckWithProcDestory()) {
            return false;
        }
        // Emptied once the piece has gone, so a later call does not ask it again.
        m_NewPlacementRoomObj = {};
    }
    ObjectResourceManager::ReleaseCheck();
    return true;
}
