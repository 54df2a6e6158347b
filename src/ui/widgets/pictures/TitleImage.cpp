/*
 * Loads a title logo ahead of time and shows it on request. Prepare starts the load; then either
 * AutoDisplay leaves the showing to Update, or the caller waits for IsTitleImageAvailable and
 * calls Display itself.
 */
#include "ui/widgets/pictures/TitleImage.h"

#include "assets/sprites/SpriteManager.h"
#include "platform/ui/Image.h"
#include "system/GameSystem.h"

FIELDS(TitleImage, m_TitleImage);
REQUIRED(TitleImage, m_TitleImage);

void TitleImage::Prepare(eTitleType title) {
    if (title == m_TitleType) {
        return;
    }
    Destroy();
    m_TitleType = title;
    // A request to show the previous logo does not carry over, so AutoDisplay has to come after
    // Prepare.
    m_autoDisplay = false;
    m_SpriteHandler.Hold(GameSystem::Inst()->SpriteMng()->LoadAsyncContentTitleLogo(title));
}

void TitleImage::AutoDisplay() {
    m_autoDisplay = true;
    GetNode()->SetActive(true);
}

bool TitleImage::IsTitleImageAvailable() const {
    // True between the end of the load and Display; once the image has its sprite, this is false
    // again.
    return !m_TitleImage->GetSprite() && m_SpriteHandler.IsAvailable();
}

void TitleImage::Display() {
    m_TitleImage->SetSprite(m_SpriteHandler->Obj());
    GetNode()->SetActive(true);
    SetTitleImageEnabled(true);
}

void TitleImage::SetTitleImageEnabled(bool enabled) {
    m_TitleImage->SetEnabled(enabled);
}

void TitleImage::Destroy() {
    // Hidden as well as cleared: an enabled image without a sprite would be a white box until Display shows the next
    // logo.
    SetTitleImageEnabled(false);
    // The image lets go of the sprite before its reference is given back.
    m_TitleImage->SetSprite({});
    m_SpriteHandler.Release();
    m_TitleType = eTitleType::None;
}

void TitleImage::Update() {
    if (m_autoDisplay && IsTitleImageAvailable()) {
        m_autoDisplay = false;
        Display();
    }
}
