/*
 * Shows the cover ratio as the alpha of one image, which is switched off at alpha 0.
 */
#include "system/Fade.h"

#include "platform/ui/Image.h"

FIELDS(Fade, m_Fade);

void Fade::OnInit() {
    m_Fade = Picture();
    SetAlphaToObj(0);
}

void Fade::SetColor(const Color& color) {
    Picture()->SetColor(color);
    Picture()->SetEnabled(color.a > 0);
}

void Fade::SetAlphaToObj(float a) {
    SetColor(GetColor().WithAlpha(a));
}

Color Fade::GetColor() const {
    return Picture()->GetColor();
}

bool Fade::IsEnableRender() const {
    return Picture()->IsEnabled();
}

void Fade::CancelFade(float ratio) {
    // Stopped first, or the running fade would overwrite this ratio on its next step.
    StopFade();
    SetFadeRatio(ratio);
}

Handle<Image> Fade::Picture() const {
    // The fallback lets the colour methods work before OnInit has stored the image.
    return m_Fade ? m_Fade : GetComponent<Image>();
}
