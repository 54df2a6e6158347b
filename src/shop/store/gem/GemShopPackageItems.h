#pragma once

// The GemShopPackageItems family: GemShopPackageItem, GemShopDirectSaleItem and GemShopExchangeItem.

#include "shop/store/gem/GemShopItem.h"

class ColorGroup;
class TemplateCloner;
class Text;

/// A package on sale for money.
class GemShopPackageItemData : public GemShopItemData {
public:
    GemShopPackageItemData(const Ref<Store::Product>& product, Callback<int> onClick,
                           Handle<GemShopCommon> gemShopCommon);

    std::string m_PeriodText;
    /// Empty unless it is sold out and will be restocked.
    std::string m_RestockRemainText;
    bool m_SoldOut;
    /// What its icon shows.
    ePresentType m_PresentType{};
    int m_PresentID = 0;
    std::string m_ProductName;
    std::string m_ProductDesc;
};

/// A package on sale for paid gems.
class GemShopExchangeItemData : public GemShopPackageItemData {
public:
    GemShopExchangeItemData(const Ref<Store::Product>& product, Callback<const Ref<Store::Product>&> onClick,
                            Handle<GemShopCommon> gemShopCommon);
    void OnClickItemCallBack() override { m_OnClickExchange(m_Product); }

    /// The player can pay for one.
    bool m_Available;

private:
    Callback<const Ref<Store::Product>&> m_OnClickExchange;
};

/// What the cells of both kinds show: all but the price.
class GemShopPackageItem : public GemShopItem {
    COMPONENT(GemShopPackageItem, GemShopItem);

public:
    void ApplyData() override;

protected:
    Handle<Text> m_Price;

private:
    void ApplyStock(const GemShopPackageItemData& entry);

    Handle<TemplateCloner> m_IconCloner;
    Handle<Text> m_ProductName;
    Handle<Text> m_DetailText;
    Handle<Text> m_SalesPeriod;
    Handle<Node> m_HelpButton;
    Handle<Node> m_LimitedRibbon;
    /// By restock type.
    std::vector<Handle<Node>> m_RestockTypeLabel;
    Handle<Text> m_StockCount;
    Handle<Node> m_SoldOutObject;
    Handle<Node> m_RestockRemainObject;
    Handle<Text> m_RestockRemainText;
};

class GemShopDirectSaleItem : public GemShopPackageItem {
    COMPONENT(GemShopDirectSaleItem, GemShopPackageItem);

public:
    using GemShopDirectSaleItemData = GemShopPackageItemData;

    void ApplyData() override;
};

class GemShopExchangeItem : public GemShopPackageItem {
    COMPONENT(GemShopExchangeItem, GemShopPackageItem);

public:
    void ApplyData() override;

private:
    /// Greyed while the player cannot pay.
    std::vector<Handle<ColorGroup>> m_ColorGroups;
};
