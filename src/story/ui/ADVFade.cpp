/*
 * Colours one image, at once or by a linear blend that Update advances.
 */
#include "story/ui/ADVFade.h"

#include "platform/ui/Image.h"

FIELDS(ADVFade, m_Image);
REQUIRED(ADVFade, m_Image);

void ADVFade::Set(Color color) {
    m_Duration = 0;
    m_IsFade = false;
    Show(color);
}

void ADVFade::Fade(Color color, float time) {
    // Update divides by the duration, so zero must not get there.
    if (time <= 0) {
        Set(color);
        return;
    }
    // Show records every blended colour, so a fade that interrupts another starts without a jump.
    m_StartColor = m_NowColor;
    m_EndColor = color;
    m_Duration = time;
    m_Time = 0;
    m_IsFade = true;
}

void ADVFade::Update() {
    if (m_IsFade) {
        m_Time += Time::Delta();
        if (m_Time > m_Duration) {
            m_Time = m_Duration;
            m_IsFade = false;
        }
        Show(Lerp(m_StartColor, m_EndColor, m_Time / m_Duration));
    }
}

void ADVFade::Show(Color color) {
    m_NowColor = color;
    m_Image->SetColor(color);
}
