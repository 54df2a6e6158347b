/*
 * Compares the screen's height-to-width ratio with the base layout's, once at the start, and
 * scales both nodes by the quotient if it is below 1.
 */
#include "system/title/TitleWebviewScale.h"

FIELDS(TitleWebviewScale, m_WebviewRect, m_GachaDetailWindow, m_BaseWidth, m_BaseHeight);
REQUIRED(TitleWebviewScale, m_WebviewRect, m_GachaDetailWindow);

void TitleWebviewScale::OnStart() {
    const float baseRatio = static_cast<float>(m_BaseHeight) / m_BaseWidth;
    // For a base of 1920 by 1080, a screen of 2400 by 1080 gives 0.45 / 0.5625 = 0.8.
    const float factor = Screen::Size().y / Screen::Size().x / baseRatio;
    if (factor < 1) {
        m_GachaDetailWindow->SetLocalScale({factor, factor, 1});
        m_WebviewRect->SetLocalScale({factor, factor, 1});
    }
}
