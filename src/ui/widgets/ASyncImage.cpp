/*
 * Keeps hold of a loading sprite and puts it on the node's Image once it has arrived. A load
 * starts with Apply, which drops an earlier picture, then BeginLoad, which takes the handler and
 * blanks the image. From then on LateUpdate looks at the handler each frame and shows the sprite
 * when it is available. Destroy blanks the image, lets the handler go and resets m_IsDoneApply,
 * which marks that there is a picture to drop.
 */
#include "ui/widgets/ASyncImage.h"

#include "assets/sprites/SpriteManager.h"
#include "platform/ui/Image.h"
#include "system/GameSystem.h"

FIELDS(ASyncImage, m_NoImage);

SpriteManager& ASyncImage::Sprites() {
    return *GameSystem::Inst()->SpriteMng();
}

void ASyncImage::Clear(const Handle<Image>& image) {
    if (image) {
        image->SetEnabled(false);
        image->SetSprite({});
    }
}

const Handle<Image>& ASyncImage::GetImage() {
    if (!m_Image) {
        m_Image = GetComponent<Image>();
    }
    return m_Image;
}

Ref<Sprite> ASyncImage::GetSprite() const {
    return IsDoneLoad() ? m_SpriteHandler->Obj() : nullptr;
}

void ASyncImage::OnStart() {
    // A picture may have been applied before this runs; hiding the image then would undo it.
    if (!m_IsDoneApply) {
        GetImage()->SetEnabled(false);
    }
}

void ASyncImage::LateUpdate() {
    if (!m_SpriteHandler) {
        return;
    }
    if (m_SpriteHandler.IsAvailable()) {
        // An image without a sprite means that the loaded one has not been put in place yet.
        if (!GetImage()->GetSprite()) {
            ApplyLoadedSprite();
        }
    } else if (GetImage()->IsEnabled()) {
        ReleaseSprite();
    }
}

void ASyncImage::Apply() {
    if (m_IsDoneApply) {
        Destroy();
    }
    m_IsDoneApply = true;
}

void ASyncImage::BeginLoad(Ref<SpriteHandler> handler) {
    m_SpriteHandler.Hold(std::move(handler));
    ReleaseSprite();
}

bool ASyncImage::IsShowingLoaded() {
    return m_IsDoneApply && m_SpriteHandler.IsAvailable() && !m_SpriteHandler->IsDummySprite() &&
           GetImage()->IsEnabled() && GetImage()->GetSprite() == m_SpriteHandler->Obj();
}

bool ASyncImage::ShowAtOnce(const Ref<SpriteHandler>& handler) {
    if (!handler || !handler->IsAvailable() || handler->IsDummySprite() || !IsShowingLoaded()) {
        return false;
    }
    // Only after the check above, which compares the image with the sprite of the handler held
    // until now.
    m_SpriteHandler.Hold(handler);
    ApplyLoadedSprite();
    return true;
}

void ASyncImage::ApplyLoadedSprite() {
    const bool isMissing = m_SpriteHandler->IsDummySprite();
    if (!isMissing) {
        GetImage()->SetSprite(m_SpriteHandler->Obj());
    }
    GetImage()->SetEnabled(!isMissing);
    if (m_NoImage) {
        m_NoImage->SetEnabled(isMissing);
    }
}

void ASyncImage::ReleaseSprite() {
    Clear(GetImage());
}

void ASyncImage::Destroy() {
    ReleaseSprite();
    m_SpriteHandler.Release();
    m_IsDoneApply = false;
}
