/*
 * Turns the server's title and offer answers into the records that screens read, and sends the
 * requests that change them. A request stores its caller in an event and binds a handler; the
 * handler checks the result, replaces the lists through the Set functions, then runs and empties
 * the event. Titles, main offers and sub offers sit in separate lists indexed by work number. Sub
 * offers that have newly reached their goal are found by comparing an answer with the held list,
 * so that comparison has to come before the list is replaced.
 */
#include "goals/OfferManager.h"

#include "character/tables/TitleListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "data/save/OfflineSaveData.h"
#include "net/APIUtility.h"
#include "net/convert/Converters.h"
#include "net/endpoints/ContentRoomEndpoints.h"
#include "net/endpoints/OfferEndpoints.h"

namespace {

using OfferDefine::eCategory;
using OfferDefine::eState;

Ref<OfferTitleData> ToTitle(const WWWTypes::OfferTitleType& src) {
    const auto title = MakeRef<OfferTitleData>();
    title->m_TitleType = static_cast<eTitleType>(src.titleType);
    title->m_IsReleased = src.contentRoomFlg != 0;
    // The sign of offerPoint carries the lock: -1 is a locked work, while 0 is an unlocked one
    // without points. The notice below needs both parts, so a locked work raises none even when
    // shown is 0.
    title->m_IsUnlocked = src.offerPoint >= 0;
    title->m_IsUnlockNotice = title->m_IsUnlocked && src.shown == 0;
    title->m_State = static_cast<eState>(src.state);
    title->m_Category = static_cast<eCategory>(src.category);
    title->m_Lv = src.offerIndex;
    title->m_Point = src.offerPoint;
    title->m_MaxPoint = src.offerMaxPoint;
    title->m_IsExistSubOffer = src.subState != 0;
    title->m_SubOfferOccurredCount = src.subState1;
    title->m_SubOfferWipCount = src.subState2;
    title->m_SubOfferWipReachCount = src.subState3;
    return title;
}

Ref<OfferData> ToOffer(const WWWTypes::PlayerOffer& src) {
    const auto offer = MakeRef<OfferData>();
    offer->m_MngID = src.id;
    offer->m_State = static_cast<eState>(src.state);
    offer->m_ID = src.offerId;
    offer->m_TitleType = static_cast<eTitleType>(src.titleType);
    offer->m_Category = static_cast<eCategory>(src.category);
    offer->m_Lv = src.offerIndex;
    offer->m_Point = src.offerPoint;
    offer->m_MaxPoint = src.offerMaxPoint;
    offer->m_Progress = src.progress;
    offer->m_MaxProgress = src.maxProgress;
    offer->m_TransitQuestID = src.transitQuestId;
    offer->m_TransitQuestName = src.transitQuestName;
    offer->m_Title = src.title;
    offer->m_ClientName = src.clientName;
    offer->m_Body = src.body;
    offer->m_FuncType = static_cast<OfferDefine::eFuncType>(src.funcType);
    offer->m_FuncID = src.funcId;
    // Rewards are appended in the order in which they are walked, which matters because the
    // lookups in OfferUtility take the first reward of a kind.
    for (const Ref<WWWTypes::OfferReward>& reward : WWWTypes::Present(src.offerRewards)) {
        offer->m_Rewards.push_back({static_cast<ePresentType>(reward->contentType), reward->contentId,
                                    reward->contentAmount, reward->contentName});
    }
    return offer;
}

// Serves main and sub groups alike. The list must already have its full size: an offer whose work
// has no slot is logged and dropped, and the list does not grow for it.
template <class Group>
void AddToGroup(std::vector<Ref<Group>>& groups, const WWWTypes::PlayerOffer& src) {
    if (!HasIndex(groups, src.titleType)) {
        Log::Warning("Offer {} belongs to the unknown work {}", src.offerId, src.titleType);
        return;
    }
    Ref<Group>& group = groups[src.titleType];
    // Slots start out null and get their group with the first offer, so a work without offers
    // stays null and the getters give an empty Ref for it.
    if (!group) {
        group = MakeRef<Group>();
    }
    group->m_Datas.push_back(ToOffer(src));
}

// Sub is the only category kept apart; an offer of any other category goes to the main offers.
bool IsSub(const WWWTypes::PlayerOffer& offer) {
    return offer.category == ToInt(eCategory::Sub);
}

} // namespace

Ref<OfferTitleData> OfferManager::GetTitle(int titleType) const {
    return ElementOrZero(m_Titles, titleType);
}

Ref<MainOffer> OfferManager::GetMainOffer(int titleType) const {
    return ElementOrZero(m_MainOffers, titleType);
}

// Searches one work's group only, so an id that belongs to another work is not found here.
Ref<OfferData> OfferManager::GetMainOfferData(int titleType, int64_t mngID) const {
    const Ref<MainOffer> group = GetMainOffer(titleType);
    if (!group) {
        return nullptr;
    }
    return FindFirst(group->m_Datas, [&](const Ref<OfferData>& offer) { return offer->m_MngID == mngID; });
}

// The whole list is null after a reset and while Request_GetAll waits for its answer, so it is
// tested before it is indexed.
Ref<SubOffer> OfferManager::GetSubOffer(int titleType) const {
    return m_SubOffers ? ElementOrZero(*m_SubOffers, titleType) : nullptr;
}

std::vector<eTitleType> OfferManager::GetUnlockNoticeTitleTypes() const {
    std::vector<eTitleType> titleTypes;
    // Titles are read without a null test because SetTitlesFromWWWType puts a default record where
    // the server sent a null one.
    for (const Ref<TitleData>& title : m_Titles) {
        if (title->m_IsUnlockNotice) {
            titleTypes.push_back(title->m_TitleType);
        }
    }
    return titleTypes;
}

bool OfferManager::CheckMainOfferStateAll(eTitleType titleType, eCategory category, eState state) const {
    const Ref<MainOffer> group = GetMainOffer(titleType);
    if (!group) {
        return false;
    }
    // A copy of the list is filtered, so the group that screens share keeps all its offers.
    std::vector<Ref<OfferData>> offers = group->m_Datas;
    std::erase_if(offers, [&](const Ref<OfferData>& offer) { return offer->m_Category != category; });
    // all_of is true for an empty range, so without the first test a work with no offer of the
    // category would count as having all of them in the state.
    return !offers.empty() &&
           std::ranges::all_of(offers, [&](const Ref<OfferData>& offer) { return offer->m_State == state; });
}

void OfferManager::SetTitlesFromWWWType(const WWWTypes::Records<WWWTypes::OfferTitleType>& src) {
    UserDataManager& player = UserDataManager::Current();
    if (src.empty()) {
        // Here the main offer badge drops to 0, while the held titles and the sub offer count are
        // left alone.
        player.SetNoticeMainOfferCount(0);
        return;
    }
    m_Titles.clear();
    for (const Ref<WWWTypes::OfferTitleType>& title : src) {
        // They are found by position, so even a null one keeps its place.
        m_Titles.push_back(title ? ToTitle(*title) : MakeRef<TitleData>());
    }
    // Both counts are taken from m_Titles, so they follow the loop that fills it.
    player.UpdateSubOfferCount(m_Titles);
    player.SetNoticeMainOfferCount(static_cast<int>(std::ranges::count_if(m_Titles, &TitleData::IsAttention)));
}

void OfferManager::SetOffersFromWWWType(const WWWTypes::Records<WWWTypes::PlayerOffer>& src) {
    // After Request_GetAll has emptied the lists, an empty answer leaves them so, and
    // ExistSubOffer stays false.
    if (src.empty()) {
        return;
    }
    // The lists are sized by the master table and not by the answer, so each work in the table has
    // a slot. With 40 works, the valid numbers are 0 to 39.
    const int titleNum = TitleListDB_Ext::GetTitleNum(DatabaseManager::Current().GetTitleListDB());
    m_MainOffers.assign(titleNum, nullptr);
    // A new list is made instead of clearing the old one, which may still be shared with the
    // offline save.
    m_SubOffers = MakeRef<std::vector<Ref<SubOffer>>>(titleNum);
    for (const Ref<WWWTypes::PlayerOffer>& offer : WWWTypes::Present(src)) {
        IsSub(*offer) ? AddToGroup(*m_SubOffers, *offer) : AddToGroup(m_MainOffers, *offer);
    }
}

void OfferManager::SetChangedToWipReachCharaIDsOnSubOffer(const WWWTypes::Records<WWWTypes::PlayerOffer>& src,
                                                          bool isDiffCheck) {
    if (src.empty()) {
        return;
    }
    // A non-empty answer replaces the earlier notices even when none of its offers qualifies; an
    // empty one has returned above and keeps them.
    m_ChangedToWipReachCharaIDsOnSubOffer.clear();
    HeldSubOffers held;
    for (const Ref<WWWTypes::PlayerOffer>& offer : WWWTypes::Present(src)) {
        // With the check on, an offer held as unreached that now arrives as WIP_Reach is noted,
        // and one already held as WIP_Reach is not. With it off, the arriving state alone decides.
        // A character with two such offers is listed twice.
        if (IsSub(*offer) && offer->state == ToInt(eState::WIP_Reach) &&
            (!isDiffCheck || IsHeldAndUnreached(*offer, held))) {
            m_ChangedToWipReachCharaIDsOnSubOffer.push_back(offer->funcId);
        }
    }
}

// The index in `held` mirrors the current sub offers, so it must not outlive the call that made
// it: once the list is replaced, it would answer from the old records.
bool OfferManager::IsHeldAndUnreached(const WWWTypes::PlayerOffer& offer, HeldSubOffers& held) const {
    const Ref<SubOffer> group = GetSubOffer(offer.titleType);
    if (!group) {
        return false;
    }
    // Each work's offers are indexed the first time that one of its offers is asked for, so that an answer of many
    // offers walks each group once: the first of an id, as SubOffer::GetOfferData finds it.
    auto [index, isNew] = held.try_emplace(offer.titleType);
    if (isNew) {
        for (const Ref<OfferData>& data : group->m_Datas) {
            index->second.emplace(data->m_ID, data);
        }
    }
    const auto found = index->second.find(offer.offerId);
    // An id that is not held gives false, so an offer that first appears already at its goal is
    // not counted as a change.
    return found != index->second.end() && found->second->m_State != eState::WIP_Reach;
}

void OfferManager::SetSubOfferFromOfflineSaveData() {
    m_SubOffers = OfflineSaveData::Inst()->ShareSubOffers();
}

void OfferManager::ForceResetOnReturnTitle() {
    m_SubOffers = nullptr;
    // Dropping the waiting callers keeps an answer that comes in late from calling back into
    // screens that were left behind.
    m_OnResponse_SetShown.Clear();
    m_OnResponse_GetAll.Clear();
    m_OnResponse_Order.Clear();
    m_OnResponse_Order_Failed.Clear();
    m_OnResponse_Complete.Clear();
}

void OfferManager::Request_SetShown(const std::vector<eTitleType>& titleTypes, Callback<> onResponse,
                                    bool isOpenConnectingIcon) {
    APIUtility::SetCaller(m_OnResponse_SetShown, std::move(onResponse));
    std::vector<int> numbers;
    std::ranges::transform(titleTypes, std::back_inserter(numbers), ToInt<eTitleType>);
    APIUtility::Request(
        ContentroomRequest::Setshown({.titleTypes = numbers}, Bind(this, &OfferManager::OnResponse_SetShown)),
        isOpenConnectingIcon);
}

void OfferManager::OnResponse_SetShown(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = ContentroomResponse::Setshown(wwwParam);
    // On failure the handler leaves the event filled, so that the answer to a retry still finds
    // its caller.
    if (!APIUtility::IsSuccessElseRetry(wwwParam, response)) {
        return;
    }
    SetTitlesFromWWWType(response->offerTitleTypes);
    // The event is emptied before its caller runs. The caller may therefore send the same request
    // again at once, and its new callback is not wiped afterwards.
    std::exchange(m_OnResponse_SetShown, {})();
}

void OfferManager::Request_GetAll(Callback<> onResponse, bool isOpenConnectingIcon) {
    APIUtility::SetCaller(m_OnResponse_GetAll, std::move(onResponse));
    // The lists are emptied on sending because SetOffersFromWWWType ignores an empty answer;
    // otherwise the old offers would outlast an answer that has none.
    m_MainOffers.clear();
    m_SubOffers = nullptr;
    APIUtility::Request(OfferRequest::Getall({}, Bind(this, &OfferManager::OnResponse_GetAll)), isOpenConnectingIcon);
}

void OfferManager::OnResponse_GetAll(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = OfferResponse::Getall(wwwParam);
    if (!APIUtility::IsSuccessElseRetry(wwwParam, response)) {
        return;
    }
    SetOffersFromWWWType(response->offers);
    std::exchange(m_OnResponse_GetAll, {})();
}

void OfferManager::Request_Order(int64_t mngID, Callback<> onResponse, Callback<WWWTypes::ResultCode> onResponseFailed,
                                 bool isOpenConnectingIcon) {
    APIUtility::SetCaller(m_OnResponse_Order, std::move(onResponse));
    APIUtility::SetCaller(m_OnResponse_Order_Failed, std::move(onResponseFailed));
    APIUtility::Request(OfferRequest::Order({.playerOfferId = mngID}, Bind(this, &OfferManager::OnResponse_Order)),
                        isOpenConnectingIcon);
}

void OfferManager::OnResponse_Order(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = OfferResponse::Order(wwwParam);
    // Tested before the general check, so a missing item goes to the failure caller with a message
    // and does not reach the retry path. The response itself may be null, hence the first test.
    if (response && response->GetResult() == WWWTypes::ResultCode::ITEM_IS_SHORT) {
        APIUtility::ShowErrorWindowOk(ResultExtension::ToMessageString(response->GetResult()));
        std::exchange(m_OnResponse_Order_Failed, {})(response->GetResult());
        return;
    }
    if (!APIUtility::IsSuccessElseRetry(wwwParam, response)) {
        return;
    }
    APIUtility::wwwToUserData(response->itemSummary, UserDataManager::Current().UserItemDatas());
    // Must run while the held offers have their old states. After the next line each offer would
    // be compared with its own new state, and none would count as newly reached.
    SetChangedToWipReachCharaIDsOnSubOffer(response->offers, true);
    SetOffersFromWWWType(response->offers);
    SetTitlesFromWWWType(response->offerTitleTypes);
    std::exchange(m_OnResponse_Order, {})();
}

void OfferManager::Request_Complete(int64_t mngID, Callback<> onResponse, bool isOpenConnectingIcon) {
    APIUtility::SetCaller(m_OnResponse_Complete, std::move(onResponse));
    APIUtility::Request(
        OfferRequest::Complete({.playerOfferId = mngID}, Bind(this, &OfferManager::OnResponse_Complete)),
        isOpenConnectingIcon);
}

void OfferManager::OnResponse_Complete(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = OfferResponse::Complete(wwwParam);
    if (!APIUtility::IsSuccessElseRetry(wwwParam, response)) {
        return;
    }
    SetOffersFromWWWType(response->offers);
    SetTitlesFromWWWType(response->offerTitleTypes);
    UserDataManager& player = UserDataManager::Current();
    APIUtility::wwwToUserData(response->player, player.GetUserData());
    APIUtility::wwwToUserData(response->managedMasterOrbs, player.UserMasterOrbDatas());
    APIUtility::wwwToUserData(response->itemSummary, player.UserItemDatas());
    // Runs last, so the caller already finds the new offers, titles, player values, orbs and items
    // in place.
    std::exchange(m_OnResponse_Complete, {})();
}
