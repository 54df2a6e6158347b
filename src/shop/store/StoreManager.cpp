/*
 * Keeps the catalogue in two lists, m_Products and m_ExchangeProducts, and answers what is on
 * offer. A refresh converts the server's records into new Product objects and sorts them; the
 * order then stays until the next refresh. GetProducts filters both lists through IsValid at each
 * call, so an offer whose time runs out disappears without a refresh, and the queries for badges
 * and new products build on it. The lookups by id read the unfiltered lists instead.
 */
#include "shop/store/StoreManager.h"

#include "data/master/DatabaseManager.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "data/player/UserDataManager.h"
#include "net/wire/Store.h"
#include "system/GameSystem.h"

using StoreDefine::eBadgeType;
using StoreDefine::eProductType;

namespace {

// Serves the sort order only; whether a product is shown is up to IsValid. A regular pass counts
// once it is released, an event's pass until the player holds it. Without a pass, having no stock
// or any remaining count but 0 is enough.
bool IsPurchasable(const Store::Product& product) {
    if (!product.m_Premium) {
        return !product.Stock() || product.GetRemainCount() != 0;
    }
    switch (product.m_ProductType) {
    case eProductType::Passport: return product.m_Premium->IsReleased();
    case eProductType::Premium: return !product.m_Premium->IsAvailable();
    default: return true;
    }
}

} // namespace

std::vector<std::string>
StoreManager::RefreshProductList(const WWWTypes::Records<WWWTypes::StoreProduct>& storeProducts) {
    std::vector<std::string> productIDs;
    // The old objects leave the list here, so a Ref taken before the refresh goes on showing the
    // old values.
    m_Products.clear();
    for (const auto& product : WWWTypes::Present(storeProducts)) {
        m_Products.push_back(MakeRef<Product>(Store::wwwConvert(*product)));
        productIDs.push_back(product->sku);
    }
    SortProduct(m_Products);
    SetupTemplateIndex(m_Products);
    return productIDs;
}

void StoreManager::RefreshProductListExchange(const WWWTypes::Records<WWWTypes::ExchangeShop>& exchangeShops) {
    m_ExchangeProducts.clear();
    for (const auto& exchange : WWWTypes::Present(exchangeShops)) {
        m_ExchangeProducts.push_back(MakeRef<Product>(Store::wwwConvert(*exchange)));
    }
    SortProduct(m_ExchangeProducts);
}

StoreManager::Products StoreManager::GetProducts(eProductType productType) const {
    Products offered;
    for (const Products* list : {&m_Products, &m_ExchangeProducts}) {
        std::ranges::copy_if(*list, std::back_inserter(offered), [&](const Ref<Product>& product) {
            return (productType == eProductType::All || product->m_ProductType == productType) && IsValid(*product);
        });
    }
    return offered;
}

bool StoreManager::IsValid(const Product& product) {
    const GameSystem& game = *GameSystem::Inst();
    const eProductType type = product.m_ProductType;
    // A pass that the player holds stays in view, and a regular one can always be renewed.
    if (const auto& pass = product.m_Premium; pass && pass->IsAvailable()) {
        if (game.ServerTime() <= *pass->m_ExpirationDate || type == eProductType::Passport) {
            return true;
        }
    }
    // With an m_Limit of 3, the third purchase takes gems out of view. A limit of 0 passes this
    // check and is turned down by the last return, unless the product is a limited sale.
    if ((type == eProductType::Gem || type == eProductType::GemPack) && product.m_Limit >= 1 &&
        product.m_PurchaseCount >= product.m_Limit) {
        return false;
    }
    // Only a stock that never refills hides its product at 0. One that restocks by day, week or
    // month passes on to the last check.
    if (const auto stock = product.Stock();
        stock && product.GetRemainCount() == 0 && stock->m_RestockType == StoreDefine::eRestockType::None) {
        return false;
    }
    return product.IsLimitedSale() ? game.IsInRangeServerTime(*product.m_DispStartAt, *product.m_DispEndAt)
                                   : product.m_Limit != 0;
}

bool StoreManager::ExistNewProduct(eProductType productType) const {
    return std::ranges::any_of(GetProducts(productType), [](const auto& product) { return product->m_IsNew; });
}

eBadgeType StoreManager::GetBadgeType(eProductType productType) const {
    // None is 1, not 0, so its bit is in every result: one new product gives 1 | 2 = 3. Test the
    // result with HasBadge rather than by equality.
    eBadgeType badges = eBadgeType::None;
    for (const Ref<Product>& product : GetProducts(productType)) {
        if (const auto stock = product->Stock()) {
            badges = badges | stock->m_BadgeType;
        } else if (product->m_IsNew) {
            badges = badges | eBadgeType::New;
        }
    }
    return badges;
}

void StoreManager::UpdateIsNewAny() {
    m_IsNewAny =
        std::ranges::any_of(GetProducts(), [](const auto& product) { return product->m_IsNew && !product->Stock(); });
}

Ref<Store::Product> StoreManager::GetProduct(int id) const {
    return FindFirst(m_Products, [&](const auto& product) { return product->m_ID == id; });
}

Ref<Store::Product> StoreManager::GetPremium(int premiumId) const {
    return FindFirst(m_Products,
                     [&](const auto& product) { return product->m_Premium && product->m_Premium->m_ID == premiumId; });
}

Ref<Store::Product> StoreManager::GetExchange(int64_t exchangeShopId) const {
    return FindFirst(m_ExchangeProducts,
                     [&](const auto& product) { return product->m_Exchange->m_ID == exchangeShopId; });
}

void StoreManager::SetupTemplateIndex(const Products& productList) {
    // Starting from 0, looks of 2, 5 and 3 give 5, and a type without products gives 0. The type
    // of each product must have a slot, so All (-1) may not occur here.
    m_TemplateIndex.fill(0);
    for (const Ref<Product>& product : productList) {
        int& index = m_TemplateIndex[ToInt(product->m_ProductType)];
        index = std::max(index, product->m_TemplateIndex);
    }
}

int StoreManager::GetTemplateIndex(eProductType productType) const {
    return HasIndex(m_TemplateIndex, productType) ? m_TemplateIndex[ToInt(productType)] : 0;
}

int StoreManager::CompareSortProduct(const Product& a, const Product& b) {
    // The lower m_uiPriority comes first: 1 against 2 gives 0 - 1 = -1. Comparing the values
    // instead of subtracting them cannot overflow.
    return (a.m_uiPriority > b.m_uiPriority) - (a.m_uiPriority < b.m_uiPriority);
}

int StoreManager::CompareSortProductLimit(const Product& a, const Product& b) {
    // If only a is purchasable this is 0 - 1 = -1, and a comes first whatever the priorities are.
    const int byStock = IsPurchasable(b) - IsPurchasable(a);
    return byStock != 0 ? byStock : CompareSortProduct(a, b);
}

void StoreManager::SortProduct(Products& list) {
    // Stable, so products that tie on both counts keep the order of the server.
    std::ranges::stable_sort(list, [](const auto& a, const auto& b) { return CompareSortProductLimit(*a, *b) < 0; });
}

int StoreManager::GetMonthlyPurchaseAmount() const {
    const auto cap = [](eVelkaDefineDB id) {
        return TruncToInt(VelkaDefineDB_Ext::GetValue(DatabaseManager::Current().GetVelkaDefineDB(), id));
    };
    switch (UserDataManager::Current().GetUserData()->Age()) {
    case eAgeType::Age15: return cap(eVelkaDefineDB::MonthlyPurchaseAmount_Under15);
    case eAgeType::Age16_19: return cap(eVelkaDefineDB::MonthlyPurchaseAmount_From16To19);
    // An age that is not known yet also ends up here and gives no cap; IsNeedCheckAge tells that
    // case apart.
    default: return -1;
    }
}

bool StoreManager::IsNeedCheckAge() const {
    return UserDataManager::Current().GetUserData()->Age() == eAgeType::None;
}
