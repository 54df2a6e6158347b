/*
 * Shows a banner item's picture on a scroll page, hiding the image while there is none and picking
 * up a late picture during updates.
 */
#include "gacha/select/GachaBanner.h"

#include "platform/ui/Image.h"

FIELDS(GachaBanner, m_Image);
REQUIRED(GachaBanner, m_Image);

void GachaBanner::Apply(const Ref<InfiniteScrollItemData>& data) {
    InfiniteScrollItem::Apply(data);
    m_Image->SetSprite(nullptr);
    const auto banner = data.As<GachaBannerItemData>();
    m_Image->SetSprite(banner ? banner->GetSprite() : nullptr);
    m_Image->SetEnabled(m_Image->GetSprite() != nullptr);
}

void GachaBanner::Update() {
    // The picture may arrive after the page was drawn.
    const auto banner = m_Data.As<GachaBannerItemData>();
    // Once the image has a sprite this does nothing more, until Apply or Destroy empties it.
    if (banner && banner->GetSprite() && !m_Image->GetSprite()) {
        m_Image->SetSprite(banner->GetSprite());
        m_Image->SetEnabled(true);
    }
}

void GachaBanner::Destroy() {
    m_Image->SetSprite(nullptr);
}
