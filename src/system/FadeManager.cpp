#include "system/FadeManager.h"

#include "system/Fade.h"

FIELDS(FadeManager, m_Fade, m_DefaultFadeOutTime, m_DefaultFadeInTime, m_BackGround);
REQUIRED(FadeManager, m_Fade, m_BackGround);

void FadeManager::SetColor(const Color& color) {
    m_CurrentColor = color;
    m_Fade->SetColor(color);
}

Color FadeManager::GetColor() const {
    return m_Fade->GetColor();
}

void FadeManager::SetFadeRatio(float ratio) {
    m_Fade->SetFadeRatio(ratio);
}

void FadeManager::CancelFade(float ratio) {
    m_Fade->CancelFade(ratio);
}

bool FadeManager::IsEnableRender() const {
    return m_Fade->IsEnableRender();
}

bool FadeManager::IsComplete() const {
    return m_Fade->IsComplete();
}

void FadeManager::FadeIn(float time, Callback<> onCompleteFunc) {
    FadeIn(Color::Black(), time, std::move(onCompleteFunc));
}

void FadeManager::FadeIn(const Color& color, float time, Callback<> onCompleteFunc) {
    SetColor(color);
    m_Fade->FadeIn(time < 0 ? m_DefaultFadeInTime : time, std::move(onCompleteFunc));
    m_BackGround->SetActive(true);
}

void FadeManager::FadeInFromCurrentColor(float time, Callback<> onCompleteFunc) {
    FadeIn(m_CurrentColor, time, std::move(onCompleteFunc));
}

void FadeManager::FadeOut(float time, Callback<> onCompleteFunc) {
    FadeOut(Color::Black(), time, std::move(onCompleteFunc));
}

void FadeManager::FadeOut(const Color& color, float time, Callback<> onCompleteFunc) {
    SetColor(color);
    m_Fade->FadeOut(time < 0 ? m_DefaultFadeOutTime : time, std::move(onCompleteFunc));
    m_BackGround->SetActive(true);
}

void FadeManager::FadeOutFromCurrentColor(float time, Callback<> onCompleteFunc) {
    FadeOut(m_CurrentColor, time, std::move(onCompleteFunc));
}

void FadeManager::Update() {
    if (!IsEnableRender()) {
        m_BackGround->SetActive(false);
    }
}
