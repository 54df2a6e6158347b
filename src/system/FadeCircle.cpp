/*
 * Shows the cover ratio as the scale of an image's node, while colour and alpha are set apart from
 * it.
 */
#include "system/FadeCircle.h"

#include "platform/ui/Image.h"

FIELDS(FadeCircle, m_FadeCircle, m_ScaleMax);
REQUIRED(FadeCircle, m_FadeCircle);
METHODS(FadeCircle, SetFadeRatio, SetAlphaToObj);

void FadeCircle::SetColor(const Color& color) {
    m_FadeCircle->SetColor(color);
}

void FadeCircle::SetAlphaToObj(float a) {
    m_FadeCircle->SetAlpha(a);
}

bool FadeCircle::IsEnableRender() const {
    return m_FadeCircle->GetNode()->IsActiveSelf();
}

void FadeCircle::ShowRatio(float ratio) {
    // With the default maximum of 8, a ratio of 0.5 gives a scale of 4.
    m_FadeCircle->GetNode()->SetLocalScale(Vector3::One() * (m_ScaleMax * ratio));
    m_FadeCircle->GetNode()->SetActive(ratio > 0);
}
