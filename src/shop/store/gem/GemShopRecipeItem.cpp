/*
 * Fills one cell of the shop's list from its product: texts, price, time left on sale, picture and
 * purchase limit. ApplyData sets every part both ways, so nothing remains from a product shown
 * before.
 */
#include "shop/store/gem/GemShopRecipeItem.h"

#include "platform/ui/Text.h"
#include "shop/store/gem/GemShopTexts.h"
#include "system/GameSystem.h"
#include "ui/framework/UIUtility.h"

using GemShopTexts::Common;

FIELDS(GemShopRecipeItem, m_TitleText, m_DetailText, m_AmountText, m_SaleEndText, m_SpecialObj, m_GemPicture,
       m_GemPackPicture, m_HelpButton, m_PurchaseLimitObj, m_PurchaseLimitText);

void GemShopRecipeItem::ApplyData() {
    const Store::Product& product = *m_Data.As<GemShopRecipeItemData>()->m_Product;
    m_TitleText->SetServedText(product.m_Name);
    m_DetailText->SetServedText(product.m_Desc);
    m_AmountText->SetText(GemShopTexts::Price(product.m_Price));
    m_SpecialObj->SetActive(product.m_uiType != StoreDefine::eUIType::Normal);
    // The time left is measured against the server's clock at the moment of filling. A product
    // without an end date gets the no-limit text.
    m_SaleEndText->SetText(product.m_DispEndAt ? UIUtility::GetPremiumLimitSpanString(*product.m_DispEndAt -
                                                                                      GameSystem::Inst()->ServerTime())
                                               : Common(eText_CommonDB::GemShopPurchaseNoLimitFormat));

    const bool isPack = product.m_ProductType == StoreDefine::eProductType::GemPack;
    m_GemPicture->SetActive(!isPack);
    m_GemPackPicture->SetActive(isPack);
    m_HelpButton->SetActive(isPack);

    // With 3 purchases left the limit is shown with that number; at 0 or below the whole part is
    // hidden.
    const int purchasesLeft = product.GetRemainCount();
    m_PurchaseLimitObj->SetActive(purchasesLeft >= 1);
    m_PurchaseLimitText->SetText(Common(eText_CommonDB::GemShopGemPackPurchaseCountFormat, purchasesLeft));
}
