/*
 * Forwards fades to a Fade and keeps a background node active along with it. A fade sets the
 * colour, starts the routine and switches the background on; UpdateBackGround switches it off once
 * the image is no longer drawn.
 */
#include "system/FadeControl.h"

#include "system/Fade.h"

void FadeControl::SetColor(const Color& color) {
    // Kept apart from the image's own colour, whose alpha changes as the fade runs.
    m_CurrentColor = color;
    m_Fade->SetColor(color);
}

Color FadeControl::GetColor() const {
    return m_Fade->GetColor();
}

void FadeControl::SetFadeRatio(float ratio) {
    m_Fade->SetFadeRatio(ratio);
}

bool FadeControl::IsEnableRender() const {
    return m_Fade->IsEnableRender();
}

bool FadeControl::IsComplete() const {
    return m_Fade->IsComplete();
}

void FadeControl::FadeIn(float time, Callback<> onCompleteFunc) {
    FadeIn(Color::Black(), time, std::move(onCompleteFunc));
}

void FadeControl::FadeIn(const Color& color, float time, Callback<> onCompleteFunc) {
    SetColor(color);
    // Only a negative time is replaced; 0 is passed on and shows the goal ratio at the fade's
    // first step.
    m_Fade->FadeIn(time < 0 ? m_DefaultFadeInTime : time, std::move(onCompleteFunc));
    m_BackGround->SetActive(true);
}

void FadeControl::FadeInFromCurrentColor(float time, Callback<> onCompleteFunc) {
    FadeIn(m_CurrentColor, time, std::move(onCompleteFunc));
}

void FadeControl::FadeOut(float time, Callback<> onCompleteFunc) {
    FadeOut(Color::Black(), time, std::move(onCompleteFunc));
}

void FadeControl::FadeOut(const Color& color, float time, Callback<> onCompleteFunc) {
    SetColor(color);
    m_Fade->FadeOut(time < 0 ? m_DefaultFadeOutTime : time, std::move(onCompleteFunc));
    m_BackGround->SetActive(true);
}

void FadeControl::FadeOutFromCurrentColor(float time, Callback<> onCompleteFunc) {
    FadeOut(m_CurrentColor, time, std::move(onCompleteFunc));
}

void FadeControl::UpdateBackGround() {
    // A finished fade-out still draws its image, so the background stays until a fade-in brings
    // the alpha down to 0.
    if (!IsEnableRender()) {
        m_BackGround->SetActive(false);
    }
}
