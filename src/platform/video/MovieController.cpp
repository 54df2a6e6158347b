/*
 * Steps a movie player once per update and then hands its texture to the RawImage beside it.
 */
#include "platform/video/MovieController.h"

#include "platform/render/Texture.h"
#include "platform/ui/RawImage.h"

FIELDS(MovieController);

void MovieController::Stop() {
    m_Player.Stop();
    ShowPicture();
}

void MovieController::Update() {
    m_Player.Update();
    ShowPicture();
}

void MovieController::ShowPicture() {
    const Handle<RawImage> image = GetComponent<RawImage>();
    if (!image)
        return;
    if (image->GetTexture() != m_Player.GetTexture())
        image->SetTexture(m_Player.GetTexture());
    // Without a texture the image is disabled, so no blank rectangle shows.
    image->SetEnabled(static_cast<bool>(m_Player.GetTexture()));
}
