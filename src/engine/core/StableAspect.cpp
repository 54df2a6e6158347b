/*
 * Sizes the camera's view from the design height, then shrinks its viewport to the design's shape.
 */
#include "engine/core/StableAspect.h"

#include "platform/render/Camera.h"

FIELDS(StableAspect, m_Width, m_Height, m_PixelPerUnit, m_Camera);

void StableAspect::Apply() {
    if (!m_Camera)
        return;
    m_Camera->SetOrthographicSize(m_Height * 0.5f / m_PixelPerUnit);
    // At 1920 by 1200 the default area scales by 0.9375: full width, 0.9 of the height, starting
    // at 0.05.
    const float scale = std::min(Screen::Height() / m_Height, Screen::Width() / m_Width);
    const float width = scale * m_Width / Screen::Width(), height = scale * m_Height / Screen::Height();
    m_Camera->SetViewport({(1 - width) / 2, (1 - height) / 2, width, height});
}
