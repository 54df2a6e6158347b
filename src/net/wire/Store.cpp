/*
 * Names the members of the pass, product, purchase and exchange shop records, in the order in
 * which the header declares them. The lists are written by hand and have to follow a change to the
 * structs.
 */
#include "net/wire/Store.h"

namespace WWWTypes {

FIELDS(PremiumReward, itemId, itemAmount, premiumId, grantType, contentType);
FIELDS(Premium, id, name, expiredDay, rewards, bgName, bannerName, helpBannerName, summary, notice, expiredAt,
       extendDay, remindType);
FIELDS(StoreBonus, contentId, contentAmount, expireAt);
FIELDS(DirectSale, id, restockType, stock, rewardType, rewardId, rewardAmount, detailText, badgeType, restockAt);
// The members premium, storeBonuses and directSale are named here as wholes; what is inside them
// is named in the lists above.
FIELDS(StoreProduct, id, platform, env, sku, amount1, amount2, isNew, alreadyShown, dispStartAt, dispEndAt, price,
       limitNum, linkId, uiPriority, uiType, name, description, premium, storeBonuses, purchaseCount, premiumId, tabId,
       prefabType, passType, directSale);
FIELDS(RegularPremium, premiumId, premiumName, premiumRewards);
FIELDS(ShownProduct, id, premiumId);
FIELDS(PlayerPurchase, id, platform, receiptNo, sku, price, name, state, purchasedAt, premiumId, expiredAt);
FIELDS(ExchangeShop, id, startAt, endAt, restockType, stock, uiPriority, srcType, srcId, srcAmount, rewardType,
       rewardId, rewardAmount, description, detailText, buyCount, badgeType, restockAt);

} // namespace WWWTypes
