/*
 * Runs the room of one work: it takes the title from the global parameters, puts interior and
 * characters into the controller, and keeps the slot list that tells what the room shows. Building
 * is a chain of callbacks, first the level, then the characters, then the caller's final callback.
 * A change of members goes through the server first, and only the slots that differ from the kept
 * list are passed on. Both flows store their end in m_FinalCallback, so a flow started before the
 * earlier one has ended takes its place.
 */
#include "contentroom/scene/ContentRoomMain.h"

#include "assets/sound/SoundManager.h"
#include "contentroom/members/ContentRoomMembers.h"
#include "contentroom/scene/ContentRoomState.h"
#include "contentroom/tables/ContentRoomPresetDB.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "goals/OfferManager.h"
#include "goals/OfferUtility.h"
#include "growth/EditUtility.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/scene/CommonState_Final.h"
#include "ui/framework/overlays/UIBackGroundManager.h"

FIELDS(ContentRoomMain, m_ContentRoomController);

using OfferDefine::eState;

namespace {

OfferManager& Offers() {
    return *GameSystem::Inst()->OfferMng();
}

} // namespace

ContentRoomMain::ContentRoomMain() = default;
ContentRoomMain::~ContentRoomMain() = default;

void ContentRoomMain::OnStart() {
    GameGlobalParameter& handOver = *GameSystem::Inst()->GlobalParam();
    // The requested title must become the current one before m_TitleType is read from it below.
    handOver.SetCurrentContentRoomTitleType(handOver.NextContentRoomTitleType());
    SetNextState(STATE_INIT);
    m_TitleType = handOver.CurrentContentRoomTitleType();
    m_ContentRoomMembers = std::make_unique<ContentRoomMembers>();
    m_ContentRoomDB = DatabaseManager::Current().GetContentRoomPresetDB(m_TitleType);
}

Ref<GameStateBase> ContentRoomMain::ChangeState(int stateID) {
    switch (stateID) {
    case STATE_INIT: return MakeRef<ContentRoomState_Init>(*this);
    case STATE_MAIN: return MakeRef<ContentRoomState_Main>(*this);
    case COMMON_STATE_FINAL: return MakeRef<CommonState_Final>(this);
    default: return nullptr;
    }
}

bool ContentRoomMain::IsHaveItem() const {
    return UserDataManager::Current().GetItemNum(OfferDefine::SUBOFFER_UNLOCK_ITEM_ID) > 0;
}

void ContentRoomMain::SetCharaHoldCallback(Callback<> callback) {
    if (m_ContentRoomController) {
        m_ContentRoomController->callback_HideUI(std::move(callback));
    }
}

void ContentRoomMain::SetCharaReleaseCallback(Callback<> callback) {
    if (m_ContentRoomController) {
        m_ContentRoomController->callback_ShowUI(std::move(callback));
    }
}

void ContentRoomMain::SetFlgPlayScriptSoundForUI(bool flag) {
    if (m_ContentRoomController && m_ContentRoomController->builder()) {
        m_ContentRoomController->builder()->SetFlgPlayScriptSoundForUI(flag);
    }
}

void ContentRoomMain::CallSetRoomLevel(const ContentRoomPresetDB& db, int roomLevel, bool isReady, bool isSkip,
                                       Callback<int> endCallback) {
    m_ContentRoomController->SetRoomLevel(m_TitleType, db, roomLevel, isReady, isSkip, std::move(endCallback),
                                          CALLBACK_ID_SET_ROOM_LEVEL);
}

// The callers in this class pass a view of a local vector, so the span is valid only during the
// call.
void ContentRoomMain::CallSetRoomChara(std::span<const ContentRoomController::RoomChara> roomCharas,
                                       Callback<int> endCallback, bool isRandom) {
    // The callback is passed on without a move because it is still needed here: when the
    // controller answers false, it is called directly and the chain goes on instead of waiting.
    if (!m_ContentRoomController->SetRoomChara(roomCharas, isRandom, endCallback, CALLBACK_ID_SET_ROOM_CHARA)) {
        endCallback(CALLBACK_ID_SET_ROOM_CHARA);
    }
}

void ContentRoomMain::InitializeContentRoom(Callback<> finalCallback) {
    const auto title = Offers().GetTitle(m_TitleType);
    // A title that is not found counts as level 0 and not ready.
    const int level = title ? title->m_Lv : 0;
    const bool ready = title && (title->m_State == eState::WIP || title->m_State == eState::WIP_Reach);
    // The callback and the member list are set before the level is, because without an interior
    // plan SetRoomLevelCallback runs inside this method and reads both.
    m_FinalCallback = std::move(finalCallback);
    m_RoomMember = m_ContentRoomMembers->GetCharaMngIDs().value_or(std::vector<int64_t>());
    // A work that joins the game sends no members at all: the room's five slots are filled with empty ones, so
    // that every edit has a place for each slot.
    m_RoomMember.resize(std::max<size_t>(m_RoomMember.size(), ContentRoomController::roomCharaSlotMax), -1);
    if (m_ContentRoomDB) {
        CallSetRoomLevel(*m_ContentRoomDB, level, ready, true, Bind(this, &ContentRoomMain::SetRoomLevelCallback));
    } else {
        // A work without an interior plan still shows its room, with its members.
        SetRoomLevelCallback(CALLBACK_ID_SET_ROOM_LEVEL);
    }
    m_ContentRoomController->Setup();
}

void ContentRoomMain::SetRoomLevelCallback(int) {
    std::vector<ContentRoomController::RoomChara> charas;
    for (int slot = 0; slot < Count(m_RoomMember); ++slot) {
        // Empty slots are left out, yet the others keep their own number: {7, -1, 9, -1, -1} gives
        // 7 in slot 0 and 9 in slot 2.
        if (m_RoomMember[size_t(slot)] != -1) {
            charas.push_back({.managedId = m_RoomMember[size_t(slot)], .slotId = slot});
        }
    }
    CallSetRoomChara(charas, Bind(this, &ContentRoomMain::SetRoomCharaCallback), true);
}

void ContentRoomMain::SetRoomCharaCallback(int) {
    // The member is emptied before the call, so the callback may start a new member change and
    // store its own callback without losing it.
    std::exchange(m_FinalCallback, {})();
}

void ContentRoomMain::ReplaceRoomInterior(bool isReady, bool isSkip, Callback<int> callback) {
    const auto title = Offers().GetTitle(m_TitleType);
    if (!m_ContentRoomDB) {
        callback(CALLBACK_ID_SET_ROOM_LEVEL);
        return;
    }
    CallSetRoomLevel(*m_ContentRoomDB, title ? title->m_Lv : 0, isReady, isSkip, std::move(callback));
}

void ContentRoomMain::ReplaceRoomMember(const std::vector<int64_t>& charaMngId, Callback<> finalCallback) {
    m_FinalCallback = std::move(finalCallback);
    // m_RoomMember keeps the old members until the answer comes, since OnResponse_SetAll compares
    // against it.
    m_ContentRoomMembers->Request_SetAll(m_TitleType, charaMngId, Bind(this, &ContentRoomMain::OnResponse_SetAll),
                                         true);
}

void ContentRoomMain::OnResponse_SetAll() {
    const std::vector<int64_t> answer = m_ContentRoomMembers->GetCharaMngIDs().value_or(std::vector<int64_t>());
    std::vector<ContentRoomController::RoomChara> changes;
    for (int slot = 0; slot < Count(m_RoomMember); ++slot) {
        // A slot beyond the end of the answer counts as empty. With {7, 8, -1, -1, -1} shown and
        // {7, -1, 9} answered, the changes are slot 1 to -1 and slot 2 to 9; here -1 is passed on,
        // so that the slot is emptied.
        const int64_t id = HasIndex(answer, slot) ? answer[size_t(slot)] : -1;
        if (id != m_RoomMember[size_t(slot)]) {
            changes.push_back({.managedId = id, .slotId = slot});
        }
    }
    // Replaced only after the comparison, then padded with -1 again so that the next comparison
    // covers each slot.
    m_RoomMember = answer;
    m_RoomMember.resize(std::max<size_t>(m_RoomMember.size(), ContentRoomController::roomCharaSlotMax), -1);
    CallSetRoomChara(changes, Bind(this, &ContentRoomMain::OnComplete_SetRoomChara), false);
}

void ContentRoomMain::OnComplete_SetRoomChara(int) {
    std::exchange(m_FinalCallback, {})();
}

void ContentRoomMain::Destroy() {
    if (m_ContentRoomController) {
        // The main state binds its own methods to these two callbacks, so they are taken away
        // before the controller goes.
        m_ContentRoomController->callback_HideUI({});
        m_ContentRoomController->callback_ShowUI({});
        m_ContentRoomController->Destroy();
    }
    // GetContentRoomMembers dereferences this pointer and must not be called from here on.
    m_ContentRoomMembers.reset();
    m_ContentRoomDB = nullptr;
    const auto game = GameSystem::Inst();
    game->BackGroundManager()->Close(UIBackGroundManager::eBackGroundOrderID::OverlayUI);
    // Counterpart of the load in ContentRoomState_Init::UpdateFirst.
    game->SoundMng()->UnloadCueSheet(eSoundCueSheetDB::Offer);
    game->GlobalParam()->SetCurrentContentRoomTitleType(eTitleType::None);
}

// ---- The character offers

void ContentRoomMain::CreateSubOfferDataList() {
    // Ownership is asked once per card during the rebuild, so a card gained later shows after the
    // next call.
    m_CharaOffers.Create(Offers().GetSubOffer(m_TitleType),
                         [](int charaID) { return EditUtility::IsHaveCharaOrEvolutionChara(charaID); });
}

int ContentRoomMain::GetBadgeCountNamed(eCharaNamedType namedType) const {
    // The item is looked up at each call, so the number follows the player's stock without a
    // rebuild of the tables.
    return m_CharaOffers.GetBadgeCountNamed(namedType, IsHaveItem());
}
