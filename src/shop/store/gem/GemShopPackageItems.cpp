/*
 * Builds the entries and fills the cells of packages sold for money or for gems. An entry's
 * constructor works out the period and restock texts, the sold-out state and the icon, and
 * ApplyData later copies them into the widgets. Both kinds of cell run the shared ApplyData first
 * and then write their own price. An exchange entry also records whether the player can pay, which
 * decides the cell's colours and its button.
 */
#include "shop/store/gem/GemShopPackageItems.h"

#include "data/player/UserDataManager.h"
#include "platform/ui/Text.h"
#include "shop/ShopUtility.h"
#include "shop/store/gem/GemShopCommon.h"
#include "shop/store/gem/GemShopTexts.h"
#include "shop/tables/PackageItemListDB.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/tint/ColorGroup.h"
#include "ui/widgets/icons/VariableIconWithFrame.h"

using GemShopTexts::Common;
using enum eText_CommonDB;

FIELDS(GemShopPackageItem, m_Price, m_IconCloner, m_ProductName, m_DetailText, m_SalesPeriod, m_HelpButton,
       m_LimitedRibbon, m_RestockTypeLabel, m_StockCount, m_SoldOutObject, m_RestockRemainObject, m_RestockRemainText);
FIELDS(GemShopDirectSaleItem);
FIELDS(GemShopExchangeItem, m_ColorGroups);

namespace {

constexpr Color UNAFFORDABLE{0.5f, 0.5f, 0.5f, 1};

// For an exchange the package is what the player receives, not what is paid. A product without an
// exchange must have a direct sale.
const PackageItemListDB_Param& PackageOf(const Store::Product& product) {
    const Store::StoreReward& goods = product.m_Exchange ? product.m_Exchange->m_Dest : product.m_DirectSale->m_Reward;
    return PackageItemListDB_Ext::GetParam(DatabaseManager::Current().GetPackageItemListDB(), goods.m_ContentID);
}

std::string TimeUntil(DateTime time) {
    // Measured against the server's clock, not the device's.
    return GemShopTexts::DaysOrHours(time - GameSystem::Inst()->ServerTime());
}

std::string PeriodOf(const Store::Product& product) {
    // Past this test both display dates are dereferenced, so a limited sale must have a start and
    // an end.
    if (!product.IsLimitedSale()) {
        return Common(GemShopDirectNoExpire);
    }
    return Common(GemShopDirectExpiredRangeFormat, GemShopTexts::Date(*product.m_DispStartAt),
                  GemShopTexts::Date(*product.m_DispEndAt),
                  Common(GemShopDirectExpiredAt, TimeUntil(*product.m_DispEndAt)));
}

/// A limited sale that ends before its next restock does not promise one.
bool ShowsRestockLabel(const Store::Product& product) {
    const Ref<Store::StockedOffer> stock = product.Stock();
    // Without restocking, the label appears only for a finite stock: with 3 left it shows, with
    // -1, which stands for unlimited, it does not.
    if (stock->m_RestockType == StoreDefine::eRestockType::None) {
        return product.GetRemainCount() != -1;
    }
    return !product.IsLimitedSale() || stock->m_RestockAt;
}

} // namespace

// Sold out means a remaining count of exactly 0, so an unlimited product with -1 stays on sale.
GemShopPackageItemData::GemShopPackageItemData(const Ref<Store::Product>& product, Callback<int> onClick,
                                               Handle<GemShopCommon> gemShopCommon)
    : GemShopItemData(product, std::move(onClick), std::move(gemShopCommon)), m_PeriodText(PeriodOf(*product)),
      m_SoldOut(product->GetRemainCount() == 0), m_ProductName(product->m_Name), m_ProductDesc(product->m_Desc) {
    // In other cases the text stays empty, which is how ApplyStock knows to hide the restock
    // object.
    if (const auto restockAt = product->Stock()->m_RestockAt; m_SoldOut && restockAt) {
        m_RestockRemainText = TimeUntil(*restockAt);
    }
    ShopUtility::PackageToVariableIconParam(PackageOf(*product), m_PresentType, m_PresentID);
}

// The base gets an empty purchase callback because this class overrides the click and calls its
// own callback with the product. Whether the player can pay is fixed here, so a changed gem
// balance shows only in a newly made entry.
GemShopExchangeItemData::GemShopExchangeItemData(const Ref<Store::Product>& product,
                                                 Callback<const Ref<Store::Product>&> onClick,
                                                 Handle<GemShopCommon> gemShopCommon)
    : GemShopPackageItemData(product, {}, std::move(gemShopCommon)),
      m_Available(
          !UserDataManager::Current().GetUserData()->IsShortOfUnlimitedGem(product->m_Exchange->m_Src.m_ContentAmount)),
      m_OnClickExchange(std::move(onClick)) {
    // Replaces the product's own name and description, which the base constructor has just stored,
    // with those of the package table.
    m_ProductName = PackageOf(*product).name;
    m_ProductDesc = PackageOf(*product).detail;
}

void GemShopPackageItem::ApplyData() {
    const auto entry = m_Data.As<GemShopPackageItemData>();
    const Store::Product& product = *entry->m_Product;
    m_IconCloner->GetInst<VariableIconWithFrame>()->ApplyPresent(entry->m_PresentType, entry->m_PresentID);
    m_ProductName->SetServedText(entry->m_ProductName);
    m_DetailText->SetServedText(entry->m_ProductDesc);
    m_SalesPeriod->SetText(entry->m_PeriodText);
    m_HelpButton->SetActive(!product.Stock()->m_DetailText.empty());
    // The ribbon depends on the end date alone, whereas the period text asks IsLimitedSale.
    m_LimitedRibbon->SetActive(product.m_DispEndAt.has_value());
    ApplyStock(*entry);
}

void GemShopPackageItem::ApplyStock(const GemShopPackageItemData& entry) {
    const Store::Product& product = *entry.m_Product;
    // At most one label is on, the one whose position equals the restock type: for type 1 that is
    // label 1. The others are switched off explicitly because the cell may have shown another
    // product before.
    for (int type = 0; type < Count(m_RestockTypeLabel); ++type) {
        m_RestockTypeLabel[type]->SetActive(type == ToInt(product.Stock()->m_RestockType) &&
                                            ShowsRestockLabel(product));
    }
    // Read from the product on each call, while the sold-out state comes from the entry. A change
    // in stock therefore needs a new entry for the two to agree.
    const int left = product.GetRemainCount();
    m_StockCount->SetText(left == -1 ? Common(GemShopDirectStockUnlimited)
                                     : Common(GemShopDirectStockCount, UIUtility::ItemHaveNumToString(left)));
    m_SoldOutObject->SetActive(entry.m_SoldOut);
    m_RestockRemainObject->SetActive(!entry.m_RestockRemainText.empty());
    m_RestockRemainText->SetText(entry.m_RestockRemainText);
}

void GemShopDirectSaleItem::ApplyData() {
    GemShopPackageItem::ApplyData();
    m_Price->SetText(GemShopTexts::Price(m_Data.As<GemShopItemData>()->m_Product->m_Price));
}

void GemShopExchangeItem::ApplyData() {
    GemShopPackageItem::ApplyData();
    const auto entry = m_Data.As<GemShopExchangeItemData>();
    // Sold out takes precedence: such a cell keeps its plain price and colours even if the player
    // could not pay.
    const bool isShort = !entry->m_Available && !entry->m_SoldOut;
    const std::string price = UIUtility::GemValueToString(entry->m_Product->m_Exchange->m_Src.m_ContentAmount);
    m_Price->SetText(isShort ? UIUtility::GetNotEnoughString(price) : price);
    m_Button->SetInteractable(!isShort);
    for (const Handle<ColorGroup>& group : m_ColorGroups) {
        // Reverting matters as much as greying, since the cell may still be grey from the product
        // it showed before.
        isShort ? group->ChangeColor(UNAFFORDABLE, ColorGroup::eColorBlendMode::Mul, 1) : group->RevertColor();
    }
}
