#include "contentroom/chara/UnitRoomCharaManager.h"

#include "character/CharacterParam.h"
#include "character/CharacterUtility.h"
#include "character/runtime/CharacterHandler.h"
#include "character/runtime/CharacterManager.h"
#include "character/tables/CharacterListDB.h"
#include "contentroom/builder/UnitRoomBuilder.h"
#include "data/master/DatabaseManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "room/RoomUtility.h"
#include "room/chara/RoomCharaHud.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "room/grid/RoomDefine.h"
#include "room/grid/RoomGridState.h"
#include "room/object/RoomObjectControllCreate.h"
#include "system/GameSystem.h"
#include "town/field/schedule/SystemScheduleLinkManager.h"

FIELDS(UnitRoomCharaManager);

namespace {

/// Where a model waits until it is placed.
constexpr Vector3 kOutOfSight{-10000, -10000, -10000};
/// The key of the erase with which a character goes out.
constexpr int GO_TOWN_MSG = 2003;
/// The sleep action a character is put to bed with.
constexpr int SLEEP_ACTION = 2;
constexpr int MORNING_FIRST_HOUR = 6;
constexpr int MORNING_LAST_HOUR = 8;
constexpr int NIGHT_FIRST_HOUR = 21;
constexpr int NIGHT_LAST_HOUR = 23;
const std::string SLEEP_CLIP = "room_sleep";
/// The link cache's key of a content room's hour greeting is the greeting's category moved by this much.
constexpr int CONTENT_ROOM_ACTION_KEY_BASE = 100;

CharacterManager* Characters() {
    const auto system = GameSystem::Inst();
    return system && system->CharaMng() ? system->CharaMng().Get() : nullptr;
}

const CharacterListDB_Param* CharaRow(int charaId) {
    if (!GameSystem::Inst()) {
        return nullptr;
    }
    return &CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), charaId);
}

} // namespace

UnitRoomChara::UnitRoomChara(int charaId, int roomId, int initGridX, int initGridY, UnitRoomCharaManager& pmanager)
    : m_CharaId(charaId), m_RoomId(roomId), m_Named(eCharaNamedType(-1)), m_InitGridPosX(initGridX),
      m_InitGridPosY(initGridY), m_Manager(&pmanager) {
    if (const CharacterListDB_Param* row = CharaRow(charaId)) {
        m_Named = row->m_NamedType;
    }
}

void UnitRoomChara::SetCharaState(eCharaState value) {
    FeedBackCharaCallBack(value);
    m_CharaState = value;
}

void UnitRoomChara::SetSlotId(int slot) {
    m_SlotId = slot;
    if (m_Handle && !m_Handle->IsPreparing() && m_RoomObj) {
        m_RoomObj->m_SlotId = slot;
    }
}

void UnitRoomChara::FeedBackCharaCallBack(eCharaState charaState) {
    using Code = RoomActionCommand::eActionCode;
    const auto goHome = [this] {
        StackActCmd(eState::SetUp, Code::Non, 0, false);
        m_Manager->CheckAction(RoomGreet::eCategory::GoHome, m_CharaId);
    };
    if (charaState == eCharaState::Active) {
        if (m_State == eState::Non) {
            goHome();
        } else if (m_State == eState::Sleep) {
            SetWakeUp();
            StackActCmd(eState::WakeUp, Code::Non, 0, false);
            m_Manager->CheckAction(RoomGreet::eCategory::WakeUp, m_CharaId);
        }
        return;
    }
    if (m_State == eState::Sleep) {
        return;
    }
    if (m_State == eState::Non) {
        goHome();
    }
    if (m_RoomObj) {
        m_RoomObj->SetWakeUpAction(false);
    }
    m_Manager->SetSleepFloor(m_CharaId, false);
    StackActCmd(eState::Sleep, Code::Sleep, 0, false);
}

void UnitRoomChara::UpdatePakage(UnitRoomBuilder& builder) {
    switch (m_State) {
    case eState::Non:
        if (const StackActCommand* head = GetStackQue()) {
            m_State = head->m_StackState;
        }
        break;
    case eState::SetUp:
        SetUpRoomCharaObject(builder.GetNode());
        m_State = eState::SetUpWait;
        break;
    case eState::SetUpWait:
        if (m_Handle && !m_Handle->IsPreparing()) {
            BuildLink(builder);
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
        if (before == eState::Sleep && m_State != eState::Sleep) {
            m_Manager->ClrSleepFloor(m_CharaId, false);
        }
        break;
    }
    case eState::End: {
        // The controller is let go of first: its last order may take the character out of the room at once.
        const auto object = std::exchange(m_RoomObj, {});
        m_State = eState::Non;
        if (object) {
            object->SetObjectLinkCut();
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

void UnitRoomChara::SetUpRoomCharaObject(const Handle<Node>& parent) {
    CharacterManager* characters = Characters();
    const CharacterListDB_Param* row = CharaRow(m_CharaId);
    if (!characters || !row) {
        return;
    }
    auto param = MakeRef<CharacterParam>();
    CharacterUtility::SetupCharacterParam(*param, -1, m_CharaId, m_CharaId, row->m_InitLv, row->m_InitLimitLv, 0, 0, 0,
                                          0);
    CharacterSetup setup{.charaParam = param,
                         .resourceType = eCharaResourceType::Player,
                         .resourceID = row->m_ResourceID,
                         .mode = CharacterDefine::eMode::Room,
                         .isUserControll = true,
                         .friendType = CharacterDefine::eFriendType::None,
                         .dispScale = 0};
    const auto handle = characters->InstantiateCharacter(setup, "CHARA_" + std::to_string(m_CharaId), parent);
    if (!handle) {
        return;
    }
    handle->Prepare();
    handle->GetNode()->SetLocalPosition(kOutOfSight);
    const auto object = RoomObjectControllCreate::CreateCharaObject(handle->GetNode());
    object->SetManageID(-1);
    object->m_SlotId = m_SlotId;
    AttachObjectHandle(handle, object);
}

void UnitRoomChara::AttachObjectHandle(const Handle<CharacterHandler>& handle,
                                       const Handle<RoomObjectCtrlChara>& roomObj) {
    m_Handle = handle;
    m_RoomObj = roomObj;
    m_State = eState::SetUpWait;
    m_RoomObj->SetIsPickable(true);
    // Touching a work's character is not touching one of the player's residents: the room missions do not hear it.
    m_RoomObj->m_flgMissionUnlockable = false;
}

void UnitRoomChara::BuildLink(UnitRoomBuilder& builder) {
    if (!m_RoomObj) {
        return;
    }
    m_RoomObj->LinkManager(&builder, m_Manager);
    m_RoomObj->Setup(m_Handle);
    builder.AttachSortObject(m_RoomObj, RoomDefine::ROOMOBJ_COMPKEY_CHARA + ToInt(m_Named), true);
    AttachCharaHud(builder.GetHUDObject());
    if (m_InitGridPosX >= 0 && m_InitGridPosY >= 0) {
        SetPosition(m_InitGridPosX, m_InitGridPosY);
    } else if (RoomGridState* grid = builder.GetGridStatus(m_FloorId)) {
        SetFreePosition(*grid);
    }
    if (m_CharaState == eCharaState::Sleep) {
        m_Manager->SetSleepFloor(m_CharaId, false);
        if (m_RoomObj->RequestSleep(SLEEP_ACTION)) {
            m_State = eState::Sleep;
        } else {
            m_State = eState::Update;
            m_CharaState = eCharaState::Active;
        }
    } else {
        m_RoomObj->RequestIdleMode(0);
        m_State = eState::Update;
    }
    if (const StackActCommand* head = GetStackQue()) {
        if (head->m_SetUpCmd) {
            m_RoomObj->RequestIrqCommand(*head->m_SetUpCmd);
        }
        SetNextQue();
    }
}

void UnitRoomChara::AttachCharaHud(const Handle<Node>& hudTemplate) {
    if (!hudTemplate || !m_RoomObj) {
        return;
    }
    const auto hud = hudTemplate->Clone();
    hud->SetActive(true);
    m_RoomObj->AttachHud(hud->GetComponent<RoomCharaHud>());
}

void UnitRoomChara::SetFreePosition(RoomGridState& grid) {
    const Vector2 cell = grid.CalcFreeMovePoint();
    const Vector2 tile = RoomUtility::GridToTilePos(cell.x, cell.y);
    m_RoomObj->Initialize(TruncToInt(cell.x), TruncToInt(cell.y));
    m_RoomObj->SetCurrentPos({tile.x, tile.y, 0}, TruncToInt(cell.x), TruncToInt(cell.y));
    m_RoomObj->RequestIdleMode(1);
}

void UnitRoomChara::SetPosition(int x, int y) {
    m_RoomObj->Initialize(x, y);
    m_RoomObj->SetGridPositionAvoidObj(x, y, m_FloorId);
    m_RoomObj->RequestIdleMode(1);
}

void UnitRoomChara::CheckStateChange(eState fstate, const StackActCommand* pque) {
    if (fstate == eState::Sleep) {
        m_Manager->CheckAction(RoomGreet::eCategory::Sleep, m_CharaId);
    }
    if (pque && pque->m_SetUpCmd && m_RoomObj) {
        m_RoomObj->RequestIrqCommand(*pque->m_SetUpCmd);
    }
    m_State = fstate;
}

bool UnitRoomChara::SetSleep() {
    m_Manager->CheckAction(RoomGreet::eCategory::Sleep, m_CharaId);
    m_Manager->SetSleepFloor(m_CharaId, false);
    StackActCmd(eState::Sleep, RoomActionCommand::eActionCode::Sleep, 0, false);
    return true;
}

void UnitRoomChara::SetWakeUp() {
    if (m_RoomObj) {
        m_RoomObj->SetWakeUpAction(true);
    }
}

void UnitRoomChara::DropOutRoom() {
    StackActCmd(eState::End, RoomActionCommand::eActionCode::Erase, GO_TOWN_MSG, true);
}

bool UnitRoomChara::IsPreparing() const {
    if (m_Handle && m_Handle->IsPreparing()) {
        return true;
    }
    // A sleeper waits for its sleeping clips only while they load: without a free bed they are never asked for, and a
    // failed load never ends, so waiting for them to have loaded would hold the room for ever.
    return IsScheduleOfSleep() && m_RoomObj && m_RoomObj->IsLoadingActionAnim(SLEEP_CLIP);
}

void UnitRoomChara::GiveUpBed() {
    if (m_State == eState::Sleep) {
        m_Manager->ClrSleepFloor(m_CharaId, false);
    }
}

void UnitRoomChara::ReleaseController() {
    if (m_RoomObj) {
        m_RoomObj->AbortObjEventMode();
        m_RoomObj->ReleaseObj();
    }
}

void UnitRoomChara::Delete() {
    GiveUpBed();
    ReleaseController();
    m_State = eState::Non;
    m_DestoryState = eDestroyState::state_WaitDestroy;
}

void UnitRoomChara::Clear() {
    GiveUpBed();
    ReleaseController();
    m_RoomObj = {};
    if (m_Handle) {
        if (CharacterManager* characters = Characters()) {
            characters->DestroyChara(m_Handle);
        }
        m_Handle = {};
    }
    m_State = eState::Non;
}

void UnitRoomChara::DestroyProc() {
    if (m_DestoryState != eDestroyState::state_WaitDestroy) {
        return;
    }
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

UnitRoomBuilder* UnitRoomCharaManager::Builder() const {
    return m_Builder ? dynamic_cast<UnitRoomBuilder*>(m_Builder.Get()) : nullptr;
}

void UnitRoomCharaManager::SetLinkManager(RoomBuilderBase& builder) {
    m_CharaTable.clear();
    m_SleepCharaID.clear();
    m_EntryNum = 0;
    m_EntryMax = 0;
    m_PlayFloorID = builder.GetFloorNO();
    const SystemScheduleLinkManager& cache = SystemScheduleLinkManager::GetManager();
    m_OutSubMemberRothe = cache.GetReserveSubIndex();
    m_InSubMemberRothe = cache.GetReserveIndex();
    m_SleepFloorBedNum = 5;
    IRoomCharaManager::SetLinkManager(builder);
}

void UnitRoomCharaManager::BackLinkManager() {
    SystemScheduleLinkManager::GetManager().SetReserveIndex(m_InSubMemberRothe, m_OutSubMemberRothe);
    IRoomCharaManager::BackLinkManager();
}

bool UnitRoomCharaManager::IsBuild() const {
    const bool preparing =
        std::ranges::any_of(m_CharaTable, [](const auto& chara) { return chara && chara->IsPreparing(); });
    if (!preparing) {
        m_BuildUp = true;
    }
    return !preparing;
}

void UnitRoomCharaManager::ResetState() {
    RoomGridState* grid = m_Builder ? m_Builder->GetGridStatus(RoomDefine::FLOOR_MAIN_NO) : nullptr;
    for (const auto& chara : m_CharaTable) {
        if (chara && chara->m_RoomObj) {
            if (grid) {
                chara->m_RoomObj->SetNewGridStatus(*grid);
            }
            chara->m_RoomObj->CheckExistAnyOnCurrent(RoomDefine::FLOOR_MAIN_NO);
        }
    }
}

void UnitRoomCharaManager::AbortAllCharaObjEventMode(Vector2 /*fsetpos*/, Vector2 /*frect*/) {
    for (const auto& chara : m_CharaTable) {
        if (chara && chara->m_RoomObj && chara->m_RoomObj->FloorID() == RoomDefine::FLOOR_MAIN_NO &&
            !chara->IsPreparing()) {
            chara->m_RoomObj->CheckExistAnyOnCurrent(RoomDefine::FLOOR_MAIN_NO);
        }
    }
}

void UnitRoomCharaManager::SetUpRoomCharacter() {
    // The content room's characters are those its controller puts into the slots; the player's room records have
    // nothing for it.
}

int UnitRoomCharaManager::FindSlot(int charaId) const {
    for (size_t slot = 0; slot < m_CharaTable.size(); ++slot) {
        const auto& chara = m_CharaTable[slot];
        if (chara && chara->m_CharaId == charaId && !chara->IsDestroyProc()) {
            return int(slot);
        }
    }
    return -1;
}

Ref<UnitRoomChara> UnitRoomCharaManager::CheckEntryCharaManager(int charaId, int roomId, int initGridX, int initGridY) {
    // A character that is leaving is not given back: its model is going, so an entry waiting for it would wait for
    // ever. The id and then the person are looked for over the whole table before any free slot is taken, so that a
    // gap before its own slot never lets one person stand twice.
    if (const int found = FindSlot(charaId); found >= 0) {
        return m_CharaTable[size_t(found)];
    }
    auto chara = MakeRef<UnitRoomChara>(charaId, roomId, initGridX, initGridY, *this);
    for (auto& entry : m_CharaTable) {
        if (entry && !entry->IsDestroyProc() && entry->m_Named == chara->m_Named) {
            entry->Clear();
            entry->m_Dropped = true;
            entry = chara;
            return chara;
        }
    }
    AddRoomChara(chara);
    return chara;
}

void UnitRoomCharaManager::AddRoomChara(Ref<UnitRoomChara> pakage) {
    // The filled slots are kept at the front and counted, so the slot the count names is always free.
    if (m_EntryNum >= m_EntryMax) {
        m_EntryMax += TABLE_STEP;
        m_CharaTable.resize(size_t(m_EntryMax));
    }
    m_CharaTable[size_t(m_EntryNum)] = std::move(pakage);
    ++m_EntryNum;
}

void UnitRoomCharaManager::AddRoomCharacter(int charaId, int roomId) {
    const auto chara = CheckEntryCharaManager(charaId, roomId);
    chara->Clear();
    chara->SetUpRoomCharaObject(m_Builder ? m_Builder->GetNode() : Handle<Node>{});
}

void UnitRoomCharaManager::CheckRoomInManageChara(int charaId, int roomId, bool cutout) {
    const int slot = FindSlot(charaId);
    if (slot < 0 || m_CharaTable[size_t(slot)]->m_RoomId == roomId) {
        return;
    }
    if (roomId == m_PlayFloorID) {
        AddRoomCharacter(charaId, roomId);
    } else {
        DeleteCharacter(charaId, cutout);
    }
}

void UnitRoomCharaManager::DeleteCharacter(int64_t charaId, bool cutout) {
    const int slot = FindSlot(int(charaId));
    if (slot < 0) {
        return;
    }
    UnitRoomChara& chara = *m_CharaTable[size_t(slot)];
    chara.Delete();
    if (!cutout) {
        ++m_WaitUpChara;
        return;
    }
    // Nothing in the content room cuts a character out; one whose model is already gone leaves its slot at once.
    chara.DestroyProc();
    if (chara.IsCompleteDestory()) {
        Drop(size_t(slot));
        CloseGaps();
    }
}

void UnitRoomCharaManager::Drop(size_t slot) {
    m_CharaTable[slot]->m_Dropped = true;
    m_CharaTable[slot] = {};
}

void UnitRoomCharaManager::CloseGaps() {
    // One pass that keeps the order; the count is that of the filled slots, however they were emptied.
    std::stable_partition(m_CharaTable.begin(), m_CharaTable.end(), [](const auto& chara) { return bool(chara); });
    m_EntryNum = int(std::ranges::count_if(m_CharaTable, [](const auto& chara) { return bool(chara); }));
}

void UnitRoomCharaManager::DeleteChara() {
    for (const auto& chara : m_CharaTable) {
        if (chara) {
            chara->Delete();
        }
    }
}

bool UnitRoomCharaManager::IsCompleteDestory() const {
    return std::ranges::none_of(m_CharaTable, [](const auto& chara) { return bool(chara); });
}

bool UnitRoomCharaManager::SetSleepFloor(int charaId, bool /*init*/) {
    if (Contains(m_SleepCharaID, charaId)) {
        return false;
    }
    m_SleepCharaID.push_back(charaId);
    return Count(m_SleepCharaID) <= m_SleepFloorBedNum;
}

void UnitRoomCharaManager::ClrSleepFloor(int charaId, bool /*fsleep*/) {
    if (const auto found = std::ranges::find(m_SleepCharaID, charaId); found != m_SleepCharaID.end()) {
        m_SleepCharaID.erase(found);
    }
}

int UnitRoomCharaManager::ActionKeyOf(RoomGreet::eCategory fevent) {
    return CONTENT_ROOM_ACTION_KEY_BASE + ToInt(fevent);
}

void UnitRoomCharaManager::CheckHourEventAction(RoomGreet::eCategory fevent) {
    // The link cache is the player's own room's too, and that room asks only whether the day's greeting of a kind
    // has been played, by anyone. Were a work's room to record its greeting under the same key, a morning in the
    // work's room would spend the morning greeting of the player's room (and the other way round). A record holds a
    // character and a key, so the content rooms keep theirs under keys of their own, past the greeting categories:
    // each kind of room greets once a day, the content rooms together, as the cache's day change forgets both.
    SystemScheduleLinkManager& cache = SystemScheduleLinkManager::GetManager();
    const int key = ActionKeyOf(fevent);
    if (cache.IsActionChara(key)) {
        return;
    }
    std::vector<int> ids;
    for (const auto& chara : m_CharaTable) {
        if (chara && (fevent != RoomGreet::eCategory::Morning || !chara->IsScheduleOfSleep())) {
            ids.push_back(chara->m_CharaId);
        }
    }
    if (ids.empty()) {
        return;
    }
    const int id = ids[size_t(Random::Range(0, Count(ids)))];
    cache.SaveActionChara(id, key);
    CheckAction(fevent, id);
}

bool UnitRoomCharaManager::IsRoomMateNamed(eCharaNamedType named) const {
    return std::ranges::any_of(m_CharaTable, [&](const auto& chara) { return chara && chara->m_Named == named; });
}

UnitRoomChara* UnitRoomCharaManager::GetCharaSetUp(int fhandle) const {
    for (const auto& chara : m_CharaTable) {
        if (chara && chara->m_AccessKey == fhandle) {
            return chara.Get();
        }
    }
    return nullptr;
}

UnitRoomChara* UnitRoomCharaManager::GetCharaPakage(int findex) const {
    return HasIndex(m_CharaTable, findex) ? m_CharaTable[size_t(findex)].Get() : nullptr;
}

void UnitRoomCharaManager::Update() {
    UnitRoomBuilder* builder = Builder();
    if (!builder) {
        return;
    }
    bool emptied = false;
    // By index, reading the table again after each step: a character's update may take another out of the room.
    for (size_t slot = 0; slot < m_CharaTable.size(); ++slot) {
        const Ref<UnitRoomChara> chara = m_CharaTable[slot];
        if (!chara) {
            continue;
        }
        if (chara->IsDestroyProc()) {
            chara->DestroyProc();
            if (chara->IsCompleteDestory()) {
                Drop(slot);
                emptied = true;
            }
            continue;
        }
        chara->UpdatePakage(*builder);
        // A model that the game could not make would hold its entry for ever; the slot is given up, and the entry
        // hears that the character is gone.
        if (slot < m_CharaTable.size() && m_CharaTable[slot] == chara &&
            chara->m_State == UnitRoomChara::eState::SetUpWait && !chara->m_Handle) {
            Log::Warning("The content room's character {} could not be made; the room goes on without it",
                         chara->m_CharaId);
            Drop(slot);
            emptied = true;
        }
    }
    if (emptied) {
        CloseGaps();
    }
    // The content room's builder never asks its characters whether they are ready, so the manager asks for itself
    // once the room stands with nothing left in its queue: the hour's greetings begin then, as in the player's room.
    if (!m_BuildUp && builder->isStable()) {
        IsBuild();
    }
    if (m_BuildUp) {
        const auto system = GameSystem::Inst();
        const int hour = system ? system->ServerTime().Hour() : 0;
        if (hour >= MORNING_FIRST_HOUR && hour <= MORNING_LAST_HOUR) {
            CheckHourEventAction(RoomGreet::eCategory::Morning);
        } else if (hour >= NIGHT_FIRST_HOUR && hour <= NIGHT_LAST_HOUR) {
            CheckHourEventAction(RoomGreet::eCategory::Night);
        }
    }
}
