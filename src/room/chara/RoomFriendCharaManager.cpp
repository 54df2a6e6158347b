/*
 * Builds, places and removes the characters shown in a friend's room. SetUpRoomCharacter turns the
 * friend's records for the current floor into table entries, and Update then carries each entry
 * through its states: create the model, wait until it is prepared, link it to the builder and put
 * it on a free cell. Removal is spread over updates too: Clear starts it, DestroyProc finishes it,
 * and Update empties the slot. Update must therefore keep running with a linked builder until
 * IsCompleteDestory is true. Filled slots stay at the front of the table, because m_EntryNum
 * doubles as the index of the first free one.
 */
#include "room/chara/RoomFriendCharaManager.h"

#include "character/CharacterParam.h"
#include "character/CharacterUtility.h"
#include "character/runtime/CharacterHandler.h"
#include "character/runtime/CharacterManager.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserCharaUtil.h"
#include "platform/core/Log.h"
#include "room/RoomUtility.h"
#include "room/builder/RoomBuilderBase.h"
#include "room/chara/RoomCharaHud.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "room/grid/RoomGridState.h"
#include "room/object/RoomObjectControllCreate.h"
#include "system/GameSystem.h"
#include "town/UserFieldCharaData.h"

FIELDS(RoomFriendFieldCharaIO);
FIELDS(RoomFriendCharaManager);

namespace {

/// Where a model waits until it is placed.
constexpr Vector3 kOutOfSight{-10000, -10000, -10000};

// Null while the game system or its character manager does not exist, so callers check the result
// before use.
CharacterManager* Characters() {
    const auto system = GameSystem::Inst();
    return system && system->CharaMng() ? system->CharaMng().Get() : nullptr;
}

} // namespace

RoomCharaModels::RoomCharaModels(int fcharaid, int froomid, int arousalLv, IRoomCharaManager& pmanager)
    : m_CharaID(fcharaid), m_RoomID(froomid), m_ArousalLv(arousalLv), m_Manager(&pmanager) {}

void RoomCharaModels::UpdatePakage(RoomBuilderBase& pbuilder) {
    switch (m_State) {
    case eState::Non:
    case eState::SetUp:
        SetUpRoomCharaObject(pbuilder.GetNode()->Root());
        // Set even when no model could be created. Update recognises that case by this state
        // together with an empty handle and gives up the slot; staying in Non would start a new
        // attempt on every update.
        m_State = eState::SetUpWait;
        break;
    case eState::SetUpWait:
        if (m_Handle && !m_Handle->IsPreparing()) {
            BuildLink(pbuilder);
        }
        break;
    case eState::Update:
    case eState::End: break;
    }
}

void RoomCharaModels::SetUpRoomCharaObject(const Handle<Node>& parent) {
    // Id 0 stands for the default character. Only the local id is replaced and m_CharaID stays 0,
    // so FindChara still finds this entry under 0, and BuildLink has to repeat the replacement to
    // get the matching name.
    const int charaID = m_CharaID == 0 ? RoomFriendCharaManager::DEFAULT_CHARA_ID : m_CharaID;
    const auto& row = CharacterListDB_Ext::GetParam(DatabaseManager::Current().CharaListDB(), charaID);
    auto param = MakeRef<CharacterParam>();
    CharacterUtility::SetupCharacterParam(*param, -1, charaID, charaID, row.m_InitLv, row.m_InitLimitLv, 0, 0,
                                          m_ArousalLv, 0);
    CharacterManager* characters = Characters();
    if (!characters) {
        return;
    }
    CharacterSetup setup{.charaParam = param,
                         .resourceType = eCharaResourceType::Player,
                         .resourceID = row.m_ResourceID,
                         .mode = CharacterDefine::eMode::Room,
                         .isUserControll = true,
                         .friendType = CharacterDefine::eFriendType::None,
                         .dispScale = 0};
    const auto handle = characters->InstantiateCharacter(setup, "CHARA_" + std::to_string(charaID), parent);
    if (!handle) {
        return;
    }
    handle->Prepare();
    // The model exists from here on but gets its cell only in BuildLink, after preparation, so
    // until then it is parked far outside the view.
    handle->GetNode()->SetLocalPosition(kOutOfSight);
    const auto object = RoomObjectControllCreate::CreateCharaObject(handle->GetNode());
    // These characters carry no manage id of their own; the table finds them by character id
    // instead.
    object->SetManageID(-1);
    AttachObjectHandle(handle, object);
}

void RoomCharaModels::AttachObjectHandle(const Handle<CharacterHandler>& fhandle,
                                         const Handle<RoomObjectCtrlChara>& proomobj) {
    m_Handle = fhandle;
    m_RoomObj = proomobj;
    m_RoomObj->SetIsPickable(false);
    m_State = eState::SetUpWait;
}

// Runs once the model is prepared. Without a room object it returns with the state unchanged, so
// the next update tries again.
void RoomCharaModels::BuildLink(RoomBuilderBase& pbuilder) {
    if (!m_RoomObj) {
        return;
    }
    m_RoomObj->LinkManager(&pbuilder, m_Manager);
    m_RoomObj->Setup(m_Handle);
    const int charaID = m_CharaID == 0 ? RoomFriendCharaManager::DEFAULT_CHARA_ID : m_CharaID;
    const int named = ToInt(UserCharaUtil::GetCharaIDToNameParam(charaID).m_NamedType);
    // The named type is added to the base key for characters, so a type with the value 7 sorts at
    // the base plus 7.
    pbuilder.AttachSortObject(m_RoomObj, RoomDefine::ROOMOBJ_COMPKEY_CHARA + named, true);
    AttachCharaHud(pbuilder.GetHUDObject());
    // A floor without a grid skips the placement, but the state still moves on to Update, so it is
    // not tried again from here.
    if (RoomGridState* grid = pbuilder.GetGridStatus(m_FloorID)) {
        SetFreePosition(*grid, pbuilder);
    }
    m_State = eState::Update;
}

void RoomCharaModels::AttachCharaHud(const Handle<Node>& phudobj) {
    if (!phudobj || !m_RoomObj) {
        return;
    }
    // The object passed in is a template: each character gets its own copy, which is switched on
    // separately so that the template keeps its own active state.
    const auto hud = phudobj->Clone();
    hud->SetActive(true);
    m_RoomObj->AttachHud(hud->GetComponent<RoomCharaHud>());
}

void RoomCharaModels::SetFreePosition(RoomGridState& pgrid, RoomBuilderBase& /*pbuilder*/) {
    // The grid answers in cells, while the object is positioned in tile coordinates, so both are
    // needed: the truncated cell for the grid bookkeeping and the converted tile for the position.
    const Vector2 cell = pgrid.CalcFreeMovePoint();
    const Vector2 tile = RoomUtility::GridToTilePos(cell.x, cell.y);
    m_RoomObj->Initialize(TruncToInt(cell.x), TruncToInt(cell.y));
    m_RoomObj->SetCurrentPos({tile.x, tile.y, 0}, TruncToInt(cell.x), TruncToInt(cell.y));
    m_RoomObj->RequestIdleMode(1);
}

// Only starts the removal. The object's running event is aborted before the object is released,
// and both handles are kept, since DestroyProc still has to wait on the one and destroy the other.
void RoomCharaModels::Clear(RoomBuilderBase* /*pbuilder*/) {
    if (m_RoomObj) {
        m_RoomObj->AbortObjEventMode();
        m_RoomObj->ReleaseObj();
    }
    m_State = eState::Non;
    m_DestoryState = eDestroyState::state_WaitDestroy;
}

void RoomCharaModels::DestroyProc() {
    if (m_DestoryState != eDestroyState::state_WaitDestroy) {
        return;
    }
    // The character is destroyed only after its room object has finished its own removal, so this
    // may return over several updates. An entry that never got a room object passes straight
    // through.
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

bool RoomCharaModels::IsPreparing() const {
    return m_Handle && m_Handle->IsPreparing();
}

// Must come before SetUpRoomCharacter: it empties the table and sets the floor that the records
// are compared with.
void RoomFriendCharaManager::SetLinkManager(RoomBuilderBase& builder) {
    m_CharaTable.clear();
    m_EntryNum = 0;
    m_EntryMax = 0;
    m_PlayFloorID = builder.GetFloorNO();
    IRoomCharaManager::SetLinkManager(builder);
}

// Only models in preparation count as unfinished, so an empty table, or an entry whose model has
// not been created yet, also gives true.
bool RoomFriendCharaManager::IsBuild() const {
    return std::ranges::none_of(m_CharaTable, [](const auto& model) { return model && model->IsPreparing(); });
}

void RoomFriendCharaManager::ResetState() {
    for (const auto& model : m_CharaTable) {
        if (model && model->m_RoomObj && m_Builder) {
            if (RoomGridState* grid = m_Builder->GetGridStatus(RoomDefine::FLOOR_MAIN_NO)) {
                model->m_RoomObj->SetNewGridStatus(*grid);
            }
            model->m_RoomObj->CheckExistAnyOnCurrent(RoomDefine::FLOOR_MAIN_NO);
        }
    }
}

// The given area is not used: every character on the main floor checks its current cell, wherever
// it stands.
void RoomFriendCharaManager::AbortAllCharaObjEventMode(Vector2 /*fsetpos*/, Vector2 /*frect*/) {
    for (const auto& model : m_CharaTable) {
        if (model && model->m_RoomObj && model->m_RoomObj->FloorID() == RoomDefine::FLOOR_MAIN_NO) {
            model->m_RoomObj->CheckExistAnyOnCurrent(RoomDefine::FLOOR_MAIN_NO);
        }
    }
}

// The records come from a RoomFriendFieldCharaIO on the same node, whose list must be set
// beforehand; without it the room simply stays empty. Records for other floors are skipped.
void RoomFriendCharaManager::SetUpRoomCharacter() {
    const auto io = GetNode()->GetComponent<RoomFriendFieldCharaIO>();
    if (!io || !io->m_ListUp) {
        return;
    }
    const UserFieldCharaData& records = *io->m_ListUp;
    for (int i = 0; i < records.GetRoomInCharaNum(); ++i) {
        const auto record = records.GetRoomInCharaAt(i);
        if (record && record->RoomID() == m_PlayFloorID) {
            CheckEntryCharaManager(record->CharacterID(), record->RoomID(), record->ArousalLv());
        }
    }
}

RoomCharaModels& RoomFriendCharaManager::CheckEntryCharaManager(int fcharaid, int froomid, int arousalLv) {
    auto model = std::make_unique<RoomCharaModels>(fcharaid, froomid, arousalLv, *this);
    RoomCharaModels& made = *model;
    // Empty slots are reused first, and the table grows only when all are taken. The reference to
    // the new entry stays valid after the move, because only the owning pointer changes place.
    for (int slot = 0; slot < m_EntryMax; ++slot) {
        if (!m_CharaTable[slot]) {
            m_CharaTable[slot] = std::move(model);
            ++m_EntryNum;
            return made;
        }
    }
    AddRoomCharaModels(std::move(model));
    return made;
}

// Grows in steps of TABLE_STEP. If that were 5, the first entry would make five slots and take
// slot 0, and the sixth would raise the size to ten and take slot 5.
void RoomFriendCharaManager::AddRoomCharaModels(std::unique_ptr<RoomCharaModels> pakage) {
    // The count is that of the filled slots, so the first slot past it is always free.
    if (m_EntryNum >= m_EntryMax) {
        m_EntryMax += TABLE_STEP;
        m_CharaTable.resize(size_t(m_EntryMax));
    }
    m_CharaTable[m_EntryNum] = std::move(pakage);
    ++m_EntryNum;
}

RoomCharaModels* RoomFriendCharaManager::FindChara(int fcharaid) const {
    for (const auto& model : m_CharaTable) {
        if (model && model->m_CharaID == fcharaid) {
            return model.get();
        }
    }
    return nullptr;
}

void RoomFriendCharaManager::CheckRoomInManageChara(int fcharaid, int froomid, bool /*fcutout*/) {
    const RoomCharaModels* found = FindChara(fcharaid);
    if (!found || found->m_RoomID == froomid) {
        return;
    }
    if (froomid == m_PlayFloorID) {
        CheckEntryCharaManager(fcharaid, froomid, found->m_ArousalLv);
    } else {
        // A character that moved to another room is no longer shown here, so its removal begins.
        DeleteCharacterS(fcharaid, false);
    }
}

void RoomFriendCharaManager::DeleteCharacterS(int fcharaid, bool /*fcutout*/) {
    for (auto& model : m_CharaTable) {
        if (model && model->m_CharaID == fcharaid) {
            model->Clear(m_Builder.Get());
            if (model->IsCompleteDestory()) {
                model.reset();
                --m_EntryNum;
            }
            break;
        }
    }
    CloseGaps();
}

// Turns A, empty, B into A, B, empty, so a count of 2 again names the free slot 2. The order of
// the characters is kept, and only the pointers move.
void RoomFriendCharaManager::CloseGaps() {
    // The filled slots are kept at the front, so that the count names the first free one.
    std::stable_partition(m_CharaTable.begin(), m_CharaTable.end(), [](const auto& model) { return bool(model); });
}

void RoomFriendCharaManager::DeleteChara() {
    for (const auto& model : m_CharaTable) {
        if (model) {
            model->Clear(m_Builder.Get());
        }
    }
}

// Looks at the slots and not at the states, so after DeleteChara it turns true only when Update
// has emptied the last one. A table that never had entries gives true at once.
bool RoomFriendCharaManager::IsCompleteDestory() const {
    return std::ranges::none_of(m_CharaTable, [](const auto& model) { return bool(model); });
}

void RoomFriendCharaManager::Update() {
    if (!m_Builder) {
        return;
    }
    // Closing the gaps waits until the loop is over, since shifting the slots during it could make
    // the loop miss a character.
    bool emptied = false;
    for (auto& model : m_CharaTable) {
        if (!model) {
            continue;
        }
        // Comes before UpdatePakage because Clear puts the state back to Non, which would
        // otherwise make a character under removal build its model anew.
        if (model->IsDestroyProc()) {
            model->DestroyProc();
            if (model->IsCompleteDestory()) {
                model.reset();
                --m_EntryNum;
                emptied = true;
            }
            continue;
        }
        model->UpdatePakage(*m_Builder);
        // A character that the game could not make would wait for ever; its place is given up.
        if (model->m_State == RoomCharaModels::eState::SetUpWait && !model->m_Handle) {
            Log::Warning("The friend's character {} could not be made; the room shows it not", model->m_CharaID);
            model.reset();
            --m_EntryNum;
            emptied = true;
        }
    }
    if (emptied) {
        CloseGaps();
    }
}
