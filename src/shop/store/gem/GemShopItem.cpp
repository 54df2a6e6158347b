/*
 * Opens the product's details when a cell's help button is pressed, unless the entry or shop
 * object is missing.
 */
#include "shop/store/gem/GemShopItem.h"

#include "shop/store/gem/GemShopCommon.h"

FIELDS(GemShopItem);
METHODS(GemShopItem, HelpButtonCallback);

void GemShopItem::HelpButtonCallback() {
    if (const auto entry = m_Data.As<GemShopItemData>(); entry && entry->GetGemShopCommon()) {
        entry->GetGemShopCommon()->OpenDetailWindow(entry->m_Product);
    }
}
