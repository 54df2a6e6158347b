#pragma once

#include "goals/OfferData.h"
#include "net/ResultCode.h"
#include "net/wire/Array.h"

class CorvelwwwParam;

namespace WWWTypes {
struct OfferTitleType;
struct PlayerOffer;
} // namespace WWWTypes

/// The requests that characters make of the player, as the server last sent them. Every answer builds new records, so
/// one that a screen holds keeps its values. What is not loaded, or not there, gives an empty Ref or list.
class OfferManager : public Tracked {
public:
    using TitleData = OfferTitleData;

    /// By work.
    const std::vector<Ref<TitleData>>& GetTitles() const { return m_Titles; }
    Ref<TitleData> GetTitle(eTitleType titleType) const { return GetTitle(ToInt(titleType)); }
    Ref<TitleData> GetTitle(int titleType) const;
    /// The repeatable ones too.
    Ref<MainOffer> GetMainOffer(eTitleType titleType) const { return GetMainOffer(ToInt(titleType)); }
    Ref<MainOffer> GetMainOffer(int titleType) const;
    Ref<OfferData> GetMainOfferData(eTitleType titleType, int64_t mngID) const {
        return GetMainOfferData(ToInt(titleType), mngID);
    }
    Ref<OfferData> GetMainOfferData(int titleType, int64_t mngID) const;
    Ref<SubOffer> GetSubOffer(eTitleType titleType) const { return GetSubOffer(ToInt(titleType)); }
    Ref<SubOffer> GetSubOffer(int titleType) const;
    /// Whether sub offers have been loaded, from the server or from the offline save.
    bool ExistSubOffer() const { return m_SubOffers != nullptr; }
    /// The works whose unlocking the player has not been told of.
    std::vector<eTitleType> GetUnlockNoticeTitleTypes() const;
    /// False when the work has no offer of the category.
    bool CheckMainOfferStateAll(eTitleType titleType, OfferDefine::eCategory category, OfferDefine::eState state) const;
    /// The characters whose sub offers have just reached their goal.
    const std::vector<int>& GetChangedToWipReachCharaIDsOnSubOffer() const {
        return m_ChangedToWipReachCharaIDsOnSubOffer;
    }
    void ClearChangedToWipReachCharaIDsOnSubOffer() { m_ChangedToWipReachCharaIDsOnSubOffer.clear(); }

    // An empty list leaves the records as they are.
    /// Also recounts the badges.
    void SetTitlesFromWWWType(const WWWTypes::Records<WWWTypes::OfferTitleType>& src);
    void SetOffersFromWWWType(const WWWTypes::Records<WWWTypes::PlayerOffer>& src);
    /// With `isDiffCheck`, only offers that are held and had not reached their goal count: call it before they are
    /// replaced.
    void SetChangedToWipReachCharaIDsOnSubOffer(const WWWTypes::Records<WWWTypes::PlayerOffer>& src, bool isDiffCheck);
    /// Shares the save's own list.
    void SetSubOfferFromOfflineSaveData();
    /// The works and the main offers stay.
    void ForceResetOnReturnTitle();

    // A refusal opens the retry window, and the caller hears of the answer that succeeds.
    void Request_SetShown(const std::vector<eTitleType>& titleTypes, Callback<> onResponse, bool isOpenConnectingIcon);
    /// There are no offers until it is answered.
    void Request_GetAll(Callback<> onResponse, bool isOpenConnectingIcon);
    /// `onResponseFailed` runs when the player lacks the item that a sub offer takes.
    void Request_Order(int64_t mngID, Callback<> onResponse, Callback<WWWTypes::ResultCode> onResponseFailed,
                       bool isOpenConnectingIcon);
    void Request_Complete(int64_t mngID, Callback<> onResponse, bool isOpenConnectingIcon);

    // Who waits for each answer. A request replaces them with its own caller, and its answer forgets them.
    Event<> m_OnResponse_SetShown;
    Event<> m_OnResponse_GetAll;
    Event<> m_OnResponse_Order;
    Event<WWWTypes::ResultCode> m_OnResponse_Order_Failed;
    Event<> m_OnResponse_Complete;

private:
    void OnResponse_SetShown(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_GetAll(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_Order(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_Complete(const Ref<CorvelwwwParam>& wwwParam);
    /// The held sub offers of each work asked about so far, by offer id.
    using HeldSubOffers = std::unordered_map<int, std::unordered_map<int, Ref<OfferData>>>;
    bool IsHeldAndUnreached(const WWWTypes::PlayerOffer& offer, HeldSubOffers& held) const;

    std::vector<Ref<TitleData>> m_Titles;
    std::vector<Ref<MainOffer>> m_MainOffers;
    /// It may be the offline save's: replace it, never change it.
    Ref<std::vector<Ref<SubOffer>>> m_SubOffers;
    std::vector<int> m_ChangedToWipReachCharaIDsOnSubOffer;
};
