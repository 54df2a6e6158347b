/*
 * Declares the list cell for gems and gem packs, whose linked texts and nodes are filled by
 * ApplyData from the product in the cell's data.
 */
#pragma once

#include "shop/store/gem/GemShopItem.h"

class Text;

using GemShopRecipeItemData = GemShopItemData;

/// The cell of gems, or of a gem pack.
class GemShopRecipeItem : public GemShopItem {
    COMPONENT(GemShopRecipeItem, GemShopItem);

public:
    void ApplyData() override;

private:
    Handle<Text> m_TitleText;
    Handle<Text> m_DetailText;
    Handle<Text> m_AmountText;
    Handle<Text> m_SaleEndText;
    Handle<Node> m_SpecialObj;
    Handle<Node> m_GemPicture;
    Handle<Node> m_GemPackPicture;
    Handle<Node> m_HelpButton;
    Handle<Node> m_PurchaseLimitObj;
    Handle<Text> m_PurchaseLimitText;
};
