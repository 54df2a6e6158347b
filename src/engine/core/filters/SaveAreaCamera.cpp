#include "engine/core/filters/SaveAreaCamera.h"

#include "platform/scene/Screen.h"

FIELDS(SaveAreaCamera);

bool SaveAreaCamera::Setup() {
    if (m_isAvailable)
        return true;
    if (m_TargetCamera)
        return false;
    m_TargetCamera = GetComponent<Camera>();
    if (!m_TargetCamera)
        return false;
    CreateRenderTexture();
    m_isAvailable = m_RenderTexture != nullptr;
    return m_isAvailable;
}

void SaveAreaCamera::CreateRenderTexture() {
    m_ScreenSize = Screen::Size();
    const auto texture = MakeRef<RenderTexture>(m_TargetCamera->PixelWidth(), m_TargetCamera->PixelHeight());
    if (!texture->Create())
        return;
    m_RenderTexture = texture;
    m_TargetCamera->SetTargetTexture(texture);
}

// The quads that show the capture have the screen's proportions, so it follows a resized window. It stays the same
// texture, because materials hold on to it.
void SaveAreaCamera::Update() {
    if (!m_isAvailable || m_ScreenSize == Screen::Size())
        return;
    m_ScreenSize = Screen::Size();
    const Vector2 size = m_ScreenSize * m_TargetCamera->Viewport().Size();
    m_RenderTexture->Resize(std::max(RoundToInt(size.x), 1), std::max(RoundToInt(size.y), 1));
}
