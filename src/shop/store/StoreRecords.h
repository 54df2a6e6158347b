#pragma once

#include "goals/PresentType.h"
#include "shop/store/StoreDefine.h"

namespace WWWTypes {
struct ExchangeShop;
struct PlayerPurchase;
struct StoreProduct;
} // namespace WWWTypes

/// What the store offers. Times are the server's.
namespace Store {

struct PremiumReward {
    ePresentType m_ContentType = ePresentType::None;
    int m_ContentID = 0;
    int m_ContentAmount = 0;
    StoreDefine::eGrantType m_GrantType{};
};

/// A pass: it grants gems every day while it runs.
struct PremiumData {
    /// Whether the player has bought it, even if it has run out since.
    bool IsAvailable() const { return m_ExpirationDate.has_value(); }
    /// Whether it may be bought now.
    bool IsReleased() const;

    int m_ID = 0;
    std::string m_Name;
    std::string m_BgName;
    std::string m_BannerName;
    std::string m_HelpBannerName;
    /// The days that it runs.
    int m_ExpiredDay = 0;
    int m_DailyGem = 0;
    int m_ProductGem = 0;
    int m_ProductLimitedGem = 0;
    std::vector<PremiumReward> m_RewardItem;
    std::optional<DateTime> m_ExpirationDate;
    /// From when it may be renewed: `m_OverlapDay` days before its last.
    std::optional<DateTime> m_ReloadDate;
    int m_OverlapDay = 0;
    StoreDefine::eRegularPassType m_PassType{};
    StoreDefine::eRemindType m_RemindType{};
    std::string m_Summary;
    std::string m_Notice;
};

struct StoreReward {
    ePresentType m_ContentType = ePresentType::None;
    int m_ContentID = 0;
    int m_ContentAmount = 0;
    std::optional<DateTime> m_ExpiredAt;
};

/// The bonus items of a gem pack.
struct PackageData {
    std::vector<StoreReward> m_StoreRewards;
};

/// What direct sales and exchanges share: a stock that may be renewed.
struct StockedOffer {
    bool IsNew() const { return m_BadgeType > StoreDefine::eBadgeType::None; }
    void ClientRestock();

    int64_t m_ID = 0;
    StoreDefine::eRestockType m_RestockType{};
    /// Negative for no limit.
    int m_StockMax = 0;
    std::string m_DetailText;
    StoreDefine::eBadgeType m_BadgeType{};
    std::optional<DateTime> m_RestockAt;
};

/// A package for money.
struct DirectSale : StockedOffer {
    StoreReward m_Reward;
};

/// A package for paid gems.
struct Exchange : StockedOffer {
    void ClientRestock();

    std::optional<DateTime> m_StartAt;
    std::optional<DateTime> m_EndAt;
    int m_uiPriority = 0;
    StoreReward m_Src;
    StoreReward m_Dest;
    std::string m_Description;
    int m_BuyCount = 0;
};

/// One offer. Its type tells which of the four attachments it has; plain gems have none.
struct Product {
    bool IsLimitedSale() const { return m_DispStartAt && m_DispEndAt; }
    /// Its direct sale or its exchange, if it has either.
    Ref<StockedOffer> Stock() const;
    /// -1 for no limit.
    int GetRemainCount() const;
    /// Shows an offer whose restock time has passed as restocked, before the server is asked again. True if it did.
    bool ClientRestock();
    /// Whether the sale ends before the restock after `restockAt`.
    static bool IsExpiredNextRestockAt(StoreDefine::eRestockType restockType, DateTime restockAt, DateTime dispEndAt);

    /// The server's id; -1 for an exchange.
    int m_ID = -1;
    /// The id in the device's store.
    std::string m_ProductID;
    bool m_IsNew = false;
    StoreDefine::eProductType m_ProductType{};
    std::string m_Name;
    std::string m_Desc;
    int64_t m_Price = 0;
    std::optional<DateTime> m_DispStartAt;
    std::optional<DateTime> m_DispEndAt;
    Ref<PremiumData> m_Premium;
    Ref<PackageData> m_Package;
    Ref<DirectSale> m_DirectSale;
    Ref<Exchange> m_Exchange;
    int64_t m_UnlimitedGem = 0;
    int64_t m_LimitedGem = 0;
    /// Of purchases; negative for none.
    int m_Limit = 0;
    int m_PurchaseCount = 0;
    int m_LinkID = -1;
    int m_uiPriority = 0;
    StoreDefine::eUIType m_uiType{};
    /// Which look its list cell has.
    int m_TemplateIndex = 0;
};

struct PurchaseLog {
    std::string m_Name;
    int64_t m_Price = 0;
    DateTime m_Date;
    std::optional<DateTime> m_ExpirationAt;
};

Product wwwConvert(const WWWTypes::StoreProduct& src);
Product wwwConvert(const WWWTypes::ExchangeShop& src);
PurchaseLog wwwConvert(const WWWTypes::PlayerPurchase& src);

} // namespace Store
