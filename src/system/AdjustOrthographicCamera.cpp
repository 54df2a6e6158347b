/*
 * Fits an orthographic camera to the screen: OnStart finds it, sizes it, and removes the component
 * when told to or when there is no camera.
 */
#include "system/AdjustOrthographicCamera.h"

#include "platform/render/Camera.h"

FIELDS(AdjustOrthographicCamera, m_BaseWidth, m_BaseHeight, m_BasePixelPerUnit, m_IsDestroyOnStart);

void AdjustOrthographicCamera::OnStart() {
    m_Camera = GetComponent<Camera>();
    if (m_Camera) {
        AdjustOrthographic();
    }
    if (!m_Camera || m_IsDestroyOnStart) {
        DestroyComponent();
    }
}

void AdjustOrthographicCamera::AdjustOrthographic() {
    const Vector2 screen = Screen::Size();
    const bool isWiderThanBase = m_BaseHeight / m_BaseWidth > screen.y / screen.x;
    // At 1440x1080 the screen is narrower than the 1920x1080 base, so width decides: 1920 / 1440 =
    // 1.33, and the size grows from 5.4 to 7.2.
    const float basePixelsPerPixel = isWiderThanBase ? m_BaseHeight / screen.y : m_BaseWidth / screen.x;
    m_Camera->SetOrthographic(true);
    m_Camera->SetOrthographicSize(screen.y * 0.5f / m_BasePixelPerUnit * basePixelsPerPixel);
}
