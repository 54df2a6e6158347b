/*
 * Holds the data of the two shops, the gem store and the exchange shop, and of what the player has
 * bought. StoreProduct is the hub of the gem store: it refers to a pass and a direct sale and owns
 * a list of bonuses. ExchangeShop stands alone and states its price and its goods itself. Dates
 * that may be missing are optional, so code has to test them before reading them.
 */
#pragma once

#include "net/wire/Array.h"

namespace WWWTypes {

// One reward of a pass, used both by Premium and by RegularPremium.
struct PremiumReward {
    RECORD(PremiumReward);
    int itemId = 0;
    int itemAmount = 0;
    int premiumId = 0;
    int grantType = 0;
    int contentType = 0;
};

/// A pass that grants rewards for a number of days.
struct Premium {
    RECORD(Premium);
    int id = 0;
    std::string name;
    int expiredDay = 0;
    Records<PremiumReward> rewards;
    std::string bgName;
    std::string bannerName;
    std::string helpBannerName;
    std::string summary;
    std::string notice;
    // Has no value when the pass comes without an expiry time, which is a different thing from
    // expiredDay, a plain number.
    std::optional<DateTime> expiredAt;
    int extendDay = 0;
    int remindType = 0;
};

// An extra that comes with a store product; a product can list several.
struct StoreBonus {
    RECORD(StoreBonus);
    int contentId = 0;
    int contentAmount = 0;
    std::optional<DateTime> expireAt;
};

// Goods sold through a product directly, with their stock and restocking.
struct DirectSale {
    RECORD(DirectSale);
    int64_t id = 0;
    int restockType = 0;
    int stock = 0;
    int rewardType = 0;
    int rewardId = 0;
    int rewardAmount = 0;
    std::string detailText;
    int badgeType = 0;
    std::optional<DateTime> restockAt;
};

/// A product of the gem store.
struct StoreProduct {
    RECORD(StoreProduct);
    int id = 0;
    int platform = 0;
    int env = 0;
    std::string sku;
    int amount1 = 0;
    int amount2 = 0;
    bool isNew = false;
    bool alreadyShown = false;
    std::optional<DateTime> dispStartAt;
    std::optional<DateTime> dispEndAt;
    int64_t price = 0;
    int limitNum = 0;
    int linkId = 0;
    int uiPriority = 0;
    int uiType = 0;
    std::string name;
    std::string description;
    Ref<Premium> premium;
    Records<StoreBonus> storeBonuses;
    int purchaseCount = 0;
    // Kept beside the premium record, so the id can be read without going through the Ref.
    int premiumId = 0;
    int tabId = 0;
    int prefabType = 0;
    int passType = 0;
    Ref<DirectSale> directSale;
};

// A pass cut down to its id, name and rewards, without the texts, images and dates of Premium.
struct RegularPremium {
    RECORD(RegularPremium);
    int premiumId = 0;
    std::string premiumName;
    Records<PremiumReward> premiumRewards;
};

/// A product that the player has now seen.
struct ShownProduct {
    RECORD(ShownProduct);
    int id = 0;
    int premiumId = 0;
};

// A purchase made by the player. The name and price are kept in the record itself, so it can be
// read without the StoreProduct.
struct PlayerPurchase {
    RECORD(PlayerPurchase);
    int64_t id = 0;
    int platform = 0;
    std::string receiptNo;
    std::string sku;
    int64_t price = 0;
    std::string name;
    int state = 0;
    DateTime purchasedAt;
    int premiumId = 0;
    std::optional<DateTime> expiredAt;
};

/// An offer of the exchange shop.
struct ExchangeShop {
    RECORD(ExchangeShop);
    int64_t id = 0;
    std::optional<DateTime> startAt;
    std::optional<DateTime> endAt;
    int restockType = 0;
    int stock = 0;
    int uiPriority = 0;
    // The price is the src type, id and amount; what is given for it is the reward type, id and
    // amount.
    int srcType = 0;
    int srcId = 0;
    int srcAmount = 0;
    int rewardType = 0;
    int rewardId = 0;
    int rewardAmount = 0;
    std::string description;
    std::string detailText;
    int buyCount = 0;
    int badgeType = 0;
    std::optional<DateTime> restockAt;
};

} // namespace WWWTypes
