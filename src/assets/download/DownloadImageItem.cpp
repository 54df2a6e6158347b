/*
 * Puts the picture of a slide's data into its image, disables the image while there is no picture,
 * and drops the sprite when destroyed.
 */
#include "assets/download/DownloadImageItem.h"

#include "platform/ui/Image.h"

FIELDS(DownloadImageItem, m_Image);
REQUIRED(DownloadImageItem, m_Image);

void DownloadImageItem::Apply(const Ref<InfiniteScrollItemData>& data) {
    Super::Apply(data);
    const Ref<Sprite> picture = data.As<DownloadImageItemData>()->m_Sprite;
    m_Image->SetSprite(picture);
    m_Image->SetEnabled(picture != nullptr);
}

void DownloadImageItem::Destroy() {
    Super::Destroy();
    m_Image->SetSprite(nullptr);
}
