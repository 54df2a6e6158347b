/*
 * Runs the characters of one room floor, each held in a package with its model and a queue of
 * state orders. Field records fill the table first; residents who are away leave places for
 * visitors drawn from the player's cards. When the field reports a move, the package queues
 * set-up, sleep, wake-up or leaving, and its update carries these out one at a time. Such changes
 * also recount the places, and the manager's Update then brings in m_WaitUpChara visitors or sends
 * m_WaitDropChara away. DeleteChara only starts the removal, so Update has to keep running until
 * the slots are empty.
 */
#include "room/chara/RoomCharaManager.h"

#include "character/CharacterParam.h"
#include "character/runtime/CharacterHandler.h"
#include "character/runtime/CharacterManager.h"
#include "character/tables/CharacterListDB.h"
#include "data/player/UserCharaUtil.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserDataUtil.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "room/RoomUtility.h"
#include "room/builder/RoomBuilderBase.h"
#include "room/chara/RoomCharaHud.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "room/grid/RoomGridState.h"
#include "room/object/RoomObjectControllCreate.h"
#include "system/GameSystem.h"
#include "town/ScheduleTimeUtil.h"
#include "town/UserFieldCharaData.h"
#include "town/field/map/FieldMapManager.h"
#include "town/field/map/FieldObjHandleChara.h"
#include "town/field/schedule/SystemScheduleLinkManager.h"

FIELDS(RoomCharaManager);

namespace {

/// Where a model waits until it is placed.
constexpr Vector3 kOutOfSight{-10000, -10000, -10000};
/// Visitor choice draws this many times before it walks to the next untried character.
constexpr int kVisitorDraws = 10;

// Null while the game system or its character manager is missing, so callers test the result
// before they make or destroy a model.
CharacterManager* Characters() {
    const auto system = GameSystem::Inst();
    return system && system->CharaMng() ? system->CharaMng().Get() : nullptr;
}

Ref<UserFieldCharaData> FieldRecords() {
    return UserDataUtil::FieldChara();
}

} // namespace

// A character known to the field gets m_IsSchedule and follows its field state. One without a
// state stays without the flag, and BuildLink then starts it idle with no look at a schedule.
RoomCharaPakage::RoomCharaPakage(int64_t fmngid, int froomid, RoomCharaManager& pmanager)
    : m_ManageID(fmngid), m_RoomID(froomid), m_Named(eCharaNamedType(-1)), m_Manager(&pmanager) {
    if (const auto state = FieldMapManager::GetCharaState(fmngid)) {
        // Bound to the manager and found again by id: the package may be gone when the field state reports.
        RoomCharaManager* manager = &pmanager;
        state->LinkFeedBackCall(Bind(manager, [manager, fmngid](eCallBackType type, FieldObjHandleChara& unit) {
            const int slot = manager->FindSlot(fmngid);
            if (RoomCharaPakage* pakage = manager->GetCharaPakage(slot)) {
                pakage->FeedBackCharaCallBack(type, unit);
            }
        }));
        m_IsSchedule = true;
    }
    // Cards of the same person share this value, which is how CheckEntryCharaManager finds the
    // slot that a new card takes over.
    m_Named = UserCharaUtil::GetCharaParam(fmngid).m_NamedType;
}

// Runs one step a call. In Non the head order is only read: its state starts the set-up, and
// BuildLink later passes on its command and removes it. A character coming home to sleep therefore
// goes through SetUp, SetUpWait and BuildLink before its queued Sleep order is read.
void RoomCharaPakage::UpdatePakage(RoomBuilderBase& pbuilder) {
    switch (m_State) {
    case eState::Non:
        if (const StackActCommand* head = GetStackQue()) {
            m_State = head->m_StackState;
        }
        break;
    case eState::SetUp:
        SetUpFromCard(pbuilder.GetNode()->Root());
        m_State = eState::SetUpWait;
        break;
    case eState::SetUpWait:
        // An empty handle fails this test, so the package stays in SetUpWait, which the manager's
        // Update takes as a model that could not be made.
        if (m_Handle && !m_Handle->IsPreparing()) {
            BuildLink(pbuilder);
        }
        break;
    case eState::Update:
    case eState::WakeUp:
    case eState::Sleep: {
        const eState before = m_State;
        if (const StackActCommand* head = GetStackQue()) {
            const StackActCommand entry = *head;
            CheckStateChange(entry.m_StackState, &entry);
            SetNextQue();
        }
        // The bed is freed only when the state has really left Sleep. Waking merely queues an
        // order, so until that order is read the sleeper keeps its entry in the sleep list.
        if (before == eState::Sleep && m_State != eState::Sleep) {
            m_Manager->ClrSleepFloor(m_ManageID, false);
        }
        break;
    }
    case eState::End: {
        // The package lets go of the object first: the object may finish its last order and delete this package's
        // character at once.
        const auto object = std::exchange(m_RoomObj, {});
        m_Handle = {};
        m_State = eState::Non;
        if (object) {
            object->SetObjectLinkCut();
            // The head is read without being removed, so its state still starts the next round
            // from Non.
            if (const StackActCommand* head = GetStackQue(); head && head->m_SetUpCmd) {
                object->RequestIrqCommand(*head->m_SetUpCmd);
            }
            object->UpdateObj();
            object->ReleaseEntry();
        }
        break;
    }
    }
}

// Starts a set-up outside the queue. Resetting the destroy state first takes back an earlier
// Delete, so a slot marked for removal is in use again.
void RoomCharaPakage::SetUpInRoom(const Handle<Node>& parent, bool /*faction*/) {
    m_DestoryState = eDestroyState::state_None;
    SetUpFromCard(parent);
    // A model that could not be made waits as one being prepared, so that the update gives up its place.
    if (!m_Handle) {
        m_State = eState::SetUpWait;
    }
}

// A card that cannot be found falls back to a default CharacterParam, so the lookups below have an
// object to read.
void RoomCharaPakage::SetUpFromCard(const Handle<Node>& parent) {
    const auto data = UserCharaUtil::GetCharaData(m_ManageID);
    const Ref<CharacterParam> param = data ? data->Param() : MakeRef<CharacterParam>();
    // The model is that of the look the card is shown in: a card shown as another step of its line comes into the
    // room as that step, as it does everywhere else.
    SetUpRoomCharaObject(param, UserCharaUtil::GetIDToCharaParam(param->ViewCharaID()).m_ResourceID, parent);
}

// An early return leaves m_Handle and m_State untouched; both routes into this method then see to
// it that the package waits in SetUpWait.
void RoomCharaPakage::SetUpRoomCharaObject(const Ref<CharacterParam>& fsetup, int fresid, const Handle<Node>& parent) {
    CharacterManager* characters = Characters();
    if (!characters) {
        return;
    }
    CharacterSetup setup{.charaParam = fsetup,
                         .resourceType = eCharaResourceType::Player,
                         .resourceID = fresid,
                         .mode = CharacterDefine::eMode::Room,
                         .isUserControll = true,
                         .friendType = CharacterDefine::eFriendType::None,
                         .dispScale = 0};
    const auto handle = characters->InstantiateCharacter(setup, "CHARA_" + std::to_string(m_ManageID), parent);
    if (!handle) {
        return;
    }
    handle->Prepare();
    // Preparing may take several frames and the real position is only chosen in BuildLink, so
    // until then the model must not show at the parent's origin.
    handle->GetNode()->SetLocalPosition(kOutOfSight);
    const auto object = RoomObjectControllCreate::CreateCharaObject(handle->GetNode());
    object->SetManageID(m_ManageID);
    // Only a positive id is looked up in the field records. Without a record, m_SlotId keeps the
    // value the object was made with.
    if (m_ManageID > 0) {
        if (const auto records = FieldRecords()) {
            if (const auto record = records->GetRoomInChara(m_ManageID)) {
                object->m_SlotId = record->LiveIdx();
            }
        }
    }
    AttachObjectHandle(handle, object);
}

void RoomCharaPakage::AttachObjectHandle(const Handle<CharacterHandler>& fhandle,
                                         const Handle<RoomObjectCtrlChara>& proomobj) {
    m_Handle = fhandle;
    m_RoomObj = proomobj;
    m_State = eState::SetUpWait;
    m_RoomObj->SetIsPickable(true);
}

// Joins a prepared model to the room. LinkManager and Setup come before the placing, because
// SetFreePosition already asks the object for an idle act. Without an object the state stays
// SetUpWait, so the next update tries again.
void RoomCharaPakage::BuildLink(RoomBuilderBase& pbuilder) {
    if (!m_RoomObj) {
        return;
    }
    m_RoomObj->LinkManager(&pbuilder, m_Manager);
    m_RoomObj->Setup(m_Handle);
    // The named type is added to the base key, so types 3 and 7 get keys four apart and the
    // characters sort in a fixed order.
    pbuilder.AttachSortObject(m_RoomObj, RoomDefine::ROOMOBJ_COMPKEY_CHARA + ToInt(m_Named), true);
    AttachCharaHud(pbuilder.GetHUDObject());
    if (RoomGridState* grid = pbuilder.GetGridStatus(m_FloorID)) {
        SetFreePosition(*grid, pbuilder);
    }
    // An unscheduled character keeps the idle request made by SetFreePosition. A sleeper is
    // entered in the sleep list before it is sent to bed. Any other scheduled one has its idle
    // request made again with 0 instead of 1.
    if (!m_IsSchedule) {
        m_State = eState::Update;
    } else if (IsScheduleOfSleep()) {
        m_Manager->SetSleepFloor(m_ManageID, true);
        m_State = eState::Sleep;
        m_RoomObj->RequestSleep(2);
    } else {
        m_RoomObj->RequestIdleMode(0);
        m_State = eState::Update;
    }
    // When the set-up came from the queue, its order is still at the head. It must go now: read
    // again in state Update, a SetUp order would start a second model.
    if (const StackActCommand* head = GetStackQue()) {
        if (head->m_SetUpCmd) {
            m_RoomObj->RequestIrqCommand(*head->m_SetUpCmd);
        }
        SetNextQue();
    }
}

// The HUD object serves as a template, so each character gets its own clone. Without a template
// the character has no head-up mark, and the rest of the set-up goes on.
void RoomCharaPakage::AttachCharaHud(const Handle<Node>& phudobj) {
    if (!phudobj || !m_RoomObj) {
        return;
    }
    const auto hud = phudobj->Clone();
    hud->SetActive(true);
    m_RoomObj->AttachHud(hud->GetComponent<RoomCharaHud>());
}

// Needs m_RoomObj, which BuildLink has tested. The grid works in cells and the model in tile
// coordinates, so SetCurrentPos is given the tile point together with the cell it came from.
void RoomCharaPakage::SetFreePosition(RoomGridState& pgrid, RoomBuilderBase& /*pbuilder*/) {
    const Vector2 cell = pgrid.CalcFreeMovePoint();
    const Vector2 tile = RoomUtility::GridToTilePos(cell.x, cell.y);
    m_RoomObj->Initialize(TruncToInt(cell.x), TruncToInt(cell.y));
    m_RoomObj->SetCurrentPos({tile.x, tile.y, 0}, TruncToInt(cell.x), TruncToInt(cell.y));
    m_RoomObj->RequestIdleMode(1);
}

// The state changes even without an object or a command, so the queue keeps moving. A command is
// only requested here; it runs when the object takes it.
void RoomCharaPakage::CheckStateChange(eState fstate, const StackActCommand* pque) {
    if (fstate == eState::Sleep) {
        m_Manager->CheckAction(RoomGreet::eCategory::Sleep, m_ManageID);
    }
    if (pque && pque->m_SetUpCmd && m_RoomObj) {
        m_RoomObj->RequestIrqCommand(*pque->m_SetUpCmd);
    }
    m_State = fstate;
}

// Compares where the character now stays with the package's state and queues orders only where
// they differ. A report of Room while the state is Update, for example, changes nothing.
void RoomCharaPakage::FeedBackCharaCallBack(eCallBackType ftype, FieldObjHandleChara& punit) {
    if (ftype != eCallBackType::MoveBuild) {
        return;
    }
    using Code = RoomActionCommand::eActionCode;
    // The order is stacked before the count, because CheckMemberLimitForGoOut finds the newcomer
    // by its queued SetUp. The other way round, the count would be one short and a visitor too
    // many could stay.
    const auto goHome = [this] {
        StackActCmd(eState::SetUp, Code::Non, 0, false);
        m_DestoryState = eDestroyState::state_None;
        m_Manager->CheckAction(RoomGreet::eCategory::GoHome, m_ManageID);
        m_Manager->CheckMemberLimitForGoOut();
    };
    const auto goOut = [this] {
        StackActCmd(eState::End, Code::Erase, RoomDefine::GO_TOWN_MSG, true);
        m_Manager->CheckAction(RoomGreet::eCategory::GoTown, m_ManageID);
    };
    const auto wakeUp = [this] {
        if (m_RoomObj) {
            m_RoomObj->SetWakeUpAction(true);
        }
        StackActCmd(eState::WakeUp, Code::Non, 0, false);
        m_Manager->CheckAction(RoomGreet::eCategory::WakeUp, m_ManageID);
    };
    // The sleep list is entered at once, though the state turns to Sleep only when the order is
    // read, so the list follows the order of the reports.
    const auto toBed = [this] {
        m_Manager->SetSleepFloor(m_ManageID, false);
        StackActCmd(eState::Sleep, Code::Sleep, 0, false);
    };
    switch (punit.GetStayScene()) {
    case eCharaStay::Room:
        if (m_State == eState::Non) {
            goHome();
        } else if (m_State == eState::Sleep) {
            wakeUp();
        }
        break;
    case eCharaStay::Sleep:
        // The character needs a model before it can lie down, so SetUp is queued ahead of Sleep.
        if (m_State == eState::Non) {
            goHome();
            toBed();
        } else if (m_State != eState::Sleep) {
            if (m_RoomObj) {
                m_RoomObj->SetWakeUpAction(false);
            }
            toBed();
        }
        break;
    case eCharaStay::Content:
    case eCharaStay::Buf:
    case eCharaStay::Menu:
        // A sleeper gets two orders, WakeUp and then End, which are read on separate updates. The
        // first already frees its bed.
        if (m_State == eState::Sleep) {
            wakeUp();
            goOut();
        } else if (m_State != eState::Non) {
            goOut();
        }
        break;
    }
}

// Works only while m_State still says Sleep, so Clear and Delete call it before they set Non.
void RoomCharaPakage::GiveUpBed() {
    if (m_State == eState::Sleep) {
        m_Manager->ClrSleepFloor(m_ManageID, true);
    }
}

// The handles stay set here: Clear drops them straight afterwards, while Delete leaves them for
// DestroyProc to wait on.
void RoomCharaPakage::ReleaseModel() {
    if (m_RoomObj) {
        m_RoomObj->AbortObjEventMode();
        m_RoomObj->ReleaseObj();
    }
}

// Lets go of the model within the call, for a slot about to be filled again. The queue and the
// destroy state are left alone; SetUpInRoom resets the latter.
void RoomCharaPakage::Clear() {
    GiveUpBed();
    ReleaseModel();
    m_RoomObj = {};
    if (m_Handle) {
        if (CharacterManager* characters = Characters()) {
            characters->DestroyChara(m_Handle);
        }
        m_Handle = {};
    }
    m_State = eState::Non;
}

// Only starts the removal. The handles stay until DestroyProc finds the object finished, so the
// package has to be updated further.
void RoomCharaPakage::Delete() {
    GiveUpBed();
    ReleaseModel();
    m_State = eState::Non;
    m_DestoryState = eDestroyState::state_WaitDestroy;
}

void RoomCharaPakage::DestroyProc() {
    if (m_DestoryState != eDestroyState::state_WaitDestroy) {
        return;
    }
    // The room object was made from the model's node, so the model is destroyed only after the
    // object is done. A package without an object goes straight on.
    if (m_RoomObj && !m_RoomObj->IsCompleteDestroy()) {
        return;
    }
    m_RoomObj = {};
    if (m_Handle) {
        if (CharacterManager* characters = Characters()) {
            characters->DestroyChara(m_Handle);
        }
        m_Handle = {};
    }
    m_DestoryState = eDestroyState::state_FinishedDestroy;
}

bool RoomCharaPakage::IsPreparing() const {
    if (m_Handle && m_Handle->IsPreparing()) {
        return true;
    }
    // A sleeper waits for its sleeping clips only while they load: without a bed they are never asked for, and a
    // failed load never ends, so waiting for them to have loaded would hold the room's set-up for ever.
    return IsScheduleOfSleep() && m_RoomObj && m_RoomObj->IsLoadingActionAnim("room_sleep");
}

// The away scenes still count as the room while the stay building id is -1: Content with id 12 is
// away, Content with -1 is not. A character without a field state does not count.
bool RoomCharaPakage::IsScheduleOfRoom() const {
    const auto state = FieldMapManager::GetCharaState(m_ManageID);
    if (!state) {
        return false;
    }
    switch (state->GetStayScene()) {
    case eCharaStay::Room:
    case eCharaStay::Sleep: return true;
    case eCharaStay::Content:
    case eCharaStay::Buf:
    case eCharaStay::Menu: return state->GetStayBuildMngID() == -1;
    }
    return false;
}

bool RoomCharaPakage::IsScheduleOfRoomNotSleep() const {
    const auto state = FieldMapManager::GetCharaState(m_ManageID);
    return state && state->GetStayScene() == eCharaStay::Room;
}

bool RoomCharaPakage::IsScheduleOfSleep() const {
    const auto state = FieldMapManager::GetCharaState(m_ManageID);
    return state && state->GetStayScene() == eCharaStay::Sleep;
}

// True for a scheduled character that has a model or is about to get one. The range test rests on
// the order of the values in eState, so moving a state there changes who is counted in
// CheckMemberLimitForGoOut and IsCharaExist.
bool RoomCharaPakage::IsStackSetUpQue() const {
    if (!m_IsSchedule) {
        return false;
    }
    if (m_State >= eState::SetUp && m_State <= eState::WakeUp) {
        return true;
    }
    return std::ranges::any_of(m_StackQue, [](const auto& entry) { return entry.m_StackState == eState::SetUp; });
}

void RoomCharaPakage::DropOutRoom() {
    StackActCmd(eState::End, RoomActionCommand::eActionCode::Erase, RoomDefine::GO_TOWN_MSG, true);
}

// The answer of SetSleepFloor is not passed on, so true means that the order was queued, not that
// a bed is free.
bool RoomCharaPakage::SetSleep() {
    m_Manager->CheckAction(RoomGreet::eCategory::Sleep, m_ManageID);
    m_Manager->SetSleepFloor(m_ManageID, false);
    StackActCmd(eState::Sleep, RoomActionCommand::eActionCode::Sleep, 0, false);
    return true;
}

// Sets the object's flag alone: no order is queued and the package's state stays as it is.
void RoomCharaPakage::SetWakeUp() {
    if (m_RoomObj) {
        m_RoomObj->SetWakeUpAction(true);
    }
}

// Empties the table, then reads the saved positions from the schedule cache, so that sending
// visitors away goes on from where an earlier stay in the room left off. BackLinkManager writes
// them back.
void RoomCharaManager::SetLinkManager(RoomBuilderBase& builder) {
    m_CharaTable.clear();
    m_SleepManagerID.clear();
    m_EntryNum = 0;
    m_EntryMax = 0;
    m_PlayFloorID = builder.GetFloorNO();
    const SystemScheduleLinkManager& cache = SystemScheduleLinkManager::GetManager();
    m_OutSubMemberRothe = cache.GetReserveSubIndex();
    m_InSubMemberRothe = cache.GetReserveIndex();
    // SetSleepFloor answers true for the first five sleepers and false from the sixth on.
    m_SleepFloorBedNum = 5;
    IRoomCharaManager::SetLinkManager(builder);
}

void RoomCharaManager::BackLinkManager() {
    SystemScheduleLinkManager::GetManager().SetReserveIndex(m_InSubMemberRothe, m_OutSubMemberRothe);
    IRoomCharaManager::BackLinkManager();
}

// True for an empty table as well. Although const, a true answer also sets m_BuildUp, which lets
// Update start the hour greetings.
bool RoomCharaManager::IsBuild() const {
    const bool preparing =
        std::ranges::any_of(m_CharaTable, [](const auto& pakage) { return pakage && pakage->IsPreparing(); });
    if (!preparing) {
        const_cast<RoomCharaManager*>(this)->m_BuildUp = true;
    }
    return !preparing;
}

// The new grid is handed over before the check, so that the object looks at its cell on the new
// layout. Without a grid the check still runs.
void RoomCharaManager::ResetState() {
    for (const auto& pakage : m_CharaTable) {
        if (pakage && pakage->m_RoomObj && m_Builder) {
            if (RoomGridState* grid = m_Builder->GetGridStatus(RoomDefine::FLOOR_MAIN_NO)) {
                pakage->m_RoomObj->SetNewGridStatus(*grid);
            }
            pakage->m_RoomObj->CheckExistAnyOnCurrent(RoomDefine::FLOOR_MAIN_NO);
        }
    }
}

// Position and size are ignored: every character on the main floor checks its own cell, not just
// those within the given area.
void RoomCharaManager::AbortAllCharaObjEventMode(Vector2 /*fsetpos*/, Vector2 /*frect*/) {
    for (const auto& pakage : m_CharaTable) {
        if (pakage && pakage->m_RoomObj && pakage->m_RoomObj->FloorID() == RoomDefine::FLOOR_MAIN_NO) {
            pakage->m_RoomObj->CheckExistAnyOnCurrent(RoomDefine::FLOOR_MAIN_NO);
        }
    }
}

// Residents go first, because AddRoomCharacter counts the absent ones in m_WaitUpChara. The
// closing call then fills that many places: with five residents, two of them out, up to two
// visitors come.
void RoomCharaManager::SetUpRoomCharacter() {
    if (const auto records = FieldRecords()) {
        for (int i = 0; i < records->GetRoomInCharaNum(); ++i) {
            const auto record = records->GetRoomInCharaAt(i);
            if (record && record->RoomID() == m_PlayFloorID) {
                AddRoomCharacter(record->ManageID(), m_PlayFloorID);
                CheckMemberLimitForMenberChange();
            }
        }
    }
    CheckSubMemberListUp();
}

// An absent resident keeps its package and its link to the field state, so it can come home later
// while a visitor has its place. A present one is cleared first, since the package found may still
// hold a model.
void RoomCharaManager::AddRoomCharacter(int64_t fmngid, int froomid) {
    RoomCharaPakage& pakage = CheckEntryCharaManager(fmngid, froomid);
    if (pakage.IsScheduleOfRoom()) {
        pakage.Clear();
        pakage.SetUpInRoom(m_Builder ? m_Builder->GetNode()->Root() : Handle<Node>{}, false);
    } else {
        ++m_WaitUpChara;
    }
}

RoomCharaPakage& RoomCharaManager::CheckEntryCharaManager(int64_t fmanageid, int froomid) {
    // The character itself is looked for over every slot before any place is taken, so that an empty slot before
    // its own never gives one person a second place.
    if (const int found = FindSlot(fmanageid); found >= 0) {
        return *m_CharaTable[size_t(found)];
    }
    auto pakage = std::make_unique<RoomCharaPakage>(fmanageid, froomid, *this);
    // This reference stays good through the moves below: only the owning pointer changes place,
    // not the package, even when the table grows.
    RoomCharaPakage& made = *pakage;
    // Another card of the same person gives up its slot; it is looked for before any empty slot is taken, so that a
    // gap before it never lets the person stand in the room twice.
    for (int slot = 0; slot < m_EntryMax; ++slot) {
        auto& entry = m_CharaTable[size_t(slot)];
        if (entry && entry->m_Named == made.m_Named) {
            // A filled slot stays filled, so m_EntryNum does not change on this path.
            entry->Clear();
            entry = std::move(pakage);
            return made;
        }
    }
    for (int slot = 0; slot < m_EntryMax; ++slot) {
        auto& entry = m_CharaTable[size_t(slot)];
        if (!entry) {
            entry = std::move(pakage);
            ++m_EntryNum;
            return made;
        }
    }
    AddRoomCharaPakage(std::move(pakage));
    return made;
}

void RoomCharaManager::AddRoomCharaPakage(std::unique_ptr<RoomCharaPakage> pakage) {
    // The count is that of the filled slots, which are kept at the front, so the slot it names is always free.
    if (m_EntryNum >= m_EntryMax) {
        m_EntryMax += TABLE_STEP;
        m_CharaTable.resize(size_t(m_EntryMax));
        m_SleepManagerID.resize(size_t(m_EntryMax));
    }
    m_CharaTable[size_t(m_EntryNum)] = std::move(pakage);
    ++m_EntryNum;
}

// Skips gaps, so it also works between the emptying of a slot and the next CloseGaps. A slot
// number is good only until that packing; keep the id and ask again.
int RoomCharaManager::FindSlot(int64_t fmanageid) const {
    for (int slot = 0; slot < m_EntryMax; ++slot) {
        if (m_CharaTable[size_t(slot)] && m_CharaTable[size_t(slot)]->m_ManageID == fmanageid) {
            return slot;
        }
    }
    return -1;
}

RoomCharaPakage* RoomCharaManager::GetCharaPakage(int findex) const {
    return HasIndex(m_CharaTable, findex) ? m_CharaTable[size_t(findex)].get() : nullptr;
}

RoomCharaPakage* RoomCharaManager::GetCharaSetUp(int fhandle) const {
    for (const auto& pakage : m_CharaTable) {
        if (pakage && pakage->m_AccessKey == fhandle) {
            return pakage.get();
        }
    }
    return nullptr;
}

// Compares the person, not the card, so a second card of somebody in the table is refused as a
// visitor.
bool RoomCharaManager::IsRoomMateNamed(eCharaNamedType fnametype) const {
    return std::ranges::any_of(m_CharaTable,
                               [&](const auto& pakage) { return pakage && pakage->m_Named == fnametype; });
}

// Each round tries one card not tried before, so n rounds cover every card once and the walk below
// finds a free index. Without cards the loop is skipped, which also keeps the remainder by n from
// dividing by zero.
void RoomCharaManager::CheckSubMemberListUp() {
    const auto& cards = UserDataManager::Current().UserCharaDatas();
    const int n = Count(cards);
    const auto records = FieldRecords();
    std::vector<bool> tried(size_t(std::max(n, 0)), false);
    for (int round = 0; round < n && m_WaitUpChara != 0; ++round) {
        int index = Random::Range(0, n);
        // With three cards and card 0 already tried, drawing 0 ten times ends this loop, and the
        // walk's first step then gives index 1.
        for (int draw = 1; draw < kVisitorDraws && tried[size_t(index)]; ++draw) {
            index = Random::Range(0, n);
        }
        while (tried[size_t(index)]) {
            index = (index + 1) % n;
        }
        tried[size_t(index)] = true;
        if (!cards[size_t(index)]) {
            continue;
        }
        const int64_t id = cards[size_t(index)]->MngID();
        // A card in the field records is no visitor: it enters through its own record and field
        // state.
        const bool fieldChara = records && records->IsEntryFldChara(id);
        if (!fieldChara && !IsRoomMateNamed(UserCharaUtil::GetCharaParam(id).m_NamedType) && m_WaitUpChara != 0) {
            CheckEntryCharaManager(id, -1).SetUpInRoom(m_Builder ? m_Builder->GetNode()->Root() : Handle<Node>{},
                                                       false);
            // A reserved character comes in without the visit greeting; its model is set up either
            // way.
            if (!SystemScheduleLinkManager::GetManager().IsReserveChara(id)) {
                CheckAction(RoomGreet::eCategory::Visit, id);
            }
            --m_WaitUpChara;
        }
    }
    // Places that nobody could fill are given up, so Update does not search all the cards again
    // every frame.
    m_WaitUpChara = 0;
}

// Finds how many visitors are too many after the residents change. Five residents at home and two
// visitors without a field state give 5 + 7 - 10 = 2 to send away; with one resident out it is 4 +
// 7 - 10 = 1, as one visitor fills the gap. A negative result becomes 0.
void RoomCharaManager::CheckMemberLimitForMenberChange() {
    const auto records = FieldRecords();
    const int roomIn = records ? records->GetSpecifiedRoomInCharaNum(m_PlayFloorID) : 0;
    std::vector<int64_t> distinct;
    int present = 0;
    for (const auto& pakage : m_CharaTable) {
        // An unscheduled character already being removed no longer takes a place; a scheduled one
        // is still counted.
        if (!pakage || (!pakage->IsScheduleChara() && pakage->IsDestroyProc())) {
            continue;
        }
        if (!Contains(distinct, pakage->m_ManageID)) {
            distinct.push_back(pakage->m_ManageID);
        }
        if (pakage->IsScheduleOfRoom()) {
            ++present;
        }
    }
    m_WaitDropChara = int16_t(std::max(0, present + Count(distinct) - 2 * roomIn));
}

// Counts people who have a model or a set-up under way against the number of residents. Four
// residents in the room, one visitor and the fifth resident coming home make 6 - 5 = 1 to send
// away.
void RoomCharaManager::CheckMemberLimitForGoOut() {
    const auto records = FieldRecords();
    const int roomIn = records ? records->GetSpecifiedRoomInCharaNum(m_PlayFloorID) : 0;
    std::vector<int64_t> distinct;
    for (const auto& pakage : m_CharaTable) {
        if (pakage && (pakage->IsStackSetUpQue() || (!pakage->IsDestroyProc() && pakage->m_RoomObj)) &&
            !Contains(distinct, pakage->m_ManageID)) {
            distinct.push_back(pakage->m_ManageID);
        }
    }
    m_WaitDropChara = int16_t(std::max(0, Count(distinct) - roomIn));
}

void RoomCharaManager::CheckSubMemberDropOut() {
    const int slots = Count(m_CharaTable);
    if (slots == 0) {
        m_WaitDropChara = 0;
        return;
    }
    // One pass round the table: a saved position past the table, or one where nobody can be sent away, still ends.
    const int start = ((m_OutSubMemberRothe % slots) + slots) % slots;
    // The start has been brought into range, negative values too: with 8 slots, 10 becomes 2 and
    // -1 becomes 7. The search begins one slot further on and reaches the start slot last.
    int at = start;
    do {
        at = (at + 1) % slots;
        RoomCharaPakage* pakage = m_CharaTable[size_t(at)].get();
        if (pakage && !pakage->IsScheduleChara() && pakage->IsRoomIn() && m_WaitDropChara != 0) {
            pakage->StackActCmd(RoomCharaPakage::eState::End, RoomActionCommand::eActionCode::Erase,
                                RoomDefine::GO_TOWN_MSG, true);
            --m_WaitDropChara;
        }
    } while (at != start && m_WaitDropChara != 0);
    // Saving the position makes the choice go round the table instead of falling on the same slot
    // each time. A remainder that could not be met is dropped until the next count.
    m_OutSubMemberRothe = at;
    m_WaitDropChara = 0;
}

// Update calls this every frame during the event's hours, and the cache stops it once a character
// is saved for the event. While nobody fits, nothing is saved and the next frame tries again.
// Morning leaves sleepers out; other events accept them.
void RoomCharaManager::CheckHourEventAction(RoomGreet::eCategory fevent) {
    SystemScheduleLinkManager& cache = SystemScheduleLinkManager::GetManager();
    if (cache.IsActionChara(ToInt(fevent))) {
        return;
    }
    std::vector<int64_t> ids;
    for (const auto& pakage : m_CharaTable) {
        if (!pakage) {
            continue;
        }
        const bool fits =
            fevent == RoomGreet::eCategory::Morning ? pakage->IsScheduleOfRoomNotSleep() : pakage->IsScheduleOfRoom();
        if (fits) {
            ids.push_back(pakage->m_ManageID);
        }
    }
    if (ids.empty()) {
        return;
    }
    const int64_t id = ids[size_t(Random::Range(0, Count(ids)))];
    cache.SaveActionChara(id, ToInt(fevent));
    CheckAction(fevent, id);
}

// Only the first m_SleepCharaNum entries are in use. A listed id gives false and is not added
// twice. With five beds the sixth id also gives false, yet it is listed and has to be cleared like
// the others.
bool RoomCharaManager::SetSleepFloor(int64_t fmanageid, bool /*finit*/) {
    const auto listed = m_SleepManagerID.begin() + m_SleepCharaNum;
    if (std::find(m_SleepManagerID.begin(), listed, fmanageid) != listed) {
        return false;
    }
    if (m_SleepCharaNum >= Count(m_SleepManagerID)) {
        m_SleepManagerID.resize(size_t(m_SleepCharaNum + 1));
    }
    m_SleepManagerID[size_t(m_SleepCharaNum++)] = fmanageid;
    return m_SleepCharaNum <= m_SleepFloorBedNum;
}

// Keeps the order of the remaining sleepers: clearing 11 from 11, 12, 13 leaves 12, 13 and a
// zeroed third entry outside the count. An id that is not listed changes nothing.
void RoomCharaManager::ClrSleepFloor(int64_t fmanageid, bool /*fsleep*/) {
    const auto listed = m_SleepManagerID.begin() + m_SleepCharaNum;
    const auto found = std::find(m_SleepManagerID.begin(), listed, fmanageid);
    if (found == listed) {
        return;
    }
    std::move(found + 1, listed, found);
    --m_SleepCharaNum;
    m_SleepManagerID[size_t(m_SleepCharaNum)] = 0;
}

// Acts only on a character the table holds under a different room. A move to another floor removes
// it; a move to this floor sets it up again and recounts the places.
void RoomCharaManager::CheckRoomInManageChara(int64_t fmanageid, int froomid, bool fcutout) {
    const int slot = FindSlot(fmanageid);
    if (slot < 0 || m_CharaTable[size_t(slot)]->m_RoomID == froomid) {
        return;
    }
    if (froomid != m_PlayFloorID) {
        DeleteCharacter(fmanageid, fcutout);
    } else {
        AddRoomCharacter(fmanageid, froomid);
        CheckMemberLimitForMenberChange();
    }
}

// An Add for another floor, or for an id the field records do not hold, is ignored.
void RoomCharaManager::CallbackCharaState(eCharaBuildUp ftype, int64_t fmanageid, int froomid) {
    switch (ftype) {
    case eCharaBuildUp::Add: {
        const auto records = FieldRecords();
        if (froomid == m_PlayFloorID && records && records->IsEntryFldChara(fmanageid)) {
            AddRoomCharacter(fmanageid, froomid);
            CheckMemberLimitForMenberChange();
        }
        break;
    }
    case eCharaBuildUp::ChangeRoom: CheckRoomInManageChara(fmanageid, froomid, true); break;
    case eCharaBuildUp::Del: DeleteCharacter(fmanageid, true); break;
    }
}

void RoomCharaManager::RefreshCharaCall() {
    FieldMapManager::RefreshManageChara(Bind(this, &RoomCharaManager::CallbackCharaState));
}

// A scheduled character without fcutout keeps its package, and a visitor is wanted for its place.
// With fcutout it is taken off the schedule and the places are recounted. An unscheduled
// character's slot is emptied at once.
void RoomCharaManager::DeleteCharacter(int64_t fmanageid, bool fcutout) {
    const int slot = FindSlot(fmanageid);
    if (slot < 0) {
        return;
    }
    auto& pakage = m_CharaTable[size_t(slot)];
    pakage->Delete();
    if (pakage->IsScheduleChara()) {
        if (!fcutout) {
            ++m_WaitUpChara;
            return;
        }
        pakage->RemoveScheduleMenber();
        CheckMemberLimitForMenberChange();
    } else {
        pakage.reset();
        --m_EntryNum;
        if (fcutout) {
            CheckMemberLimitForMenberChange();
        }
    }
    // Packing comes last because pakage refers to a slot, which may hold another character
    // afterwards.
    CloseGaps();
}

// Characters keep their order: A, empty, B becomes A, B, empty, and an m_EntryNum of 2 then names
// the free slot 2.
void RoomCharaManager::CloseGaps() {
    // The filled slots are kept at the front, so that the count names the first free one.
    std::stable_partition(m_CharaTable.begin(), m_CharaTable.end(), [](const auto& pakage) { return bool(pakage); });
}

// m_IsDestroy lets Update empty the scheduled characters' slots too. IsCompleteDestory turns true
// once the last slot is empty.
void RoomCharaManager::DeleteChara() {
    m_IsDestroy = true;
    for (const auto& pakage : m_CharaTable) {
        if (pakage) {
            pakage->Delete();
        }
    }
}

bool RoomCharaManager::IsCompleteDestory() const {
    return std::ranges::none_of(m_CharaTable, [](const auto& pakage) { return bool(pakage); });
}

// Uses the same test of presence as CheckMemberLimitForGoOut, so a scheduled character queued for
// set-up exists before its model does.
bool RoomCharaManager::IsCharaExist(int64_t managedID) const {
    return std::ranges::any_of(m_CharaTable, [&](const auto& pakage) {
        return pakage && pakage->m_ManageID == managedID &&
               (pakage->IsStackSetUpQue() || (!pakage->IsDestroyProc() && pakage->m_RoomObj));
    });
}

// Packages run first, since their updates and callbacks can change the two counts that are settled
// after the loop in the same frame.
void RoomCharaManager::Update() {
    if (!m_Builder) {
        return;
    }
    bool emptied = false;
    // By index, reading the table again after each step: a package's update may delete a character, which moves
    // the later slots, or add one, which may grow the table.
    for (size_t slot = 0; slot < m_CharaTable.size(); ++slot) {
        RoomCharaPakage* pakage = m_CharaTable[slot].get();
        if (!pakage) {
            continue;
        }
        if (pakage->IsDestroyProc()) {
            pakage->DestroyProc();
            // A scheduled character's package normally outlives its model, because it still
            // listens to the field state; goHome sets its destroy state back to None.
            if (pakage->IsCompleteDestory() && (m_IsDestroy || !pakage->IsScheduleChara())) {
                m_CharaTable[slot].reset();
                --m_EntryNum;
                emptied = true;
            }
            continue;
        }
        pakage->UpdatePakage(*m_Builder);
        // A model that the game could not make would hold its set-up for ever; its place is given up.
        if (slot < m_CharaTable.size() && m_CharaTable[slot].get() == pakage &&
            pakage->m_State == RoomCharaPakage::eState::SetUpWait && !pakage->m_Handle) {
            // The package may be read here because the test above has found it still in its slot.
            Log::Warning("The room's character {} could not be made; the room shows it not", pakage->m_ManageID);
            m_CharaTable[slot].reset();
            --m_EntryNum;
            emptied = true;
        }
    }
    // Gaps are closed after the loop, so that this packing cannot move a package into a slot the
    // index has already passed.
    if (emptied) {
        CloseGaps();
    }
    if (m_WaitUpChara != 0) {
        CheckSubMemberListUp();
    }
    if (m_WaitDropChara != 0) {
        CheckSubMemberDropOut();
    }
    // The hours include both ends: 6 to 8 runs from 6:00 to 8:59, and 21 to 23 runs up to
    // midnight.
    if (m_BuildUp) {
        const int hour = ScheduleTimeUtil::GetManageUnixTime().Hour();
        if (hour >= 6 && hour <= 8) {
            CheckHourEventAction(RoomGreet::eCategory::Morning);
        } else if (hour >= 21 && hour <= 23) {
            CheckHourEventAction(RoomGreet::eCategory::Night);
        }
    }
}
