/*
 * Keeps the list of friends, requesters and guests in step with the server. A Request method
 * stores the id it concerns where the answer needs it, then gives Send the request and the
 * caller's callback; the matching OnResponse method checks the result, updates the data held here
 * and calls Finish, with false for success and true for failure. The player found by a search is
 * held apart in m_SearchedFriendData and joins the list when a proposal or an acceptance goes
 * through. As ids and callback sit in single members, one request should be answered before the
 * next is sent.
 */
#include "party/friends/FriendManager.h"

#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserSupportData.h"
#include "net/APIUtility.h"
#include "net/convert/Converters.h"
#include "net/endpoints/FriendEndpoints.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"

using FriendDefine::eType;

namespace {

// Maps the server's numbers: state 1 with direction 2 is a request received, state 1 with another
// direction one sent, state 2 a friend. Any other state, 0 for example, becomes Guest.
eType RelationOf(const WWWTypes::FriendList& player) {
    constexpr int STATE_PROPOSED = 1;
    constexpr int STATE_FRIENDS = 2;
    constexpr int DIRECTION_RECEIVED = 2;
    if (player.state == STATE_PROPOSED) {
        return player.direction == DIRECTION_RECEIVED ? eType::OpponentPropose : eType::SelfPropose;
    }
    return player.state == STATE_FRIENDS ? eType::Friend : eType::Guest;
}

bool HasCode(const Ref<CommonResponse>& response, WWWTypes::ResultCode code) {
    return response && response->GetResult() == code;
}

} // namespace

void FriendManager::wwwConvert(const WWWTypes::FriendList& src, FriendData& dest) {
    // Starts from defaults so that nothing of an earlier player is left, such as a leader when src
    // has no first favourite.
    dest = {};
    dest.m_Type = RelationOf(src);
    dest.m_MngFriendID = src.managedFriendId;
    dest.m_ID = src.playerId;
    dest.m_Name = src.name;
    dest.m_Comment = src.comment;
    dest.m_Lv = src.level;
    dest.m_MyCode = src.myCode;
    dest.m_AchievementID = src.currentAchievementId;
    dest.m_LastLoginAt = src.lastLoginAt;
    dest.m_SupportPartyName = src.supportName;
    dest.m_SupportLimit = src.supportLimit;
    if (src.firstFavoriteMember) {
        dest.m_LeaderCharaData = MakeRef<UserSupportData>();
        APIUtility::wwwToUserData(src.firstFavoriteMember, dest.m_LeaderCharaData);
    }
    APIUtility::wwwToUserData(src.supportCharacters, dest.m_UserSupportData);
}

void FriendManager::wwwConvert(const WWWTypes::Records<WWWTypes::FriendList>& src, FriendDatas& dest) {
    dest.clear();
    for (const auto& player : WWWTypes::Present(src)) {
        wwwConvert(*player, *dest.emplace_back(MakeRef<FriendData>()));
    }
}

int FriendManager::GetFriendListNum(eType type) const {
    return static_cast<int>(std::ranges::count(m_FriendList, type, [](const auto& player) { return player->m_Type; }));
}

// Counts players, not characters: three players with 0, 2 and 5 support characters give 2.
int FriendManager::GetFriendListNumAvailableUserSupportData() const {
    return static_cast<int>(
        std::ranges::count_if(m_FriendList, [](const auto& player) { return !player->m_UserSupportData.empty(); }));
}

Ref<FriendData> FriendManager::GetFriendDataAt(int index) const {
    return HasIndex(m_FriendList, index) ? m_FriendList[index] : nullptr;
}

Ref<FriendData> FriendManager::GetFriendData(int64_t id) const {
    return FindFirst(m_FriendList, [&](const auto& player) { return player->m_ID == id; });
}

Ref<FriendData> FriendManager::GetFriendDataByMngFriendID(int64_t mngFriendID) const {
    return FindFirst(m_FriendList, [&](const auto& player) { return player->m_MngFriendID == mngFriendID; });
}

// Guests come after the first list, so with 3 friends and 2 guests they are at 3 and 4. Whatever
// was listed before is dropped.
void FriendManager::FriendListSetAll(const FriendDatas& listFriend, const FriendDatas& listGuest) {
    m_FriendList = listFriend;
    m_FriendList.insert(m_FriendList.end(), listGuest.begin(), listGuest.end());
}

void FriendManager::FriendListRemoveAt(int index) {
    if (HasIndex(m_FriendList, index)) {
        m_FriendList.erase(m_FriendList.begin() + index);
    }
}

// Builds an entry with only ids and type for the other overload; a player not yet listed is added
// with name and the rest at their defaults.
void FriendManager::FriendListUpsert(int64_t friendPlayerId, int64_t managedFriendId, eType friendType) {
    const auto player = MakeRef<FriendData>();
    player->m_ID = friendPlayerId;
    player->m_MngFriendID = managedFriendId;
    player->m_Type = friendType;
    FriendListUpsert(player);
}

// Finds an entry by player id, then by managed id, and updates its ids and type; name, level and
// characters stay as listed. If neither id matches, a copy is added, so later changes to
// friendData do not reach the list.
void FriendManager::FriendListUpsert(const Ref<FriendData>& friendData) {
    if (!friendData) {
        return;
    }
    // Ids below 0 are not looked up, or a player without a friendship would match the first other
    // entry that has -1.
    Ref<FriendData> listed = friendData->m_ID >= 0 ? GetFriendData(friendData->m_ID) : nullptr;
    if (!listed && friendData->m_MngFriendID >= 0) {
        listed = GetFriendDataByMngFriendID(friendData->m_MngFriendID);
    }
    if (!listed) {
        FriendListAdd(MakeRef<FriendData>(*friendData));
        return;
    }
    // An unknown id is filled in from the entry, so that the write below cannot wipe it out. With
    // 50 and 7 listed, an input of -1 and 7 becomes 50 and 7, also in the caller's object.
    if (friendData->m_ID == -1) {
        friendData->m_ID = listed->m_ID;
    }
    if (friendData->m_MngFriendID == -1) {
        friendData->m_MngFriendID = listed->m_MngFriendID;
    }
    listed->m_ID = friendData->m_ID;
    listed->m_MngFriendID = friendData->m_MngFriendID;
    listed->m_Type = friendData->m_Type;
}

void FriendManager::UpdateNoticeFriendCount() const {
    if (UserDataManager::Exists()) {
        UserDataManager::Current().SetNoticeFriendCount(GetFriendListNum(eType::OpponentPropose));
    }
}

// Keeps the callback in m_OnResponse before sending, so it is in place when the answer comes. The
// result is true in every case and does not tell whether the request succeeded.
bool FriendManager::Send(const Ref<CorvelwwwParam>& request, ResponseCallback onResponse) {
    m_OnResponse = std::move(onResponse);
    APIUtility::RequestWithIndicator(request);
    return true;
}

// True only for a successful response. On a failure it shows the error and calls Finish(true) from
// the window's callback, so the caller must just return; a null response gives false without a
// window.
bool FriendManager::Accepts(const Ref<CommonResponse>& response) {
    if (response && !response->IsSuccess()) {
        APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(response->GetResult()),
                                      Bind(this, [this] { Finish(true); }));
    }
    return response && response->IsSuccess();
}

// The two limit codes have to be caught first, as Accepts would show the general error for them.
bool FriendManager::AcceptsWithinLimit(const Ref<CommonResponse>& response) {
    if (HasCode(response, WWWTypes::ResultCode::FRIEND_PROPOSE_LIMIT) ||
        HasCode(response, WWWTypes::ResultCode::FRIEND_LIMIT_TARGET)) {
        ErrorLimitTarget();
        return false;
    }
    return Accepts(response);
}

void FriendManager::ErrorLimitTarget() {
    GameSystem::Inst()->CmnMsgWindow()->Open(
        CommonMessageWindow::eType::OK, eText_MessageDB::FriendErrFriendLimitTargetTitle,
        eText_MessageDB::FriendErrFriendLimitTarget, Bind(this, [this](int) { Finish(true); }));
}

bool FriendManager::Request_GetAll(FriendDefine::eGetAllType type, ResponseCallback onResponse,
                                   int64_t opt_battlePartyMngID, bool opt_ignoreSupportParty, bool opt_reload) {
    return Send(FriendRequest::GetAll({.type = ToInt(type),
                                       .managedBattlePartyId = opt_battlePartyMngID,
                                       .ignoreSupport = opt_ignoreSupportParty,
                                       .reload = opt_reload},
                                      Bind(this, &FriendManager::OnResponse_GetAll)),
                std::move(onResponse));
}

void FriendManager::OnResponse_GetAll(const Ref<CorvelwwwParam>& request) {
    const auto response = FriendResponse::GetAll(request);
    if (!Accepts(response)) {
        return;
    }
    FriendDatas friends;
    FriendDatas guests;
    wwwConvert(response->friends, friends);
    wwwConvert(response->guests, guests);
    FriendListSetAll(friends, guests);
    UpdateNoticeFriendCount();
    Finish(false);
}

bool FriendManager::Request_Propose(int64_t playerID, ResponseCallback onResponse) {
    m_ProposePlayerID = playerID;
    return Send(FriendRequest::Propose(playerID, Bind(this, &FriendManager::OnResponse_Propose)),
                std::move(onResponse));
}

void FriendManager::OnResponse_Propose(const Ref<CorvelwwwParam>& request) {
    const auto response = FriendResponse::Propose(request);
    if (!AcceptsWithinLimit(response)) {
        return;
    }
    // A listed player is updated in place; one known only from a search is marked there and then
    // merged into the list. A player found in neither leaves both unchanged.
    if (GetFriendData(m_ProposePlayerID)) {
        FriendListUpsert(m_ProposePlayerID, response->managedFriendId, eType::SelfPropose);
    } else if (m_SearchedFriendData && m_SearchedFriendData->m_ID == m_ProposePlayerID) {
        m_SearchedFriendData->m_Type = eType::SelfPropose;
        m_SearchedFriendData->m_MngFriendID = response->managedFriendId;
        FriendListUpsert(m_SearchedFriendData);
    }
    Finish(false);
}

bool FriendManager::Request_Accept(int64_t mngFriendID, ResponseCallback onResponse) {
    m_AcceptMngFriendID = mngFriendID;
    return Send(FriendRequest::Accept(mngFriendID, Bind(this, &FriendManager::OnResponse_Accept)),
                std::move(onResponse));
}

void FriendManager::OnResponse_Accept(const Ref<CorvelwwwParam>& request) {
    if (!AcceptsWithinLimit(FriendResponse::Accept(request))) {
        return;
    }
    if (const Ref<FriendData> listed = GetFriendDataByMngFriendID(m_AcceptMngFriendID)) {
        listed->m_Type = eType::Friend;
    } else if (m_SearchedFriendData && m_SearchedFriendData->m_MngFriendID == m_AcceptMngFriendID) {
        m_SearchedFriendData->m_Type = eType::Friend;
        FriendListUpsert(m_SearchedFriendData);
    }
    UpdateNoticeFriendCount();
    Finish(false);
}

bool FriendManager::Request_Refuse(int64_t mngFriendID, ResponseCallback onResponse) {
    m_RefuseMngFriendID = mngFriendID;
    return Send(FriendRequest::Refuse(mngFriendID, Bind(this, &FriendManager::OnResponse_Refuse)),
                std::move(onResponse));
}

void FriendManager::OnResponse_Refuse(const Ref<CorvelwwwParam>& request) {
    if (!Accepts(FriendResponse::Refuse(request))) {
        return;
    }
    if (const Ref<FriendData> player = GetFriendDataByMngFriendID(m_RefuseMngFriendID)) {
        // The player stays in the list as a guest, so the count taken next no longer includes this
        // request.
        player->m_Type = eType::Guest;
    }
    UpdateNoticeFriendCount();
    Finish(false);
}

bool FriendManager::Request_Cancel(int64_t mngFriendID, ResponseCallback onResponse) {
    m_CancelMngFriendID = mngFriendID;
    return Send(FriendRequest::Cancel(mngFriendID, Bind(this, &FriendManager::OnResponse_Cancel)),
                std::move(onResponse));
}

void FriendManager::OnResponse_Cancel(const Ref<CorvelwwwParam>& request) {
    const auto response = FriendResponse::Cancel(request);
    // A request that is gone already is as good as cancelled.
    if (!HasCode(response, WWWTypes::ResultCode::FRIEND_NOT_REQUEST) && !Accepts(response)) {
        return;
    }
    if (const Ref<FriendData> player = GetFriendDataByMngFriendID(m_CancelMngFriendID)) {
        player->m_Type = eType::Guest;
        // Clears the managed id, so a later lookup by the cancelled request's id does not find
        // this player.
        player->m_MngFriendID = -1;
    }
    Finish(false);
}

bool FriendManager::Request_Terminate(int64_t mngFriendID, ResponseCallback onResponse) {
    m_TerminateMngFriendID = mngFriendID;
    return Send(FriendRequest::Terminate(mngFriendID, Bind(this, &FriendManager::OnResponse_Terminate)),
                std::move(onResponse));
}

void FriendManager::OnResponse_Terminate(const Ref<CorvelwwwParam>& request) {
    if (!Accepts(FriendResponse::Terminate(request))) {
        return;
    }
    // An ended friendship takes the player out of the list, unlike a refused or cancelled request.
    FriendListRemoveAt(IndexOf(m_FriendList, GetFriendDataByMngFriendID(m_TerminateMngFriendID)));
    Finish(false);
}

bool FriendManager::Request_Search(const std::string& myCode, ResponseCallback onResponse) {
    return Send(FriendRequest::Search({.myCode = myCode}, Bind(this, &FriendManager::OnResponse_Search)),
                std::move(onResponse));
}

void FriendManager::OnResponse_Search(const Ref<CorvelwwwParam>& request) {
    const auto response = FriendResponse::Search(request);
    // Not found is let through so that it gets its own window below instead of the general error.
    // A null response ends here, so response can be used after this.
    if (!HasCode(response, WWWTypes::ResultCode::PLAYER_NOT_FOUND) && !Accepts(response)) {
        return;
    }
    // A success without a player counts as not found too, and the result of an earlier search is
    // dropped.
    if (!response->IsSuccess() || !response->friend_) {
        m_SearchedFriendData = nullptr;
        GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::OK,
                                                 eText_MessageDB::FriendConfirmSearchTitle,
                                                 eText_MessageDB::FriendConfirmSearchNotFound);
        // Runs without waiting for the window to close, unlike the error windows, which call
        // Finish from their callback.
        Finish(true);
        return;
    }
    m_SearchedFriendData = MakeRef<FriendData>();
    wwwConvert(*response->friend_, *m_SearchedFriendData);
    Finish(false);
}
