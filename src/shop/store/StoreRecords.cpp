/*
 * Turns the server's store messages into the client's Product and PurchaseLog records, then
 * answers questions from those records: whether a pass may be bought, how many purchases remain,
 * whether a stock has come back. For a store product, wwwConvert copies the plain fields and
 * Attach then settles its type and attachment; an exchange gets a Product built around it. Later,
 * Product::ClientRestock changes the counts and the shared StockedOffer in place, judged by the
 * server's clock.
 */
#include "shop/store/StoreRecords.h"

#include "net/wire/Store.h"
#include "system/GameSystem.h"

using StoreDefine::eBadgeType;
using StoreDefine::eGrantType;
using StoreDefine::eProductType;
using StoreDefine::eRestockType;

namespace Store {

namespace {

constexpr int REGULAR_PASS_TAB = 2;

/// The server sends the number of the bit.
eBadgeType ToBadge(int bit) {
    // The mask keeps the shift within 32 bits: bit 0 gives 1, bit 3 gives 8, and 32 wraps round to
    // 1 again.
    return static_cast<eBadgeType>(1u << (bit & 31));
}

// Takes the amount of the first reward that matches both type and grant; further matches are not
// added up.
int FirstAmount(const std::vector<PremiumReward>& rewards, ePresentType type, eGrantType grant) {
    return FindFirst(
               rewards,
               [&](const PremiumReward& reward) { return reward.m_ContentType == type && reward.m_GrantType == grant; })
        .m_ContentAmount;
}

Ref<PremiumData> ToPass(const WWWTypes::Premium& src, int passType) {
    const auto pass = MakeRef<PremiumData>();
    pass->m_ID = src.id;
    pass->m_Name = src.name;
    pass->m_BgName = src.bgName;
    pass->m_BannerName = src.bannerName;
    pass->m_HelpBannerName = src.helpBannerName;
    pass->m_ExpiredDay = src.expiredDay;
    pass->m_ExpirationDate = src.expiredAt;
    pass->m_OverlapDay = src.extendDay;
    // The wire counts pass types from 1 and the enum from 0, so 1 on the wire becomes 0 here.
    pass->m_PassType = static_cast<StoreDefine::eRegularPassType>(passType - 1);
    pass->m_RemindType = static_cast<StoreDefine::eRemindType>(src.remindType);
    pass->m_Summary = src.summary;
    pass->m_Notice = src.notice;
    // A pass that expires on the 30th with 3 days of overlap may be renewed from the 27th. With no
    // expiry or no overlap the reload date stays empty, and IsReleased goes by the expiry alone.
    if (src.expiredAt && src.extendDay > 0) {
        pass->m_ReloadDate = src.expiredAt->Date().AddDays(-src.extendDay);
    }
    for (const auto& reward : WWWTypes::Present(src.rewards)) {
        pass->m_RewardItem.push_back({static_cast<ePresentType>(reward->contentType), reward->itemId,
                                      reward->itemAmount, static_cast<eGrantType>(reward->grantType)});
    }
    // These search m_RewardItem, so they must follow the loop that fills it. Limited gems are
    // looked up twice, since the grant type separates those given on purchase from the recurring
    // ones.
    pass->m_ProductGem = FirstAmount(pass->m_RewardItem, ePresentType::UnlimitedGem, eGrantType::OnPurchase);
    pass->m_ProductLimitedGem = FirstAmount(pass->m_RewardItem, ePresentType::LimitedGem, eGrantType::OnPurchase);
    pass->m_DailyGem = FirstAmount(pass->m_RewardItem, ePresentType::LimitedGem, eGrantType::OnEvery);
    return pass;
}

// Fills the StockedOffer part that DirectSale and Exchange share. It is a template because the two
// wire messages are separate types that use the same field names.
template <class Offer, class Wire>
Ref<Offer> ToStockedOffer(const Wire& src) {
    const auto offer = MakeRef<Offer>();
    offer->m_ID = src.id;
    offer->m_RestockType = static_cast<eRestockType>(src.restockType);
    offer->m_StockMax = src.stock;
    offer->m_DetailText = src.detailText;
    offer->m_BadgeType = ToBadge(src.badgeType);
    offer->m_RestockAt = src.restockAt;
    return offer;
}

StoreReward ToReward(int type, int id, int amount) {
    return {static_cast<ePresentType>(type), id, amount, std::nullopt};
}

/// Of several attachments, the first here counts.
void Attach(const WWWTypes::StoreProduct& src, Product& dest) {
    // An empty bonus list falls through to the pass and then to the direct sale. A product with
    // both bonuses and a pass becomes a gem pack, and its m_Premium stays null.
    if (const auto bonuses = WWWTypes::Present(src.storeBonuses); !bonuses.empty()) {
        dest.m_ProductType = eProductType::GemPack;
        dest.m_Package = MakeRef<PackageData>();
        for (const auto& bonus : bonuses) {
            dest.m_Package->m_StoreRewards.push_back(
                {ePresentType::Item, bonus->contentId, bonus->contentAmount, bonus->expireAt});
        }
    } else if (src.premium) {
        dest.m_Premium = ToPass(*src.premium, src.passType);
        dest.m_Name = src.premium->name;
        // With a pass id of -1 the product still gets m_Premium and the pass's name, but keeps its
        // default type. Code that needs to know whether there is a pass should not infer it from
        // the type alone.
        if (src.premium->id != -1) {
            dest.m_ProductType = src.tabId == REGULAR_PASS_TAB ? eProductType::Passport : eProductType::Premium;
        }
    } else if (const auto& sale = src.directSale) {
        dest.m_ProductType = eProductType::DirectSale;
        dest.m_DirectSale = ToStockedOffer<DirectSale>(*sale);
        dest.m_DirectSale->m_Reward = ToReward(sale->rewardType, sale->rewardId, sale->rewardAmount);
    }
}

} // namespace

// True for a pass never bought, one that has run out, or one inside its renewal window. With
// expiry on the 30th and reload on the 27th, the 20th gives false and the 28th true.
bool PremiumData::IsReleased() const {
    const DateTime now = GameSystem::Inst()->ServerTime();
    return !m_ExpirationDate || now > *m_ExpirationDate || (m_ReloadDate && now > *m_ReloadDate);
}

void StockedOffer::ClientRestock() {
    if (!HasBadge(m_BadgeType, eBadgeType::New)) {
        m_BadgeType = eBadgeType::Update;
    }
}

// This hides the base method rather than overriding it, as neither is virtual. A call through
// Ref<StockedOffer> would renew the badge but leave m_BuyCount as it was.
void Exchange::ClientRestock() {
    m_BuyCount = 0;
    StockedOffer::ClientRestock();
}

Ref<StockedOffer> Product::Stock() const {
    return m_DirectSale ? Ref<StockedOffer>(m_DirectSale) : Ref<StockedOffer>(m_Exchange);
}

// The stock of a sale or exchange takes the place of m_Limit. A limit of 5 with 2 purchases leaves
// 3, with 7 purchases it leaves 0 rather than -2, which a caller could take for no limit.
int Product::GetRemainCount() const {
    const int stock = Stock() ? Stock()->m_StockMax : m_Limit;
    return stock < 0 ? -1 : std::max(0, stock - m_PurchaseCount);
}

bool Product::ClientRestock() {
    const Ref<StockedOffer> stock = Stock();
    if (!stock || !stock->m_RestockAt || *stock->m_RestockAt > GameSystem::Inst()->ServerTime()) {
        return false;
    }
    m_PurchaseCount = 0;
    // Called through the concrete types so that an exchange also resets its own count. Stock() was
    // not null, so without a direct sale there must be an exchange.
    m_DirectSale ? m_DirectSale->ClientRestock() : m_Exchange->ClientRestock();
    // When the sale ends before another restock, the time is cleared and later calls return false.
    // IsLimitedSale must be tested first, because it guarantees that m_DispEndAt holds a value.
    if (IsLimitedSale() && IsExpiredNextRestockAt(stock->m_RestockType, *stock->m_RestockAt, *m_DispEndAt)) {
        stock->m_RestockAt.reset();
    }
    return true;
}

// For a weekly restock on the 10th, a sale that ends on the 16th has no further one, while an end
// at the very moment of the restock on the 17th still counts as reaching it. Other types have no
// period to add and give false.
bool Product::IsExpiredNextRestockAt(eRestockType restockType, DateTime restockAt, DateTime dispEndAt) {
    switch (restockType) {
    case eRestockType::Day: return dispEndAt < restockAt.AddDays(1);
    case eRestockType::Week: return dispEndAt < restockAt.AddDays(7);
    case eRestockType::Month: return dispEndAt < restockAt.AddMonths(1);
    default: return false;
    }
}

Product wwwConvert(const WWWTypes::StoreProduct& src) {
    Product product;
    product.m_ID = src.id;
    product.m_ProductID = src.sku;
    product.m_IsNew = src.isNew && !src.alreadyShown;
    product.m_Name = src.name;
    product.m_Desc = src.description;
    product.m_Price = src.price;
    product.m_DispStartAt = src.dispStartAt;
    product.m_DispEndAt = src.dispEndAt;
    product.m_UnlimitedGem = src.amount1;
    product.m_LimitedGem = src.amount2;
    product.m_Limit = src.limitNum;
    product.m_PurchaseCount = src.purchaseCount;
    product.m_LinkID = src.linkId;
    product.m_uiPriority = src.uiPriority;
    product.m_uiType = static_cast<StoreDefine::eUIType>(src.uiType);
    product.m_TemplateIndex = src.prefabType;
    // Must come after the plain fields, because a pass replaces the m_Name set above.
    Attach(src, product);
    return product;
}

Product wwwConvert(const WWWTypes::ExchangeShop& src) {
    const auto exchange = ToStockedOffer<Exchange>(src);
    exchange->m_StartAt = src.startAt;
    exchange->m_EndAt = src.endAt;
    exchange->m_uiPriority = src.uiPriority;
    exchange->m_Src = ToReward(src.srcType, src.srcId, src.srcAmount);
    exchange->m_Dest = ToReward(src.rewardType, src.rewardId, src.rewardAmount);
    exchange->m_Description = src.description;
    exchange->m_BuyCount = src.buyCount;

    Product product;
    product.m_ProductType = eProductType::Exchange;
    product.m_Exchange = exchange;
    product.m_DispStartAt = src.startAt;
    product.m_DispEndAt = src.endAt;
    product.m_Limit = src.stock;
    // The count is held here and in m_BuyCount; GetRemainCount reads this one, and ClientRestock
    // sets both to zero.
    product.m_PurchaseCount = src.buyCount;
    product.m_uiPriority = src.uiPriority;
    return product;
}

PurchaseLog wwwConvert(const WWWTypes::PlayerPurchase& src) {
    return {src.name, src.price, src.purchasedAt, src.expiredAt};
}

} // namespace Store
