#pragma once

#include "shop/store/StoreRecords.h"
#include "ui/widgets/list/ScrollItemIcon.h"

class GemShopCommon;

/// A product in a list. What depends on the clock is worked out once, when the entry is made.
class GemShopItemData : public ScrollItemData {
public:
    GemShopItemData(Ref<Store::Product> product, Callback<int> onClick, Handle<GemShopCommon> gemShopCommon)
        : m_Product(std::move(product)), OnClickCallBack(std::move(onClick)),
          m_GemShopCommon(std::move(gemShopCommon)) {}

    void OnClickItemCallBack() override { OnClickCallBack(m_Product->m_ID); }
    const Handle<GemShopCommon>& GetGemShopCommon() const { return m_GemShopCommon; }

    Ref<Store::Product> m_Product;

private:
    Callback<int> OnClickCallBack;
    Handle<GemShopCommon> m_GemShopCommon;
};

/// The cell of a product. Its own button buys; a second one asks for the details.
class GemShopItem : public ScrollItemIcon {
    COMPONENT(GemShopItem, ScrollItemIcon);

public:
    void HelpButtonCallback();
};
