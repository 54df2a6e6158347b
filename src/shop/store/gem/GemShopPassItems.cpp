/*
 * Builds the entries and fills the cells of event passes and regular passes. An entry settles
 * whether its pass counts as sold out and prepares its longer texts, which ApplyData writes into
 * the labels. Pictures arrive separately: ApplyData clears the old ones and asks the shop object
 * for new ones, which come back through ReplaceStoreBG or ReplaceBanner, either during that call
 * or in a later frame. An empty text or a null sprite hides its widget.
 */
#include "shop/store/gem/GemShopPassItems.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/store/gem/GemShopCommon.h"
#include "shop/store/gem/GemShopTexts.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"

using GemShopTexts::Common;
using enum eText_CommonDB;

FIELDS(GemShopPassItem, m_ProductName, m_ProductName2, m_PurchaseLabel, m_Price, m_Expired, m_ExpiredDay, m_ExpiredBG,
       m_StampBG, m_StoreBG, m_Banner);
FIELDS(GemShopRegularPassItem, m_ProductImage, m_SpriteTable, m_ProductName, m_ProductName2, m_ProductText,
       m_WariningText, m_Price, m_Expired, m_ReloadRemaining, m_StampBG, m_WhiteMask, m_BalloonObj, m_BalloonImage);

namespace {

// An image that is not set is skipped, whereas the overload for texts needs its label to exist.
void ShowIfAny(const Handle<Image>& image, const Ref<Sprite>& sprite) {
    if (image) {
        image->SetSprite(sprite);
        image->GetNode()->SetActive(sprite != nullptr);
    }
}

void ShowIfAny(const Handle<Text>& label, const std::string& text) {
    label->SetText(text);
    label->GetNode()->SetActive(!text.empty());
}

void WriteName(const std::string& name, Text& first, Text& second) {
    // Both labels are written each time, so no second line is left over from the product shown
    // before.
    const auto lines = GemShopTexts::NameLines(name);
    first.SetServedText(lines.first);
    second.SetServedText(lines.second);
}

// The pass must have an expiration date. Regular entries test for it first, and event cells ask
// only when the pass counts as sold out.
std::string RunsUntil(const Store::PremiumData& pass) {
    return Common(GemShopPremiumExpiredAt, GemShopTexts::Date(*pass.m_ExpirationDate));
}

} // namespace

// IsAvailable speaks of the pass the player holds, so true means sold out here, not on sale.
GemShopPassItemData::GemShopPassItemData(const Ref<Store::Product>& product, Callback<int> onClick,
                                         Handle<GemShopCommon> gemShopCommon)
    : GemShopItemData(product, std::move(onClick), std::move(gemShopCommon)),
      m_SoldOut(product->m_Premium->IsAvailable()) {
    const Store::PremiumData& pass = *product->m_Premium;
    // Only the first item granted on purchase is named. Any further ones do not appear in the
    // text.
    const auto item = std::ranges::find_if(pass.m_RewardItem, [](const Store::PremiumReward& reward) {
        return reward.m_GrantType == StoreDefine::eGrantType::OnPurchase && reward.m_ContentType == ePresentType::Item;
    });
    std::string itemText;
    if (item != pass.m_RewardItem.end()) {
        // The separator is part of the item text, so a pass without such an item leaves no stray
        // separator behind.
        itemText = Common(GemShopSeparator) + GemShopTexts::RewardLine(Common(GemShopItemFormat), item->m_ContentType,
                                                                       item->m_ContentID, item->m_ContentAmount);
    }
    // The last value is the total of the daily gems: 50 a day for 30 days gives 1500. One factor
    // is widened to 64 bits before multiplying, so the product cannot overflow an int.
    m_GrantsText = Common(GemShopPremiumItemPurchaseLabel, pass.m_ProductGem, itemText, pass.m_ExpiredDay,
                          pass.m_DailyGem, int64_t{pass.m_DailyGem} * pass.m_ExpiredDay);
}

void GemShopPassItem::ApplyData() {
    const auto entry = m_Data.As<GemShopPassItemData>();
    const Store::Product& product = *entry->m_Product;
    const Store::PremiumData& pass = *product.m_Premium;
    WriteName(product.m_Name, *m_ProductName, *m_ProductName2);
    m_PurchaseLabel->SetText(entry->m_GrantsText);
    m_Price->SetText(GemShopTexts::Price(product.m_Price));

    const bool isSoldOut = entry->m_SoldOut;
    const DateTime now = GameSystem::Inst()->ServerTime();
    // At most one of these two labels shows. A sold-out pass tells when it runs out, and another
    // one tells how long it is still sold, provided its sale has an end.
    ShowIfAny(m_Expired, isSoldOut ? RunsUntil(pass) : "");
    ShowIfAny(m_ExpiredDay, !isSoldOut && product.m_DispEndAt
                                ? UIUtility::GetPremiumLimitSpanString(*product.m_DispEndAt - now)
                                : "");
    m_ExpiredBG->SetActive(isSoldOut);
    m_StampBG->SetActive(isSoldOut);
    m_IsDark = isSoldOut;

    // Clears the former product's pictures and must come before the requests below. Those can be
    // served immediately, and clearing afterwards would remove the new pictures.
    Destroy();
    if (const auto& common = entry->GetGemShopCommon()) {
        common->ReplaceEventPassBG(this, pass.m_BgName);
        common->ReplaceEventPassBanner(this, pass.m_BannerName);
    }
    GemShopItem::ApplyData();
}

// ApplyData also uses this as a reset, so it must leave the cell fit for use and do no more than
// clear the pictures.
void GemShopPassItem::Destroy() {
    ReplaceStoreBG(nullptr);
    ReplaceBanner(nullptr);
}

void GemShopPassItem::ReplaceStoreBG(const Ref<Sprite>& sprite) {
    ShowIfAny(m_StoreBG, sprite);
}

void GemShopPassItem::ReplaceBanner(const Ref<Sprite>& sprite) {
    ShowIfAny(m_Banner, sprite);
}

// Sold out follows from the pass not being released, a different test from the one for event
// passes.
GemShopRegularPassItemData::GemShopRegularPassItemData(const Ref<Store::Product>& product, Callback<int> onClick,
                                                       Handle<GemShopCommon> gemShopCommon)
    : GemShopItemData(product, std::move(onClick), std::move(gemShopCommon)),
      m_SoldOut(!product->m_Premium->IsReleased()) {
    const Store::PremiumData& pass = *product->m_Premium;
    const DateTime now = GameSystem::Inst()->ServerTime();
    // The limit is inclusive: at the exact moment of expiry the text is still made. A missing or
    // past date leaves it empty, which hides the label and counts towards showing the balloon.
    if (pass.m_ExpirationDate && now <= *pass.m_ExpirationDate) {
        m_ExpiredAt = RunsUntil(pass);
    }
    if (pass.m_ReloadDate && now <= *pass.m_ReloadDate) {
        m_ReloadAt = UIUtility::GetRegularPassSpanString(*pass.m_ReloadDate - now);
    }
}

void GemShopRegularPassItem::ApplyData() {
    const auto entry = m_Data.As<GemShopRegularPassItemData>();
    const Store::Product& product = *entry->m_Product;
    const Store::PremiumData& pass = *product.m_Premium;
    // A pass type without a place in the table gives a null sprite, which hides the image instead
    // of keeping the former one.
    ShowIfAny(m_ProductImage,
              HasIndex(m_SpriteTable, pass.m_PassType) ? m_SpriteTable[ToInt(pass.m_PassType)] : nullptr);
    WriteName(product.m_Name, *m_ProductName, *m_ProductName2);
    m_ProductText->SetServedText(pass.m_Summary);
    m_WariningText->SetText(Common(GemShopRegularPassWarning, pass.m_OverlapDay));
    m_Price->SetText(GemShopTexts::Price(product.m_Price));
    ShowIfAny(m_Expired, entry->m_ExpiredAt);
    ShowIfAny(m_ReloadRemaining, entry->m_ReloadAt);

    m_StampBG->SetActive(entry->m_SoldOut);
    for (const Handle<Node>& mask : m_WhiteMask) {
        mask->SetActive(entry->m_SoldOut);
    }
    m_Button->SetInteractable(!entry->m_SoldOut);

    // The balloon advertises a pass that is not running.
    const auto& common = entry->GetGemShopCommon();
    // Both texts must be empty: a pass that has expired but whose reload date is still ahead gets
    // no balloon.
    const bool hasBalloon = common && entry->m_ExpiredAt.empty() && entry->m_ReloadAt.empty() &&
                            GemShopCommon::IsValidRegularPassBannerID(pass.m_BannerName);
    // Done even when no balloon follows, so the former banner is let go. As in the event cell, it
    // has to precede the request.
    ReplaceBanner(nullptr);
    // The balloon appears at once, while the image in it stays hidden until a sprite is handed
    // over.
    m_BalloonObj->SetActive(hasBalloon);
    if (hasBalloon) {
        common->ReplaceRegularPassBanner(this, pass.m_BannerName);
    }
}

void GemShopRegularPassItem::Destroy() {
    GemShopItem::Destroy();
    // Only the image lets go of its sprite. The table keeps its references, so a later ApplyData
    // can show it again.
    ShowIfAny(m_ProductImage, nullptr);
}

// A null sprite hides the image alone. The balloon around it is switched by ApplyData.
void GemShopRegularPassItem::ReplaceBanner(const Ref<Sprite>& sprite) {
    ShowIfAny(m_BalloonImage, sprite);
}
