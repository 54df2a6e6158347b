/*
 * Builds a room and keeps it up to date: backgrounds, walls, floors, furniture and characters.
 * Requests become commands in a queue that Update steps, and the commands report back through the
 * _EventCallback methods. Furniture and characters also get a record at once, under an id the
 * caller can use before the piece exists; a removed one is first marked unavailable and its record
 * is dropped later by the callback. The states run Invalid, Prepare, PrepareWait, Main. A setup
 * queue for the pictures runs in Prepare, and the main queue runs from PrepareWait on.
 */
#include "contentroom/builder/UnitRoomBuilder.h"

#include "assets/ObjectResourceManager.h"
#include "contentroom/chara/UnitRoomCharaManager.h"
#include "contentroom/controller/IUnitRoomController.h"
#include "data/master/DatabaseManager.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "room/PlayScriptSoundId.h"
#include "room/camera/RoomGameCamera.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "room/effect/RoomEnvEffectManager.h"
#include "room/floor/IRoomFloorManager.h"
#include "room/grid/RoomBlockData.h"
#include "room/grid/RoomDefine.h"
#include "room/grid/RoomGridState.h"
#include "room/object/IRoomObjectControll.h"
#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomObjectListUtil.h"
#include "system/GameSystem.h"

FIELDS(UnitRoomBuilder, m_FloorCategory, m_EnvEffectManager);

using CharacterDefine::eDir;
using C = eRoomObjectCategory;

namespace {

constexpr float CAMERA_Z = -1000;
constexpr Rect WIDE_ROOM{-5, -4, 17.5f, 8};
// Gap between the base sorting orders of two neighbouring floors: floor 0 starts at 0, floor 1 at
// -4000, floor 2 at -8000.
constexpr int FLOOR_SORT_STEP = 4000;
// Layer and order given to a character while it is being moved, in place of the order its floor
// worked out.
constexpr float CARRIED_LAYER = -900;
constexpr int CARRIED_ORDER = 11000;

} // namespace

void UnitRoomBuilder::OnCreate() {
    RoomBuilderBase::OnCreate();
    m_Camera = Camera::Main();
    // Just the depth is replaced; x and y stay as the scene placed them.
    if (m_Camera) {
        const Vector3 pos = m_Camera->GetNode()->LocalPosition();
        m_Camera->GetNode()->SetLocalPosition({pos.x, pos.y, CAMERA_Z});
    }
    ObjectResourceManager::SetUpManager(GetNode());
    // The queues exist from the start, so that requests made before the first frame wait in them.
    m_EventQue = std::make_unique<RoomEventQue>(MAIN_QUE_SIZE);
    m_SetupEventQue = std::make_unique<RoomEventQue>(SETUP_QUE_SIZE);
}

void UnitRoomBuilder::OnDestroy() {
    ObjectResourceManager::ReleaseCheck();
}

// Runs once, on the first Update, whatever the state is. The floor managers and grids are pushed
// in pairs, so one index means the same floor in both lists.
void UnitRoomBuilder::FirstRun() {
    m_Ran = true;
    for (const RoomFloorCateory& category : m_FloorCategory) {
        auto manager = IRoomFloorManager::CreateFloorManager(category);
        manager->CreateObject(GetNode(), true);
        auto grid = std::make_unique<RoomGridState>();
        const IVector3 size = manager->GetMoveSize();
        grid->SetUp(size.x, size.y, size.z);
        m_FloorObject.push_back(std::move(manager));
        m_GridStatus.push_back(std::move(grid));
    }
    // The wider range is for rooms of two or more floors; with one floor the camera keeps the
    // range it has.
    if (m_FloorCategory.size() > 1 && m_RoomCamera) {
        m_RoomCamera->SetMoveRange(WIDE_ROOM);
    }
    m_RoomObjectCache.Initialize(GetNode());
    m_CharaManager = GetNode()->AddComponent<UnitRoomCharaManager>();
    m_CharaManager->SetLinkManager(*this);
}

Handle<IRoomCharaManager> UnitRoomBuilder::GetCharaManager() const {
    return m_CharaManager;
}

// Before Setup the history follows at once, so the first pieces are requested in the right state
// and no shift is seen later. After Setup just the wish changes, and UpdateDayAndNightShift
// carries it out in Main.
void UnitRoomBuilder::SetIsNight(bool night) {
    m_isNight = night;
    if (m_State == eState::Invalid) {
        m_isNightHistory = night;
    }
}

// Works from Invalid alone. A later call returns false and leaves the controller and the slot
// limit as they were.
bool UnitRoomBuilder::Setup(IUnitRoomController* roomController, int charaSlotLimit) {
    if (m_State != eState::Invalid) {
        return false;
    }
    m_RoomController = roomController;
    m_CharaSlotLimit = charaSlotLimit;
    m_State = eState::Prepare;
    return true;
}

// Begins the teardown of the characters. It may still be going on when this returns, so
// CheckWithProcDestory has to be asked until it says true.
void UnitRoomBuilder::Destroy() {
    if (m_CharaManager) {
        m_CharaManager->DeleteChara();
        m_CharaManager->BackLinkManager();
    }
}

// False while the character manager is still deleting. Resources are released after that, so
// nothing a character still uses is checked too early; without a manager there is nothing to wait
// for.
bool UnitRoomBuilder::CheckWithProcDestory() {
    if (m_CharaManager && !m_CharaManager->IsCompleteDestory()) {
        return false;
    }
    ObjectResourceManager::ReleaseCheck();
    return true;
}

// While the state is Invalid no queue is stepped, so requests pile up until Setup is called. In
// Prepare the main queue still stands still.
void UnitRoomBuilder::Update() {
    if (!m_Ran) {
        FirstRun();
    }
    switch (m_State) {
    case eState::Invalid: break;
    case eState::Prepare: Update_Prepare(); break;
    case eState::PrepareWait: Update_PrepareWait(); break;
    case eState::Main:
        UpdateDayAndNightShift();
        RoomEventCmd_Base::UpdateEventQue(*m_EventQue);
        break;
    }
}

// Waits for two things, an empty setup queue and floors that are all set up, and starts over next
// frame if either is missing. BuildUp therefore runs once per floor, with the pictures already
// handled.
void UnitRoomBuilder::Update_Prepare() {
    RoomEventCmd_Base::UpdateEventQue(*m_SetupEventQue);
    if (m_SetupEventQue->GetComCommandNum() > 0) {
        return;
    }
    for (const auto& floor : m_FloorObject) {
        if (!floor->IsSetUp()) {
            return;
        }
    }
    for (int g = 0; g < int(m_FloorObject.size()); ++g) {
        m_FloorObject[g]->BuildUp(g);
    }
    // With this queue gone, Push sends everything to the main queue, even a request that asks for
    // the setup queue.
    m_SetupEventQue.reset();
    m_State = eState::PrepareWait;
}

// The queue is tested before it is stepped, so the change to Main comes at the earliest one frame
// after the last command has left. The effect manager's Setup is not called until the queue is
// empty, and is tried again each frame until it returns true.
void UnitRoomBuilder::Update_PrepareWait() {
    if (m_EventQue->GetComCommandNum() == 0 && (!m_EnvEffectManager || m_EnvEffectManager->Setup(this))) {
        SetFlgPlayScriptSound(ToInt(ePlayScriptSoundId::System), true);
        SetFlgPlayScriptSound(ToInt(ePlayScriptSoundId::UI), true);
        m_State = eState::Main;
    }
    RoomEventCmd_Base::UpdateEventQue(*m_EventQue);
}

// Rebuilds what looks different by night. It holds back while commands are queued, so a shift does
// not mix with requests under way. Example: night is set while two commands wait; nothing happens
// until both are gone, then the history becomes true and the rebuilds are pushed. On later frames
// the two flags are equal and it returns at once.
void UnitRoomBuilder::UpdateDayAndNightShift() {
    if (m_EventQue->GetComCommandNum() > 0 || m_isNight == m_isNightHistory) {
        return;
    }
    // Must come before the rebuilds: their commands take the time of day from m_isNightHistory
    // when they are made.
    m_isNightHistory = m_isNight;
    for (int i = 0; i < int(m_ManagedObjectList.size()); ++i) {
        ManagedObject& record = *m_ManagedObjectList[i];
        // Pieces not yet built are passed over, as are those whose record already has the new time
        // of day.
        if (!record.m_RoomObject || record.m_isNight == m_isNightHistory) {
            continue;
        }
        const auto& obj = record.m_RoomObject;
        // A piece whose table row has no night change keeps standing as it is, which spares a
        // rebuild.
        if (RoomObjectListUtil::GetObjectParam(obj->ObjCategory(), obj->ObjID()).m_changeNight > 0) {
            record.m_isNight = m_isNightHistory;
            RefleshRoomObject(record.m_BuilderManagedId, false);
        }
    }
    const auto changes = [](const Handle<IRoomObjectControll>& obj) {
        return obj && RoomObjectListUtil::GetObjectParam(obj->ObjCategory(), obj->ObjID()).m_changeNight > 0;
    };
    if (changes(m_Bg)) {
        SetBG(m_Bg->ObjID(), true, false);
    }
    // The wall and floor of floor 0 decide for the whole room; SetWall and SetFloor then hand the
    // command every floor.
    if (IRoomFloorManager* floor = GetFloorManager(0)) {
        if (changes(floor->GetWall())) {
            SetWall(floor->GetWall()->ObjID(), true, false);
        }
        if (changes(floor->GetFloor())) {
            SetFloor(floor->GetFloor()->ObjID(), true, false);
        }
    }
    // Closes the batch: the rebuilds above are pushed without a barrier, and this one follows them
    // with nothing to call back.
    Push(MakeRef<RoomEventCmd_Barrier>(0, Callback<int>()));
}

// The setup queue is a preference. Once Update_Prepare has dropped it, the command goes to the
// main queue instead.
void UnitRoomBuilder::Push(Ref<RoomEventCmd_Base> cmd, bool setupQueue) {
    RoomEventQue* que = setupQueue && m_SetupEventQue ? m_SetupEventQue.get() : m_EventQue.get();
    que->PushComCommand(std::move(cmd));
}

// Borrowed pointers in floor order; the builder keeps ownership, so the commands that carry them
// must not outlive it.
std::vector<IRoomFloorManager*> UnitRoomBuilder::Floors() const {
    std::vector<IRoomFloorManager*> floors;
    for (const auto& floor : m_FloorObject) {
        floors.push_back(floor.get());
    }
    return floors;
}

std::vector<RoomGridState*> UnitRoomBuilder::Grids() const {
    std::vector<RoomGridState*> grids;
    for (const auto& grid : m_GridStatus) {
        grids.push_back(grid.get());
    }
    return grids;
}

// Common path of SetBG, SetWall and SetFloor; a category other than Background or Wall is treated
// as a floor. True means the command was queued, not that the picture is up.
bool UnitRoomBuilder::SetPicture(C category, int objId, bool crossFade, bool isBarrier) {
    const int key = RoomObjectListUtil::CategoryIDToAccessKey(category, objId);
    // Until Prepare is over the pictures go to the setup queue, so that they are dealt with before
    // the floors are built up. Furniture and characters have no such choice and wait in the main
    // queue.
    const bool setup = m_State == eState::Invalid || m_State == eState::Prepare;
    Ref<RoomEventCmd_Base> cmd;
    if (category == C::Background) {
        cmd = MakeRef<RoomEventCmd_SetBG>(this, isBarrier, key, m_isNightHistory, crossFade,
                                          Bind(this, &UnitRoomBuilder::SetBG_EventCallback));
    } else if (category == C::Wall) {
        cmd = MakeRef<RoomEventCmd_SetWall>(this, isBarrier, Floors(), key, m_isNightHistory, crossFade,
                                            Bind(this, &UnitRoomBuilder::SetFloorOrWall_EventCallback));
    } else {
        cmd = MakeRef<RoomEventCmd_SetFloor>(this, isBarrier, Floors(), key, m_isNightHistory, crossFade,
                                             Bind(this, &UnitRoomBuilder::SetFloorOrWall_EventCallback));
    }
    Push(std::move(cmd), setup);
    return true;
}

bool UnitRoomBuilder::SetBG(int objId, bool crossFade, bool isBarrier) {
    return SetPicture(C::Background, objId, crossFade, isBarrier);
}

bool UnitRoomBuilder::SetWall(int objId, bool crossFade, bool isBarrier) {
    return SetPicture(C::Wall, objId, crossFade, isBarrier);
}

bool UnitRoomBuilder::SetFloor(int objId, bool crossFade, bool isBarrier) {
    return SetPicture(C::Floor, objId, crossFade, isBarrier);
}

// Rebuilds with the resource the record already has, for instance when the time of day changes.
bool UnitRoomBuilder::RefleshRoomObject(BuilderManagedId id, bool isBarrier) {
    const ManagedObject* record = GetManagedObjFromMngId(id);
    return record && RefleshRoomObject(id, record->m_ResId, isBarrier);
}

// Queues a new build under the same id, at the cell, direction and floor the piece has now. The
// old piece stays until the new one arrives in AddRoomObj_EventCallback, where TakeObject swaps
// them. Returns false for an unknown id, a record being deleted, or a piece not built yet, since
// there is no place to read.
bool UnitRoomBuilder::RefleshRoomObject(BuilderManagedId id, int resId, bool isBarrier) {
    const ManagedObject* record = GetManagedObjFromMngId(id);
    if (!record || !record->m_RoomObject) {
        return false;
    }
    const auto& obj = record->m_RoomObject;
    const int floorId = obj->FloorID();
    const Vector2 at = obj->BlockData()->Pos();
    Push(MakeRef<RoomEventCmd_BuildObj>(this, isBarrier, id, &m_RoomObjectCache, GetFloorManager(floorId),
                                        GetGridStatus(floorId), resId, obj->GetDir(), int(at.x), int(at.y), floorId,
                                        false, m_isNightHistory,
                                        Bind(this, &UnitRoomBuilder::AddRoomObj_EventCallback)));
    return true;
}

// Lifts the pause from the commands waiting in both queues, not just the front one. The setup
// queue may be gone by now, hence the test of que in the loop.
void UnitRoomBuilder::ReStartEventCommand() {
    for (RoomEventQue* que : {m_SetupEventQue.get(), m_EventQue.get()}) {
        for (int i = 0; que && i < que->GetComCommandNum(); ++i) {
            if (auto* cmd = dynamic_cast<RoomEventCmd_Base*>(que->GetComCommand(i).Get())) {
                cmd->SetPause(false);
            }
        }
    }
}

// The notice is a command itself, so it takes its place in the main queue behind what was pushed
// earlier.
void UnitRoomBuilder::SetNotifyCallback(int id, Callback<int> callback) {
    Push(MakeRef<RoomEventCmd_Barrier>(id, std::move(callback)));
}

// True says no more than that the request was queued; the outcome goes to the callback.
bool UnitRoomBuilder::PreLoadRoomObject(int resId, eDir dir, Callback<bool> callback, bool isBarrier) {
    Push(MakeRef<RoomEventCmd_Preload>(isBarrier, resId, dir, m_isNightHistory, std::move(callback)));
    return true;
}

// Returns the id before anything is built. The record starts without a piece, and
// AddRoomObj_EventCallback fills it in when the build ends. Ids come from one counter shared with
// ChangeRoomObject and SetChara, so furniture and characters never get the same one from it.
BuilderManagedId UnitRoomBuilder::AddRoomObject(int resId, eDir dir, int floorId, int gridX, int gridY, bool alphaIn,
                                                CallbackEventEndTime callback, bool isBarrier) {
    const BuilderManagedId id = m_BuilderManagedIdWork++;
    Push(MakeRef<RoomEventCmd_BuildObj>(this, isBarrier, id, &m_RoomObjectCache, GetFloorManager(floorId),
                                        GetGridStatus(floorId), resId, dir, gridX, gridY, floorId, alphaIn,
                                        m_isNightHistory, Bind(this, &UnitRoomBuilder::AddRoomObj_EventCallback)));
    auto record = std::make_unique<ManagedObject>();
    record->m_BuilderManagedId = id;
    record->m_ResId = resId;
    record->m_isNight = m_isNightHistory;
    record->m_Callback = std::move(callback);
    record->m_Builder = this;
    m_ManagedObjectList.push_back(std::move(record));
    return id;
}

bool UnitRoomBuilder::DeleteManagedObject(ManagedObject* record, bool isBarrier) {
    if (!record) {
        return false;
    }
    // Hides the record from the ordinary lookups at once, so it can't be deleted twice or counted
    // while the command waits.
    record->m_isAvailable = false;
    // This path frees the record on the spot, so the pointer is dead afterwards, and the caller's
    // callback gets no Delete for it.
    if (!record->m_RoomObject) {
        // Its build may still be queued: it will find no record, and the piece it makes is then taken away again.
        RemoveRecord(record->m_BuilderManagedId);
        return true;
    }
    const auto& obj = record->m_RoomObject;
    Push(MakeRef<RoomEventCmd_DelObj>(isBarrier, record->m_BuilderManagedId, &m_RoomObjectCache,
                                      GetFloorManager(obj->FloorID()), GetGridStatus(obj->FloorID()), obj,
                                      Bind(this, &UnitRoomBuilder::DelRoomObj_EventCallback)));
    return true;
}

bool UnitRoomBuilder::DeleteRoomObjectFromMngId(BuilderManagedId id, bool isBarrier) {
    return DeleteManagedObject(GetManagedObjFromMngId(id), isBarrier);
}

// Index 0 is right on each pass: the deletion marks or removes the record found, so the next
// lookup gives the next one. With three pieces of resId the loop runs three times and then stops.
bool UnitRoomBuilder::DeleteRoomObjectFromResId(int resId, bool isBarrier) {
    bool any = false;
    while (ManagedObject* record = GetManagedObjFromResId(resId, 0)) {
        // The call stands on the left so that it runs even when any is already true.
        any = DeleteManagedObject(record, isBarrier) || any;
    }
    return any;
}

// idx counts among the available pieces of this resId, in the order they were added.
bool UnitRoomBuilder::DeleteRoomObjectFromResId(int resId, int idx, bool isBarrier) {
    return DeleteManagedObject(GetManagedObjFromResId(resId, idx), isBarrier);
}

// Swaps a group of pieces for another in one command. The returned ids match dstDatas in order.
// Example: sources 3 and 9, where 9 is already gone, and one new piece, with the counter at 12:
// the command gets piece 3 and an empty slot, the result holds 12, and the callback hears Delete
// for 3 and, if the build succeeds, Add for 12.
std::vector<BuilderManagedId>
UnitRoomBuilder::ChangeRoomObject(std::span<const ChangeData> dstDatas, std::span<const BuilderManagedId> srcDatas,
                                  bool alphaIn, std::optional<RoomEventCmd_ChangeObj::ChangeEffect> changeEffect,
                                  CallbackEventEndTime callback, bool isBarrier) {
    std::vector<RoomEventCmd_ChangeObj::DstObj> dsts;
    std::vector<BuilderManagedId> ids;
    for (const ChangeData& data : dstDatas) {
        const BuilderManagedId id = m_BuilderManagedIdWork++;
        dsts.push_back({data.resId, data.dir, data.gridX, data.gridY, data.floorId, id});
        ids.push_back(id);
    }
    std::vector<RoomEventCmd_ChangeObj::SrcObj> srcs(srcDatas.size());
    std::vector<ManagedObject*> found;
    // A source that is not found leaves its slot empty rather than shortening the list.
    for (size_t i = 0; i < srcDatas.size(); ++i) {
        if (ManagedObject* record = GetManagedObjFromMngId(srcDatas[i])) {
            srcs[i] = {record->m_RoomObject, srcDatas[i]};
            found.push_back(record);
        }
    }
    Push(MakeRef<RoomEventCmd_ChangeObj>(this, isBarrier, &m_RoomObjectCache, Floors(), Grids(), dsts, srcs, alphaIn,
                                         m_isNightHistory, std::move(changeEffect),
                                         Bind(this, &UnitRoomBuilder::ChangeRoomObj_EventCallback)));
    for (const auto& dst : dsts) {
        auto record = std::make_unique<ManagedObject>();
        record->m_BuilderManagedId = dst.builderManagedId;
        record->m_ResId = dst.resId;
        record->m_isNight = m_isNightHistory;
        record->m_Callback = callback;
        record->m_Builder = this;
        m_ManagedObjectList.push_back(std::move(record));
    }
    // The sources now report to this change's callback instead of the one they were added with.
    // The pointers in found are still good although the list has grown, because it holds its
    // records through unique_ptr.
    for (ManagedObject* record : found) {
        record->m_isAvailable = false;
        record->m_Callback = callback;
    }
    return ids;
}

bool UnitRoomBuilder::RoomCameraMove(float tgtPosX, float tgtPosY, float tgtZoomSize, float time, bool isBarrier) {
    Push(MakeRef<RoomEventCmd_CameraMove>(isBarrier, m_RoomCamera, tgtPosX, tgtPosY, tgtZoomSize, time,
                                          Bind(this, &UnitRoomBuilder::MoveCamera_EventCallback)));
    return true;
}

// Tells whether a piece would fit at a cell now, without reserving anything. isNotExistInDB
// separates a missing table row (or no game system) from a place that is taken or out of bounds.
bool UnitRoomBuilder::IsPutable(C category, int objId, eDir dir, int floorId, int gridX, int gridY,
                                bool& isNotExistInDB) const {
    isNotExistInDB = true;
    if (!GameSystem::Inst()) {
        return false;
    }
    const RoomObjectListDB_Param* row = DatabaseManager::Current().GetRoomObjectListDB().Find(
        RoomObjectListUtil::CategoryIDToAccessKey(category, objId));
    if (!row) {
        return false;
    }
    isNotExistInDB = false;
    // Pictures take no cells, so knowing the row is enough.
    if (category == C::Floor || category == C::Wall || category == C::Background) {
        return true;
    }
    const IRoomFloorManager* floor = GetFloorManager(floorId);
    const RoomGridState* grid = GetGridStatus(floorId);
    if (!floor || !grid) {
        return false;
    }
    // A piece that can't be turned is measured as facing L, whatever direction was asked for.
    if (row->m_nonReverce > 0) {
        dir = eDir::L;
    }
    // Facing another way than L swaps the sides. On a floor of 10 by 8, a 3 by 2 piece at (7, 6)
    // fits facing L, as it ends at 10 and 8; turned it is 2 by 3, ends at 9 in y and is refused.
    int sizeX = dir == eDir::L ? row->m_SizeX : row->m_SizeY;
    int sizeY = dir == eDir::L ? row->m_SizeY : row->m_SizeX;
    const IVector3 move = floor->GetMoveSize();
    const int w = move.x, h = move.y, d = move.z;
    if (category != C::WallDecoration) {
        if (gridX < 0 || gridX + sizeX > w || gridY < 0 || gridY + sizeY > h) {
            return false;
        }
    } else {
        // The walls continue the floor's grid: side 0 lies beyond it in y, from h to h + d, and
        // side 1 beyond it in x, from w to w + d. With w 10, h 8 and d 4, cell (3, 9) is on side 0
        // and (11, 5) on side 1. A cell such as (11, 9) is past both edges and fails the test
        // below on either side.
        int side = 0;
        if (gridX < w) {
            side = 0;
        } else if (gridY < gridX || gridY < h) {
            side = 1;
        } else if (gridX < gridY) {
            side = 0;
        } else {
            side = dir == eDir::L ? 0 : 1;
        }
        const bool inside = side == 0 ? 0 <= gridX && gridX + sizeX <= w && h <= gridY && gridY + sizeY <= h + d
                                      : 0 <= gridY && gridY + sizeY <= h && w <= gridX && gridX + sizeX <= w + d;
        if (!inside) {
            return false;
        }
        // A deep decoration also needs the floor cells in front of the wall. On side 0 with h 8, a
        // piece at y 8, 3 high and 1 deep, becomes y 7 and size 4. This has to follow the bounds
        // test, which the widened area would fail.
        if (row->m_Depth > 0) {
            if (side == 1) {
                sizeX += row->m_Depth;
                gridX -= row->m_Depth;
            } else {
                sizeY += row->m_Depth;
                gridY -= row->m_Depth;
            }
        }
    }
    // The lowest flag bit chooses the group passed to the grid: set gives 1, clear gives 2.
    const uint8_t group = (row->m_Flag & 1) != 0 ? 1 : 2;
    return !grid->IsAnyGridStatus(gridX, gridY, sizeX, sizeY, category, group);
}

// idx skips records being deleted. With A, B and C in the list and B on its way out, 1 gives C
// here, but B from GetManagedObjInternal. A negative or too large idx gives null.
UnitRoomBuilder::ManagedObject* UnitRoomBuilder::GetManagedObj(int idx) {
    for (const auto& record : m_ManagedObjectList) {
        if (record->m_isAvailable && idx-- == 0) {
            return record.get();
        }
    }
    return nullptr;
}

UnitRoomBuilder::ManagedObject* UnitRoomBuilder::GetManagedObjFromMngId(BuilderManagedId id) {
    ManagedObject* record = GetManagedObjFromMngIdInternal(id);
    return record && record->m_isAvailable ? record : nullptr;
}

UnitRoomBuilder::ManagedObject* UnitRoomBuilder::GetManagedObjFromResId(int resId, int idx) {
    for (const auto& record : m_ManagedObjectList) {
        if (record->m_isAvailable && record->m_ResId == resId && idx-- == 0) {
            return record.get();
        }
    }
    return nullptr;
}

// The upper bound for the idx of GetManagedObj, as both pass over unavailable records.
int UnitRoomBuilder::GetManagedObjNum() const {
    return int(std::ranges::count_if(m_ManagedObjectList, [](const auto& record) { return record->m_isAvailable; }));
}

int UnitRoomBuilder::GetManagedObjNumFromResId(int resId) const {
    return int(std::ranges::count_if(m_ManagedObjectList, [resId](const auto& record) {
        return record->m_isAvailable && record->m_ResId == resId;
    }));
}

UnitRoomBuilder::ManagedObject* UnitRoomBuilder::GetManagedObjInternal(int idx) {
    return idx >= 0 && idx < int(m_ManagedObjectList.size()) ? m_ManagedObjectList[idx].get() : nullptr;
}

// Finds records that are being deleted too, which the delete callback depends on.
UnitRoomBuilder::ManagedObject* UnitRoomBuilder::GetManagedObjFromMngIdInternal(BuilderManagedId id) {
    for (const auto& record : m_ManagedObjectList) {
        if (record->m_BuilderManagedId == id) {
            return record.get();
        }
    }
    return nullptr;
}

UnitRoomBuilder::ManagedObject* UnitRoomBuilder::GetManagedObjFromResIdInternal(int resId, int idx) {
    for (const auto& record : m_ManagedObjectList) {
        if (record->m_ResId == resId && idx-- == 0) {
            return record.get();
        }
    }
    return nullptr;
}

void UnitRoomBuilder::RequestCharaMoveMode(bool modeOn) {
    if (IRoomFloorManager* floor = GetFloorManager(0)) {
        floor->SetGridView(eEditObject::Floor, modeOn);
    }
}

// Does nothing before the floors have been built up, which happens on leaving Prepare.
void UnitRoomBuilder::SortRoom() {
    if (m_State != eState::PrepareWait && m_State != eState::Main) {
        return;
    }
    for (int g = int(m_FloorObject.size()) - 1; g >= 0; --g) {
        m_FloorObject[g]->BuildSortingOrder(g, -FLOOR_SORT_STEP * g);
    }
    if (m_FloorObject.empty()) {
        return;
    }
    // Comes after the floors are sorted, since BuildSortingOrder could otherwise replace the order
    // of a character being moved. Floor 0 alone is searched.
    const IRoomFloorManager& floor = *m_FloorObject[0];
    for (int i = 0; i < floor.GetObjectListNum(); ++i) {
        const auto chara = floor.GetObject(i).As<RoomObjectCtrlChara>();
        if (chara && chara->m_flgCharaMove) {
            chara->SetSortingOrder(CARRIED_LAYER, CARRIED_ORDER, false);
        }
    }
}

// Passes on just the commands that are a UnitRoomCom; others, and those sent while there is no
// controller, are dropped silently.
void UnitRoomBuilder::SendActionToController(Ref<IMainComCommand> cmd) {
    if (m_RoomController && cmd && dynamic_cast<UnitRoomCom*>(cmd.Get())) {
        m_RoomController->OnEventSend(cmd);
    }
}

// Puts a finished piece into its record. On a first build there is no old piece and the first
// block is skipped.
void UnitRoomBuilder::TakeObject(ManagedObject& record, const Handle<IRoomObjectControll>& obj) {
    if (const auto old = record.m_RoomObject) {
        // A rebuild: the old piece goes, and the new one has taken its cells.
        const int floorId = old->FloorID();
        if (RoomGridState* grid = GetGridStatus(floorId)) {
            old->UpGridState(*grid, RoomDefine::GRID_STATUS_EMPTY);
        }
        if (IRoomFloorManager* floor = GetFloorManager(floorId)) {
            floor->DetachObject(old.Get());
        }
        // The node is fetched before Destroy because the cache takes it back afterwards for reuse.
        const Handle<Node> node = old->GetNode();
        old->Destroy();
        m_RoomObjectCache.BackObject(node);
        // Freeing the old cells freed the new piece's same cells too: they are taken again.
        if (RoomGridState* grid = GetGridStatus(obj->FloorID())) {
            obj->UpGridState(*grid, RoomDefine::GRID_STATUS_ANY);
        }
    }
    record.m_RoomObject = obj;
    obj->LinkObjectHandle(this);
    // Characters busy at the cells the piece now covers are told to break off.
    if (m_CharaManager) {
        m_CharaManager->AbortAllCharaObjEventMode(obj->BlockData()->Pos(), obj->BlockData()->Size());
    }
}

// Frees the record, so pointers to it are dead; callers copy what they still need first.
void UnitRoomBuilder::RemoveRecord(BuilderManagedId id) {
    std::erase_if(m_ManagedObjectList, [id](const auto& record) { return record->m_BuilderManagedId == id; });
}

// End of a build, first or repeated, so a rebuild reports Add again for an id the caller already
// knows. When the build gave no piece the record stays as it was and nothing is reported.
void UnitRoomBuilder::AddRoomObj_EventCallback(BuilderManagedId id, Handle<IRoomObjectControll> objHandle) {
    if (id == -1 || !objHandle) {
        return;
    }
    ManagedObject* record = GetManagedObjFromMngId(id);
    if (!record) {
        // Its record was dropped before the build ended: the piece would stand unmanaged, so it goes.
        RoomEventCmd_DelObj(false, id, &m_RoomObjectCache, GetFloorManager(objHandle->FloorID()),
                            GetGridStatus(objHandle->FloorID()), objHandle, {})
            .Step();
        return;
    }
    TakeObject(*record, objHandle);
    // A copy, because the code called may in turn call ChangeRoomObject, which overwrites the
    // callback in this very record.
    const CallbackEventEndTime callback = record->m_Callback;
    if (callback) {
        callback(id, eCallbackType::Add, 0);
    }
}

void UnitRoomBuilder::DelRoomObj_EventCallback(BuilderManagedId id) {
    if (id == -1) {
        return;
    }
    // The internal lookup is needed: DeleteManagedObject has already made the record unavailable,
    // and the ordinary one would miss it.
    ManagedObject* record = GetManagedObjFromMngIdInternal(id);
    if (!record) {
        return;
    }
    const CallbackEventEndTime callback = record->m_Callback;
    // Removed before the callback runs, so code called from there no longer finds the id.
    RemoveRecord(id);
    if (callback) {
        callback(id, eCallbackType::Delete, 0);
    }
}

// The old pieces are let go first, so a caller hears its Delete notices before the Add notices of
// the same change.
void UnitRoomBuilder::ChangeRoomObj_EventCallback(std::span<const RoomEventCmd_ChangeObj::DstObj> dstObjs,
                                                  std::span<const Handle<IRoomObjectControll>> dstRoomObjs,
                                                  std::span<const RoomEventCmd_ChangeObj::SrcObj> srcObjs) {
    for (const auto& src : srcObjs) {
        // An empty source (one that was gone already) has no record to drop.
        if (!src.roomObj && src.builderManagedId == -1) {
            continue;
        }
        DelRoomObj_EventCallback(src.builderManagedId);
    }
    for (size_t i = 0; i < dstObjs.size() && i < dstRoomObjs.size(); ++i) {
        if (dstRoomObjs[i]) {
            AddRoomObj_EventCallback(dstObjs[i].builderManagedId, dstRoomObjs[i]);
        }
    }
}

void UnitRoomBuilder::SetBG_EventCallback(Handle<IRoomObjectControll> objHandle) {
    if (!objHandle) {
        return;
    }
    // The new background is in place before the old one is destroyed. Unlike furniture, the old
    // node is destroyed too and does not go back to the cache.
    if (const auto old = std::exchange(m_Bg, objHandle)) {
        const Handle<Node> node = old->GetNode();
        old->Destroy();
        if (node) {
            node->Destroy();
        }
    }
}

// Until the character has arrived there is just the record to change.
void UnitRoomBuilder::ManagedChara::ChangeSlot(int slotId) {
    m_Slot = slotId;
    if (m_RoomChara) {
        m_RoomChara->SetSlotId(slotId);
    }
}

// A slot holds one character and a character sits in one slot, so both the slot's occupant and the
// character's earlier place are cleared first. Example: with 5 in slot 1 and 7 in slot 2, putting
// 7 in slot 1 removes both. If 7 is in slot 1 already, the first removal hides its record and the
// second check finds nothing.
BuilderManagedId UnitRoomBuilder::SetChara(int slotId, int charaId, int gridX, int gridY, bool isWakeup,
                                           CallbackEventEndTime callback, bool isBarrier) {
    if (GetManagedCharaFromSlotId(slotId)) {
        RemoveCharaFromSlotId(slotId, true);
    }
    if (GetManagedCharaFromCharaId(charaId)) {
        RemoveCharaFromCharaId(charaId, true);
    }
    const BuilderManagedId id = m_BuilderManagedIdWork++;
    Push(MakeRef<RoomEventCmd_SetChara>(id, m_CharaManager, charaId, 0, slotId, gridX, gridY, isWakeup,
                                        Bind(this, &UnitRoomBuilder::SetChara_EventCallback), isBarrier));
    auto record = std::make_unique<ManagedChara>();
    record->m_BuilderManagedId = id;
    record->m_Slot = slotId;
    record->m_CharaId = charaId;
    record->m_Callback = std::move(callback);
    record->m_Builder = this;
    m_ManagedCharaList.push_back(std::move(record));
    return id;
}

bool UnitRoomBuilder::RemoveCharaFromSlotId(int slotId, bool isBarrier) {
    return RemoveChara(GetManagedCharaFromSlotId(slotId), isBarrier);
}

bool UnitRoomBuilder::RemoveCharaFromCharaId(int charaId, bool isBarrier) {
    return RemoveChara(GetManagedCharaFromCharaId(charaId), isBarrier);
}

// Queues the removal even for a character that has not arrived yet, where furniture would lose its
// record at once. The record stays, hidden, until DelChara_EventCallback.
bool UnitRoomBuilder::RemoveChara(ManagedChara* record, bool isBarrier) {
    if (!record) {
        return false;
    }
    Push(MakeRef<RoomEventCmd_DelChara>(record->m_BuilderManagedId, m_CharaManager, record->m_CharaId,
                                        Bind(this, &UnitRoomBuilder::DelChara_EventCallback), isBarrier));
    record->m_isAvailable = false;
    return true;
}

template <class Pred>
UnitRoomBuilder::ManagedChara* UnitRoomBuilder::FindChara(bool availableOnly, Pred pred) {
    for (const auto& record : m_ManagedCharaList) {
        // The predicate is not run for records that are passed over; GetManagedChara relies on
        // this to count just the available ones.
        if ((!availableOnly || record->m_isAvailable) && pred(*record)) {
            return record.get();
        }
    }
    return nullptr;
}

UnitRoomBuilder::ManagedChara* UnitRoomBuilder::GetManagedChara(int idx) {
    int seen = 0;
    return FindChara(true, [&](const ManagedChara&) { return seen++ == idx; });
}

UnitRoomBuilder::ManagedChara* UnitRoomBuilder::GetManagedCharaFromMngId(BuilderManagedId id) {
    return FindChara(true, [&](const ManagedChara& record) { return record.m_BuilderManagedId == id; });
}

UnitRoomBuilder::ManagedChara* UnitRoomBuilder::GetManagedCharaFromCharaId(int charaId) {
    return FindChara(true, [&](const ManagedChara& record) { return record.m_CharaId == charaId; });
}

UnitRoomBuilder::ManagedChara* UnitRoomBuilder::GetManagedCharaFromSlotId(int slotId) {
    return FindChara(true, [&](const ManagedChara& record) { return record.m_Slot == slotId; });
}

int UnitRoomBuilder::GetManagedCharaNum() const {
    return int(std::ranges::count_if(m_ManagedCharaList, [](const auto& record) { return record->m_isAvailable; }));
}

UnitRoomBuilder::ManagedChara* UnitRoomBuilder::GetManagedCharaInternal(int idx) {
    return HasIndex(m_ManagedCharaList, idx) ? m_ManagedCharaList[size_t(idx)].get() : nullptr;
}

UnitRoomBuilder::ManagedChara* UnitRoomBuilder::GetManagedCharaFromMngIdInternal(BuilderManagedId id) {
    return FindChara(false, [&](const ManagedChara& record) { return record.m_BuilderManagedId == id; });
}

UnitRoomBuilder::ManagedChara* UnitRoomBuilder::GetManagedCharaFromCharaIdInternal(int charaId) {
    return FindChara(false, [&](const ManagedChara& record) { return record.m_CharaId == charaId; });
}

UnitRoomBuilder::ManagedChara* UnitRoomBuilder::GetManagedCharaFromSlotIdInternal(int slotId) {
    return FindChara(false, [&](const ManagedChara& record) { return record.m_Slot == slotId; });
}

void UnitRoomBuilder::RemoveCharaRecord(BuilderManagedId id) {
    std::erase_if(m_ManagedCharaList, [&](const auto& record) { return record->m_BuilderManagedId == id; });
}

// A character whose removal was requested meanwhile is not found here, and its arrival is ignored;
// the queued removal deals with its record.
void UnitRoomBuilder::SetChara_EventCallback(BuilderManagedId id, Ref<UnitRoomChara> roomChara) {
    ManagedChara* record = GetManagedCharaFromMngId(id);
    if (!record) {
        return;
    }
    const CallbackEventEndTime callback = record->m_Callback;
    // No character means the request failed: the record goes, and the caller is told Delete
    // instead of Add.
    if (!roomChara) {
        RemoveCharaRecord(id);
        callback(id, eCallbackType::Delete, 0);
        return;
    }
    record->m_RoomChara = std::move(roomChara);
    callback(id, eCallbackType::Add, 0);
}

void UnitRoomBuilder::DelChara_EventCallback(BuilderManagedId id) {
    ManagedChara* record = GetManagedCharaFromMngIdInternal(id);
    if (!record) {
        return;
    }
    // Copied first, as the next line destroys the record that holds it.
    const CallbackEventEndTime callback = record->m_Callback;
    RemoveCharaRecord(id);
    callback(id, eCallbackType::Delete, 0);
}
