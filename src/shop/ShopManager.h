#pragma once

#include "shop/ShopDefine.h"
#include "shop/TradeData.h"

class CorvelwwwParam;
namespace ItemTradeResponseTypes {
struct Getrecipe;
struct Trade;
} // namespace ItemTradeResponseTypes
namespace PlayerResponseTypes {
struct Itemsale;
struct Weaponlimitadd;
struct Weaponmake;
} // namespace PlayerResponseTypes
namespace RoomObjectResponseTypes {
struct Limitadd;
}
namespace TownFacilityResponseTypes {
struct Limitadd;
}

/// The trade list, and the requests of the shop and the weapon workshop. It outlasts a return to the title: the shop
/// asks for the list again when it is entered.
class ShopManager : public Tracked {
public:
    using TradeData = ::TradeData;
    using TradeSrcData = ::TradeSrcData;
    using TradeList = std::vector<Ref<TradeData>>;
    template <class Response>
    using AnswerCallback = Callback<const Ref<CorvelwwwParam>&, const Ref<Response>&>;
    template <class Response>
    using AnswerEvent = Event<const Ref<CorvelwwwParam>&, const Ref<Response>&>;

    // The trades, those that are left first.
    int GetTradeListNum() const { return Count(m_TradeList); }
    Ref<TradeData> GetTradeDataAt(int index) const;
    Ref<TradeData> GetTradeData(int64_t id) const;
    TradeList GetTradeList(bool isLimited) const { return FilterTradeList(m_TradeList, isLimited); }
    TradeList GetTradeList(bool isLimited, int groupId) const {
        return FilterTradeList(m_TradeList, isLimited, groupId);
    }
    TradeList GetLimitTradeList(int groupId) const { return FilterTradeList(m_TradeList, groupId); }
    static TradeList FilterTradeList(TradeList list, bool isLimited);
    /// Group -1 keeps all.
    static TradeList FilterTradeList(TradeList list, int groupId);
    /// Only limited trades are told apart by group.
    static TradeList FilterTradeList(TradeList list, bool isLimited, int groupId);
    static int SortComp(const TradeData& r, const TradeData& l);

    /// How well the last upgrade went.
    int WeaponUpgradeSuccessType() const { return m_WeaponUpgradeSuccessType; }

    // These callers hear of every answer, and show a refusal themselves. The response is empty when a window has
    // taken over.
    bool Request_GetTradeRecipe(AnswerCallback<ItemTradeResponseTypes::Getrecipe> onResponse);
    /// `index` tells which of the two prices is paid.
    bool Request_Trade(int recipeID, int index, int count, AnswerCallback<ItemTradeResponseTypes::Trade> onResponse);
    bool Request_ItemSale(int itemID, int amount, AnswerCallback<PlayerResponseTypes::Itemsale> onResponse);
    bool Request_ItemSale(const std::vector<int>& itemIDs, const std::vector<int>& amounts,
                          AnswerCallback<PlayerResponseTypes::Itemsale> onResponse);
    bool Request_WeaponMake(int recipeID, AnswerCallback<PlayerResponseTypes::Weaponmake> onResponse);
    bool Request_WeaponLimitAdd(AnswerCallback<PlayerResponseTypes::Weaponlimitadd> onResponse);
    bool Request_RoomObjectLimitAdd(int num, AnswerCallback<RoomObjectResponseTypes::Limitadd> onResponse);
    bool Request_TownFacilityLimitAdd(AnswerCallback<TownFacilityResponseTypes::Limitadd> onResponse);

    // These hear once, of a result and its message. Any other refusal opens the retry window.
    /// `items` are pairs of item id and amount; id -1 is an empty place.
    bool Request_WeaponUpgrade(int64_t weaponMngID, const std::vector<std::pair<int, int>>& items,
                               Callback<ShopDefine::eWeaponUpgradeResult, const std::string&> onResponse);
    bool Request_WeaponEvolution(int64_t weaponMngID, int recipeID,
                                 Callback<ShopDefine::eWeaponEvolutionResult, const std::string&> onResponse);
    bool Request_WeaponSale(const std::vector<int64_t>& weaponMngIDs,
                            Callback<ShopDefine::eWeaponSaleResult, const std::string&> onResponse);
    bool Request_WeaponSkillLvUP(int64_t weaponMngID, const std::vector<int>& itemIDs,
                                 const std::vector<int>& itemAmounts,
                                 Callback<ShopDefine::eWeaponSkillLvUPResult, const std::string&> onResponse);

    // Who waits for each answer. A request replaces them with its own caller.
    AnswerEvent<ItemTradeResponseTypes::Getrecipe> m_OnResponse_GetTradeRecipe;
    AnswerEvent<ItemTradeResponseTypes::Trade> m_OnResponse_Trade;
    AnswerEvent<PlayerResponseTypes::Itemsale> m_OnResponse_ItemSale;
    AnswerEvent<PlayerResponseTypes::Weaponmake> m_OnResponse_WeaponMake;
    AnswerEvent<PlayerResponseTypes::Weaponlimitadd> m_OnResponse_WeaponLimitAdd;
    AnswerEvent<RoomObjectResponseTypes::Limitadd> m_OnResponse_RoomObjectLimitAdd;
    AnswerEvent<TownFacilityResponseTypes::Limitadd> m_OnResponse_TownFacilityLimitAdd;
    Event<ShopDefine::eWeaponUpgradeResult, const std::string&> m_OnResponse_WeaponUpgrade;
    Event<ShopDefine::eWeaponEvolutionResult, const std::string&> m_OnResponse_WeaponEvolution;
    Event<ShopDefine::eWeaponSaleResult, const std::string&> m_OnResponse_WeaponSale;
    Event<ShopDefine::eWeaponSkillLvUPResult, const std::string&> m_OnResponse_WeaponSkillLvUP;

private:
    void SortTradeList();
    void OnResponse_GetTradeRecipe(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_Trade(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_ItemSale(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_WeaponLimitAdd(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_RoomObjectLimitAdd(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_TownFacilityLimitAdd(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_WeaponMake(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_WeaponUpgrade(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_WeaponEvolution(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_WeaponSale(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_WeaponSkillLvUP(const Ref<CorvelwwwParam>& wwwParam);

    TradeList m_TradeList;
    int m_SelectedRecipeID = -1;
    int m_WeaponUpgradeSuccessType = 0;
};
