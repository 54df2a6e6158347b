/*
 * Each module here is a small state machine driven through UpFunc: it sends a request, waits while
 * the reply's callback moves its state on, and returns false once it reaches End. Replies about
 * the player's own furniture and rooms go into the records held by UserDataManager, which later
 * steps read back. The furniture has to be recorded before a default room is laid out, because the
 * layout links its placements to owned pieces. A new room carries management id -1 until a reply
 * numbers it, and by that mark both the send and its callback find the same room.
 */
#include "room/net/RoomSetUpModules.h"

#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "net/INetComHandle.h"
#include "net/convert/WWWComUtil.h"
#include "net/endpoints/FieldPartyAPI.h"
#include "net/endpoints/RoomComAPI.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "room/UserRoomListData.h"
#include "room/UserRoomObjectData.h"
#include "room/UserRoomUtil.h"
#include "room/chara/RoomFriendCharaManager.h"
#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomObjectListUtil.h"
#include "town/UserFieldCharaData.h"
#include "town/field/map/FieldSceneLinks.h"
#include "town/field/net/FieldNetUtil.h"
#include "town/field/net/FldDefaultObjectUtil.h"
#include "town/field/net/IFldNetComManager.h"

using C = eRoomObjectCategory;
using Placement = UserRoomData::PlacementData;

namespace {

/// A room that the player has, and the first, is in group 0.
constexpr int ROOM_GROUP = 0;
/// The floor id of a room that the sub room's opening adds.
constexpr int SUB_ROOM_FLOOR_ID = 2;

// The user data is dereferenced unchecked, so it must exist before a module that asks for the
// player's id runs.
int64_t OwnID() {
    return UserDataManager::Current().GetUserData()->ID();
}

// Creates and stores an empty list on first use, so callers can take the reference without a null
// check and what they change stays in the player's data.
UserRoomListData& RoomList() {
    UserDataManager& player = UserDataManager::Current();
    if (!player.GetUserRoomListData()) {
        player.SetUserRoomListData(MakeRef<UserRoomListData>());
    }
    return *player.GetUserRoomListData();
}

// Returns a copy of the rows. A missing list counts as an empty one, so callers then find no
// defaults to add instead of failing.
std::vector<DefaultObjectListDB_Param> DefaultRows() {
    const auto list = FldDefaultObjectUtil::GetDB();
    return list ? list->m_Params : std::vector<DefaultObjectListDB_Param>{};
}

bool IsRoomRow(const DefaultObjectListDB_Param& row) {
    return row.m_Category == ToInt(eDefListCategoryType::Room);
}

// Maps the four row types that stand for a piece of furniture. Room rows and the remaining types
// give nullopt, which callers use to leave them out of a layout.
std::optional<C> CategoryOf(int type) {
    switch (static_cast<eDefObjectListType>(type)) {
    case eDefObjectListType::BG: return C::Background;
    case eDefObjectListType::Wall: return C::Wall;
    case eDefObjectListType::Floor: return C::Floor;
    case eDefObjectListType::Bedding: return C::Bedding;
    default: return std::nullopt;
    }
}

/// Gives a new piece to the player's record of that access key, made when missing.
void GiveOwned(int64_t manageID, int accessKey) {
    // The access key is turned into category and id because the player's records are looked up by
    // that pair, while the server's replies and requests use the key.
    const RoomObjectListDB_Param& row = RoomObjectListUtil::GetAccessKeyToObjectParam(accessKey);
    auto owned = UserRoomUtil::GetUserRoomObjData(row.m_Category, row.m_ID);
    if (!owned) {
        owned = MakeRef<UserRoomObjectData>(row.m_Category, row.m_ID);
        owned->SetResourceID(accessKey);
        // The list is fetched into a local copy, so the new record reaches the player's data only
        // through the set call that follows.
        auto list = UserDataManager::Current().UserRoomObjDatas();
        list.push_back(owned);
        UserDataManager::Current().SetUserRoomObjDatas(std::move(list));
    }
    // Runs for found and new records alike, so a second piece with the same key is passed to the
    // record that the first one made.
    owned->SetServerData(manageID, accessKey);
}

/// The room of the player's list that the server has not numbered yet.
Ref<UserRoomData> UnnumberedRoom() {
    const auto own = RoomList().GetPlayerRoomList(OwnID());
    if (!own) {
        return {};
    }
    // The first room with id -1 wins. Sender and callback each search anew, so there should be one
    // unnumbered room at a time; with two, a reply could number the wrong one.
    for (const auto& room : own->m_RoomList) {
        if (room->MngID() == -1) {
            return room;
        }
    }
    return {};
}

// The layout is turned into a string at the moment of sending, so the placements must be complete
// by then. Without a runner nothing is sent and the callback is never called.
void SendNewRoom(IFldNetComManager* runner, const UserRoomData& room, INetComHandle::ResponseCallbak callback) {
    if (!runner) {
        return;
    }
    const auto handle = MakeRef<RoomComAPINewSet>();
    handle->groupId = ROOM_GROUP;
    handle->floorId = room.FloorID();
    handle->arrangeData = UserRoomUtil::CreateRoomDataString(room);
    runner->SendCom(handle, std::move(callback), false);
}

/// The town opens the sub room through the field map, which knows nothing of the rooms.
[[maybe_unused]] const bool s_RegisteredUnlock = (RoomComUnlockDefault::RegisterWithField(), true);

} // namespace

ENUM(RoomComObjSetUp::eStep, GetState, WaitCheck, DefaultObjUp, SetUpCheck, End);
ENUM(RoomComSetUp::eStep, GetState, WaitCheck, DefaultRoomPlace, DefaultRoomActive, SetUpCheck, DefStepChk, End);
ENUM(RoomComUnlockDefault::eStep, GetDatabase, WaitResourceUp, SetUpSettingObject, SettingUpCheck, SetUpRoomFloor,
     RoomFloorUpCheck, End);
ENUM(eDefCheckUpType, Non, RoomLevel);

// ---- The owned furniture

RoomComObjSetUp::RoomComObjSetUp() : IFldNetComModule(IFldNetComManager::Instance()) {}

// The -1 for a row that is no furniture piece doubles as a skip mark: CallbackSetUp drops such
// rows, and CallbackAdd gives no record for them.
int RoomComObjSetUp::MakeSetUpToDBAccessKey(const DefaultObjectListDB_Param& row) {
    const auto category = CategoryOf(row.m_Type);
    return category ? RoomObjectListUtil::CategoryIDToAccessKey(*category, row.m_ObjectNo) : -1;
}

// Goes from GetState to WaitCheck, and from there the first reply picks either End or the loop of
// DefaultObjUp and SetUpCheck, which adds the missing pieces one request at a time.
bool RoomComObjSetUp::UpFunc() {
    switch (m_Step) {
    case eStep::GetState:
        if (Runner()) {
            Runner()->SendCom(MakeRef<RoomComAPIObjGetAll>(), Bind(this, &RoomComObjSetUp::CallbackSetUp), false);
        }
        // Set after the send, so the reply has to arrive after this call returns. A callback run
        // inside SendCom would have its choice of step overwritten here.
        m_Step = eStep::WaitCheck;
        return true;
    case eStep::WaitCheck: return true;
    case eStep::DefaultObjUp: SendNext(); return true;
    case eStep::SetUpCheck:
        // The answered head is removed here and not in the callback, and only then is the next
        // piece sent. The queue cannot be empty in this step, since SendNext enters it only with a
        // head to send.
        if (m_SendQue.front().m_ListUp) {
            m_SendQue.erase(m_SendQue.begin());
            SendNext();
        }
        return true;
    case eStep::End: return false;
    }
    return false;
}

// Records the owned pieces, then queues the defaults of a new player that the reply does not list.
// With default keys 101, 102 and 103 and a reply holding 102, the queue becomes 101, 103. A reply
// that cannot be read leaves the module in WaitCheck.
void RoomComObjSetUp::CallbackSetUp(const Ref<INetComHandle>& handle) {
    const auto response = handle->GetResponse<RoomObjectResponseTypes::GetAll>();
    if (!response) {
        return;
    }
    WWWComUtil::SetRoomObjectList(response->managedRoomObjects, true, false);
    const auto owned = WWWTypes::Present(response->managedRoomObjects);
    for (const DefaultObjectListDB_Param& row : DefaultRows()) {
        const int key = MakeSetUpToDBAccessKey(row);
        // A row counts only if it belongs to the room, applies from the start and has an access
        // key; the key test keeps -1 from being sent as a piece.
        if (!IsRoomRow(row) || row.m_WakeUp != ToInt(eDefCheckUpType::Non) || key == -1) {
            continue;
        }
        // The comparison is with the server's reply, not with the queue, so two rows that share a
        // missing key queue two adds.
        if (std::ranges::none_of(owned, [&](const auto& piece) { return piece->roomObjectId == key; })) {
            m_SendQue.push_back({.m_ObjResID = key, .m_Num = row.m_Num});
        }
    }
    m_Step = m_SendQue.empty() ? eStep::End : eStep::DefaultObjUp;
}

// Sends the head but leaves it in the queue, because CallbackDefaultAdd needs its key to record
// the new piece. An empty queue ends the module.
void RoomComObjSetUp::SendNext() {
    if (m_SendQue.empty()) {
        m_Step = eStep::End;
        return;
    }
    if (Runner()) {
        const auto handle = MakeRef<RoomComAPIObjAdd>();
        handle->roomObjectId = std::to_string(m_SendQue.front().m_ObjResID);
        // One piece of each default, whatever the row counts.
        handle->amount = "1";
        Runner()->SendCom(handle, Bind(this, &RoomComObjSetUp::CallbackDefaultAdd), false);
    }
    m_Step = eStep::SetUpCheck;
}

// The reply is matched to the queue's head, which holds only because a single add is under way at
// a time. An unreadable response leaves the head unanswered, and the module goes on waiting.
void RoomComObjSetUp::CallbackDefaultAdd(const Ref<INetComHandle>& handle) {
    const auto response = handle->GetResponse<RoomObjectResponseTypes::Add>();
    if (!response || m_SendQue.empty()) {
        return;
    }
    DefaultSetUpQue& head = m_SendQue.front();
    if (const auto id = FieldNetUtil::ReadManageID(response->managedRoomObjectIds)) {
        GiveOwned(*id, head.m_ObjResID);
    } else {
        Log::Warning("room: the server gave default piece {} no id it could read: \"{}\"", head.m_ObjResID,
                     response->managedRoomObjectIds);
    }
    // Set even when the id could not be read, so one bad id costs that piece its record but does
    // not hold up the rest of the queue.
    head.m_ListUp = true;
}

// ---- The player's rooms

RoomComSetUp::RoomComSetUp() : IFldNetComModule(IFldNetComManager::Instance()) {}

// Builds the room in memory only; the caller enters it in the room list and sends it. Pieces are
// looked up among the player's records, so the furniture must have been recorded first. Rows of
// another check kind are passed over, which lets one table serve both the first room and the sub
// room.
Ref<UserRoomData> RoomComSetUp::SetUpDefaultRoomKey(const std::vector<DefaultObjectListDB_Param>& rows,
                                                    eDefCheckUpType checkKind) {
    auto room = MakeRef<UserRoomData>();
    room->SetMngID(-1);
    // Floor 1 stands when no room row matches. A matching row replaces it with its first argument
    // plus one, so an argument of 1 gives floor 2, and a row without arguments gives floor 1
    // again.
    room->SetFloorID(1);
    room->SetPlayerID(OwnID());
    for (const DefaultObjectListDB_Param& row : rows) {
        if (!IsRoomRow(row) || row.m_WakeUp != ToInt(checkKind)) {
            continue;
        }
        if (row.m_Type == ToInt(eDefObjectListType::Room)) {
            room->SetFloorID((row.m_ObjEventArgs.empty() ? 0 : row.m_ObjEventArgs[0]) + 1);
            continue;
        }
        const auto category = CategoryOf(row.m_Type);
        if (!category) {
            continue;
        }
        const auto owned = UserRoomUtil::GetUserRoomObjData(*category, row.m_ObjectNo);
        auto placement = MakeRef<Placement>();
        // With no owned record the placement has no server piece to link to and gets -1, while its
        // object id still comes from the tables.
        placement->m_ManageID = owned ? owned->GetFreeLinkMngID(true) : -1;
        placement->m_ObjectID =
            owned ? owned->ResourceID() : RoomObjectListUtil::CategoryIDToAccessKey(*category, row.m_ObjectNo);
        if (*category == C::Bedding) {
            // A bed stands on the sleep floor, where its row puts it.
            const auto arg = [&](size_t i) { return i < row.m_ObjEventArgs.size() ? row.m_ObjEventArgs[i] : 0; };
            // The first argument is not used for a bed: arguments 0, 3, 4 place it at x 3, y 4.
            // Arguments the row lacks read as 0.
            placement->m_X = arg(1);
            placement->m_Y = arg(2);
            placement->m_Dir = CharacterDefine::eDir::R;
            placement->m_RoomNo = 1;
        } else {
            placement->m_Dir = CharacterDefine::eDir::L;
            // The background, wall and floor cover the room as a whole, so they get the room-wide
            // number and no grid position.
            placement->m_RoomNo = Placement::ROOM_WIDE;
        }
        room->AddPlacement(placement);
    }
    return room;
}

// When the server has rooms, the path is GetState, WaitCheck, End. Otherwise DefStepChk works
// through m_DefaultStep, and each request waits in SetUpCheck until its callback returns to
// DefStepChk.
bool RoomComSetUp::UpFunc() {
    switch (m_Step) {
    case eStep::GetState:
        if (Runner()) {
            const auto handle = MakeRef<RoomComAPIGetAll>();
            handle->playerId = OwnID();
            Runner()->SendCom(handle, Bind(this, &RoomComSetUp::CallbackSetUp), false);
        }
        m_Step = eStep::WaitCheck;
        return true;
    case eStep::WaitCheck:
    case eStep::SetUpCheck: return true;
    case eStep::DefStepChk: TakeNextStep(); return true;
    case eStep::DefaultRoomPlace:
        // The room is looked up in the player's list, where CallbackSetUp entered it. If there is
        // none without a number, the step is passed over instead of waiting for a reply that would
        // not come.
        if (const auto room = UnnumberedRoom()) {
            SendNewRoom(Runner(), *room, Bind(this, &RoomComSetUp::CallbackDefaultPlace));
            m_Step = eStep::SetUpCheck;
        } else {
            m_Step = eStep::DefStepChk;
        }
        return true;
    case eStep::DefaultRoomActive:
        if (Runner()) {
            const auto handle = MakeRef<RoomComAPISetActiveRoom>();
            // Reads the active room from the local records, which CallbackDefaultPlace has just
            // set to the id the server gave. Run before that reply, this request would not carry
            // the new room's id.
            handle->managedRoomId = UserRoomUtil::GetActiveRoomMngID(OwnID());
            // The reply's content is not looked at: its arrival alone moves the module on, unlike
            // the other callbacks, which need a readable response.
            Runner()->SendCom(handle, Bind(this, [this](const Ref<INetComHandle>&) { m_Step = eStep::DefStepChk; }),
                              false);
        }
        m_Step = eStep::SetUpCheck;
        return true;
    case eStep::End: return false;
    }
    return false;
}

// Takes steps from the front. With the queue of DefaultRoomPlace and DefaultRoomActive, the first
// call starts the store, the second the activation, and the third finds it empty and ends the
// module.
void RoomComSetUp::TakeNextStep() {
    if (m_DefaultStep.empty()) {
        m_Step = eStep::End;
        return;
    }
    m_Step = m_DefaultStep.front();
    m_DefaultStep.erase(m_DefaultStep.begin());
}

// A nonzero result from storing the server's rooms is what triggers the default room. It is laid
// out from the new player's rows and entered in the list first, since the queued steps find it
// there by its id of -1.
void RoomComSetUp::CallbackSetUp(const Ref<INetComHandle>& handle) {
    const auto response = handle->GetResponse<RoomResponseTypes::GetAll>();
    if (!response) {
        return;
    }
    if (WWWComUtil::SetRoomPlacementKey(response->managedRooms, true) != 0) {
        const auto room = SetUpDefaultRoomKey(DefaultRows(), eDefCheckUpType::Non);
        RoomList().CheckEntryFloor(OwnID(), ROOM_GROUP, room);
        // The order matters: a room must be stored and numbered before it can be named as the
        // active one.
        m_DefaultStep = {eStep::DefaultRoomPlace, eStep::DefaultRoomActive};
    }
    m_Step = m_DefaultStep.empty() ? eStep::End : eStep::DefStepChk;
}

// Numbering the room removes its -1 mark, so a later search no longer takes it for one still to be
// sent. It is made active locally at the same time, ready for the request that follows.
void RoomComSetUp::CallbackDefaultPlace(const Ref<INetComHandle>& handle) {
    const auto response = handle->GetResponse<RoomResponseTypes::Set>();
    if (!response) {
        return;
    }
    if (const auto room = UnnumberedRoom()) {
        room->SetMngID(response->managedRoomId);
        RoomList().ChangePlayerFloorActive(OwnID(), response->managedRoomId);
    }
    m_Step = eStep::DefStepChk;
}

// ---- The active room

RoomComListSetUp::RoomComListSetUp() : IFldNetComModule(IFldNetComManager::Instance()) {}

// One request and one reply: the server's answer replaces the active room in the player's list.
// The list should already hold the rooms, which is why this follows the module that fetches them.
bool RoomComListSetUp::UpFunc() {
    switch (m_Step) {
    case eStep::GetState:
        if (Runner()) {
            Runner()->SendCom(MakeRef<RoomComAPIGetActiveRoom>(),
                              Bind(this,
                                   [this](const Ref<INetComHandle>& h) {
                                       if (const auto response = h->GetResponse<RoomResponseTypes::Getactiveroom>()) {
                                           RoomList().ChangePlayerFloorActive(OwnID(), response->managedRoomId);
                                           m_Step = eStep::End;
                                       }
                                   }),
                              false);
        }
        m_Step = eStep::WaitCheck;
        return true;
    case eStep::WaitCheck: return true;
    case eStep::End: return false;
    }
    return false;
}

// ---- A friend's rooms and residents

RoomComPlayerPlaceObj::RoomComPlayerPlaceObj(int64_t playerId)
    : IFldNetComModule(IFldNetComManager::Instance()), m_PlayerId(playerId) {}

// Works like the active room's module, but files the reply under the friend's id, so the player's
// own list is not the target. Only a readable reply ends it.
bool RoomComPlayerPlaceObj::UpFunc() {
    switch (m_Step) {
    case eStep::GetState:
        if (Runner()) {
            const auto handle = MakeRef<RoomComAPIFriendGetAll>();
            handle->playerId = m_PlayerId;
            handle->floorId = 1;
            Runner()->SendCom(handle,
                              Bind(this,
                                   [this](const Ref<INetComHandle>& h) {
                                       if (const auto response = h->GetResponse<RoomResponseTypes::GetAll>()) {
                                           WWWComUtil::SetFriendRoomPlacementKey(m_PlayerId, response->managedRooms);
                                           m_Step = eStep::End;
                                       }
                                   }),
                              false);
        }
        m_Step = eStep::WaitCheck;
        return true;
    case eStep::WaitCheck: return true;
    case eStep::End: return false;
    }
    return false;
}

RoomComPlayerFieldParty::RoomComPlayerFieldParty(int64_t playerId, Handle<RoomFriendFieldCharaIO> io)
    : IFldNetComModule(IFldNetComManager::Instance()), m_PlayerId(playerId), m_IO(std::move(io)) {}

// The residents are gathered into a fresh list and handed over in one assignment, so the receiver
// does not see a half-filled list.
bool RoomComPlayerFieldParty::UpFunc() {
    switch (m_Step) {
    case eStep::GetState:
        if (Runner()) {
            const auto handle = MakeRef<RoomComAPIFriendFieldPartyGetAll>();
            handle->playerId = m_PlayerId;
            Runner()->SendCom(handle,
                              Bind(this,
                                   [this](const Ref<INetComHandle>& h) {
                                       const auto response = h->GetResponse<FieldPartyMemberResponseTypes::GetAll>();
                                       if (!response) {
                                           return;
                                       }
                                       auto list = MakeRef<UserFieldCharaData>();
                                       list->AddNewRoomInCharas(WWWTypes::Present(response->fieldPartyMembers));
                                       // The receiver is held by a handle and may be gone when the
                                       // reply comes. The list is then dropped, and the module
                                       // still ends.
                                       if (m_IO) {
                                           m_IO->m_ListUp = list;
                                       }
                                       m_Step = eStep::End;
                                   }),
                              false);
        }
        m_Step = eStep::WaitCheck;
        return true;
    case eStep::WaitCheck: return true;
    case eStep::End: return false;
    }
    return false;
}

// ---- A newly opened room

RoomComUnlockDefault::RoomComUnlockDefault(eDefCheckUpType checkKind)
    : IFldNetComModule(IFldNetComManager::Instance()), m_SetUp(checkKind) {}

// Hands the runner a reference of its own, as the caller may hold the module only in a temporary.
// With no runner, nothing is started.
void RoomComUnlockDefault::PlaySend() {
    if (Runner()) {
        Runner()->AddModule(RefTo(this));
    }
}

void RoomComUnlockDefault::RegisterWithField() {
    // The key is cast without a range check and later compared with each row's m_WakeUp. Key 1,
    // for example, selects the RoomLevel rows; a key that no row carries selects none.
    FieldSceneLinks::SetRoomUnlockDefault(Unowned(
        [](int unlockKey) { MakeRef<RoomComUnlockDefault>(static_cast<eDefCheckUpType>(unlockKey))->PlaySend(); }));
}

// The stages are fixed: load the default list, add the furniture, wait for m_ComUp, then lay out
// and store the room. The furniture comes first because the layout looks up the owned pieces.
// Unlike the modules above, this one loads the default list itself and waits for it.
bool RoomComUnlockDefault::UpFunc() {
    switch (m_Step) {
    case eStep::GetDatabase:
        FldDefaultObjectUtil::DatabaseSetUp();
        m_Step = eStep::WaitResourceUp;
        return true;
    case eStep::WaitResourceUp:
        if (FldDefaultObjectUtil::IsSetUp()) {
            m_Step = eStep::SetUpSettingObject;
        }
        return true;
    case eStep::SetUpSettingObject: SetUpSettingObject(); return true;
    case eStep::SettingUpCheck:
        if (m_ComUp) {
            m_Step = eStep::SetUpRoomFloor;
        }
        return true;
    case eStep::SetUpRoomFloor: SetUpRoomFloor(); return true;
    case eStep::RoomFloorUpCheck: return true;
    case eStep::End: return false;
    }
    return false;
}

// Merges the matching rows into one request with a count per key. Rows with keys 5, 7, 5 become
// the ids "5,7" and the amounts "2,1". Room rows are left out, as they give a floor and not a
// piece. m_ComUp is cleared before the send, so the wait cannot pass on an old value.
void RoomComUnlockDefault::SetUpSettingObject() {
    m_ComUp = false;
    m_SetObjNo.clear();
    const auto rows = DefaultRows();
    for (int i = 0; i < Count(rows); ++i) {
        const DefaultObjectListDB_Param& row = rows[size_t(i)];
        if (!IsRoomRow(row) || row.m_Type == ToInt(eDefObjectListType::Room) || row.m_WakeUp != ToInt(m_SetUp)) {
            continue;
        }
        const int key = RoomComObjSetUp::MakeSetUpToDBAccessKey(row);
        const auto same = std::ranges::find(m_SetObjNo, key, &SetUpKey::m_ObjNo);
        if (same != m_SetObjNo.end()) {
            // Each row counts as one piece, whatever number the row itself holds.
            ++same->m_Num;
            same->m_TableID.push_back(i);
        } else {
            m_SetObjNo.push_back({.m_ObjNo = key, .m_Num = 1, .m_TableID = {i}});
        }
    }
    // With no row of this kind there is nothing to add; the room is still stored.
    if (m_SetObjNo.empty()) {
        m_ComUp = true;
        m_Step = eStep::SettingUpCheck;
        return;
    }
    std::vector<std::string> keys;
    std::vector<std::string> counts;
    for (const SetUpKey& entry : m_SetObjNo) {
        keys.push_back(std::to_string(entry.m_ObjNo));
        counts.push_back(std::to_string(entry.m_Num));
    }
    if (Runner()) {
        const auto handle = MakeRef<RoomComAPIObjAdd>();
        handle->roomObjectId = Strings::Join(keys, ",");
        handle->amount = Strings::Join(counts, ",");
        Runner()->SendCom(handle, Bind(this, &RoomComUnlockDefault::CallbackAdd), false);
    }
    m_Step = eStep::SettingUpCheck;
}

// Deals the returned ids out to the keys in the order they were sent, which relies on the server
// answering in that order. For keys 5 and 7 with amounts 2 and 1, the reply "11,12,13" gives 11
// and 12 to key 5 and 13 to key 7. Ids beyond the requested total are ignored.
void RoomComUnlockDefault::CallbackAdd(const Ref<INetComHandle>& handle) {
    const auto response = handle->GetResponse<RoomObjectResponseTypes::Add>();
    if (!response) {
        return;
    }
    m_SettingObj.clear();
    const auto parts = Strings::Split(response->managedRoomObjectIds, ',');
    size_t entry = 0;
    int usedOfEntry = 0;
    for (const std::string& part : parts) {
        while (entry < m_SetObjNo.size() && usedOfEntry >= m_SetObjNo[entry].m_Num) {
            ++entry;
            usedOfEntry = 0;
        }
        if (entry >= m_SetObjNo.size()) {
            break;
        }
        // Counted before the id is parsed, so an unreadable part still uses up its place and the
        // ids after it stay with their own keys.
        ++usedOfEntry;
        const auto id = Strings::ParseInt64(part);
        if (!id) {
            continue;
        }
        m_SettingObj.push_back(*id);
        // An entry with key -1 has no furniture row to record, but its ids are still counted so
        // that later entries line up.
        if (m_SetObjNo[entry].m_ObjNo != -1) {
            GiveOwned(*id, m_SetObjNo[entry].m_ObjNo);
        }
    }
    m_ComUp = true;
}

// Runs once the new furniture is recorded. A matching room row is what creates the room; without
// one, and with no unnumbered room in the list, the module ends without a request.
void RoomComUnlockDefault::SetUpRoomFloor() {
    m_ComUp = false;
    for (const DefaultObjectListDB_Param& row : DefaultRows()) {
        if (IsRoomRow(row) && row.m_Type == ToInt(eDefObjectListType::Room) && row.m_WakeUp == ToInt(m_SetUp)) {
            const auto room = RoomComSetUp::SetUpDefaultRoomKey(DefaultRows(), m_SetUp);
            // Overrides the floor the layout took from the row, so the sub room gets its fixed
            // floor id whatever the row's argument says.
            room->SetFloorID(SUB_ROOM_FLOOR_ID);
            RoomList().CheckEntryFloor(OwnID(), ROOM_GROUP, room);
        }
    }
    const auto room = UnnumberedRoom();
    if (!room) {
        m_Step = eStep::End;
        return;
    }
    SendNewRoom(Runner(), *room, Bind(this, &RoomComUnlockDefault::CallbackSet));
    m_Step = eStep::RoomFloorUpCheck;
}

// Gives the stored room its id but, unlike the first room's callback, does not make it active, so
// the player's current room stays as it is.
void RoomComUnlockDefault::CallbackSet(const Ref<INetComHandle>& handle) {
    const auto response = handle->GetResponse<RoomResponseTypes::Set>();
    if (!response) {
        return;
    }
    if (const auto room = UnnumberedRoom()) {
        room->SetMngID(response->managedRoomId);
    }
    m_Step = eStep::End;
}
