/*
 * Fills one banner row of the notice list and passes its taps on. ApplyData takes the row's data,
 * sets the sprite and the period from it, and on its first run hooks up the button. A tap then
 * goes to the InfoUI held in the data, with that notice's URL.
 */
#include "ui/framework/overlays/info/ScrollItemIconForBanner.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/overlays/info/InfoUI.h"

FIELDS(ScrollItemIconForBanner, m_BannerImage, m_BannerText, m_NewIcon, m_CustomButton);

namespace {

std::string ToText(DateTime time) {
    return Format("{0}/{1} {2:D2}:{3:D2}", time.Month(), time.Day(), time.Hour(), time.Minute());
}

} // namespace

void ScrollItemIconForBanner::ApplyData() {
    ScrollItemIcon::ApplyData();
    m_ItemData = m_Data.As<InfoUIScrollItemData>();
    if (m_ItemData) {
        SetBannerSprite(m_ItemData->m_Sprite);
        SetTimeRemaining(m_ItemData->m_startTime, m_ItemData->m_endTime);
    }
    // The exchange lets this block run once per row object. ApplyData may be called again with
    // other data, and a second handler would make one tap count twice.
    if (!std::exchange(m_IsDoneSetup, true)) {
        EnableNewIcon(false);
        m_CustomButton->OnClick() += Bind(this, &ScrollItemIconForBanner::OnClickButton);
    }
}

void ScrollItemIconForBanner::SetTimeRemaining(DateTime startTime, DateTime endTime) {
    if (m_BannerText) {
        m_BannerText->SetText("▼開催期間 " + ToText(startTime) + "～" + ToText(endTime));
    }
}

void ScrollItemIconForBanner::SetBannerSprite(const Ref<Sprite>& sprite) {
    if (m_BannerImage) {
        m_BannerImage->SetSprite(sprite);
        m_BannerImage->SetEnabled(static_cast<bool>(sprite));
    }
}

void ScrollItemIconForBanner::EnableNewIcon(bool flg) {
    if (m_NewIcon) {
        m_NewIcon->SetActive(flg);
    }
}

void ScrollItemIconForBanner::OnClickButton() {
    if (m_ItemData) {
        m_ItemData->m_InfoUI->OnClickBannerButton(m_ItemData->m_URL);
    }
}
