#pragma once

#include "party/friends/FriendData.h"

class CorvelwwwParam;
struct CommonResponse;
namespace WWWTypes {
struct FriendList;
template <class T>
class Array;
} // namespace WWWTypes

/// The player's friends, pending requests and guests, and the choice of supporters among them.
class FriendManager : public Tracked {
public:
    using FriendData = ::FriendData;
    using FriendSupportData = ::FriendSupportData;
    using FriendDatas = std::vector<Ref<FriendData>>;
    /// True on failure, once its window has closed.
    using ResponseCallback = Callback<bool>;

    int GetFriendListNum() const { return Count(m_FriendList); }
    int GetFriendListNum(FriendDefine::eType type) const;
    /// Those who lend a character.
    int GetFriendListNumAvailableUserSupportData() const;
    Ref<FriendData> GetFriendDataAt(int index) const;
    /// By player id.
    Ref<FriendData> GetFriendData(int64_t id) const;
    Ref<FriendData> GetFriendDataByMngFriendID(int64_t mngFriendID) const;
    /// Empty after a search that found nobody.
    const Ref<FriendData>& SearchedFriendData() const { return m_SearchedFriendData; }

    void ClearFriendList() { m_FriendList.clear(); }
    void ForceResetOnReturnTitle() { ClearFriendList(); }
    void FriendListSetAll(const FriendDatas& listFriend, const FriendDatas& listGuest);
    void FriendListAdd(Ref<FriendData> data) { m_FriendList.push_back(std::move(data)); }
    void FriendListRemoveAt(int index);
    void FriendListUpsert(int64_t friendPlayerId, int64_t managedFriendId, FriendDefine::eType friendType);
    /// A listed player takes only the relation and the ids that are not -1; anyone else is added as a copy.
    void FriendListUpsert(const Ref<FriendData>& friendData);
    void UpdateNoticeFriendCount() const;

    /// Picks for each player a character that may join the party and passes the list's filter, and fills the two
    /// lists in parallel, in the list's sort order. False when nobody is on offer.
    bool FilterFriendList(int64_t partyMngID, bool bonusFilter, FriendDatas& friendDatas,
                          std::vector<Ref<UserSupportData>>& userSupportDatas);
    /// Until this is called, each player offers the same character again.
    void RefreshFriendSupportList() { m_FriendSupportDataList.clear(); }

    // One request at a time: a second replaces the callback of the first.
    bool Request_GetAll(FriendDefine::eGetAllType type, ResponseCallback onResponse, int64_t opt_battlePartyMngID = -1,
                        bool opt_ignoreSupportParty = false, bool opt_reload = false);
    bool Request_Propose(int64_t playerID, ResponseCallback onResponse);
    bool Request_Accept(int64_t mngFriendID, ResponseCallback onResponse);
    bool Request_Refuse(int64_t mngFriendID, ResponseCallback onResponse);
    bool Request_Cancel(int64_t mngFriendID, ResponseCallback onResponse);
    bool Request_Terminate(int64_t mngFriendID, ResponseCallback onResponse);
    bool Request_Search(const std::string& myCode, ResponseCallback onResponse);

    static void wwwConvert(const WWWTypes::FriendList& src, FriendData& dest);
    static void wwwConvert(const WWWTypes::Array<Ref<WWWTypes::FriendList>>& src, FriendDatas& dest);

private:
    bool Send(const Ref<CorvelwwwParam>& request, ResponseCallback onResponse);
    /// Whether the answer is a success. A refusal gets its window, which then tells the caller.
    bool Accepts(const Ref<CommonResponse>& response);
    /// The same for the two requests that can make a friend.
    bool AcceptsWithinLimit(const Ref<CommonResponse>& response);
    void ErrorLimitTarget();
    void Finish(bool isError) { std::exchange(m_OnResponse, {})(isError); }

    void OnResponse_GetAll(const Ref<CorvelwwwParam>& request);
    void OnResponse_Propose(const Ref<CorvelwwwParam>& request);
    void OnResponse_Accept(const Ref<CorvelwwwParam>& request);
    void OnResponse_Refuse(const Ref<CorvelwwwParam>& request);
    void OnResponse_Cancel(const Ref<CorvelwwwParam>& request);
    void OnResponse_Terminate(const Ref<CorvelwwwParam>& request);
    void OnResponse_Search(const Ref<CorvelwwwParam>& request);

    int GetStartSupportIdx(const Ref<FriendData>& player) const;

    FriendDatas m_FriendList;
    std::vector<FriendSupportData> m_FriendSupportDataList;
    ResponseCallback m_OnResponse;
    int64_t m_ProposePlayerID = -1;
    int64_t m_AcceptMngFriendID = -1;
    int64_t m_RefuseMngFriendID = -1;
    int64_t m_CancelMngFriendID = -1;
    int64_t m_TerminateMngFriendID = -1;
    Ref<FriendData> m_SearchedFriendData = MakeRef<FriendData>();
};
