/*
 * Moves the pen and scales its shadow from one looping timer, while a second timer, started over
 * by FadeIn, brings both in.
 */
#include "comic/flavor/FlavorTextWaitIcon.h"

#include "platform/ui/Image.h"

FIELDS(FlavorTextWaitIcon, m_imgPen, m_imgShadow, m_CurvePenMoveY, m_CurveShadowScale);
REQUIRED(FlavorTextWaitIcon, m_imgPen, m_imgShadow);

// Both curves span CYCLE_TIME and end on their first value, so the restart shows no jump. The
// shadow is largest at 1 s, when the pen's offset is 0.
FlavorTextWaitIcon::FlavorTextWaitIcon()
    : m_CurvePenMoveY{{{0, 10}, {1, 0}, {2, 10}}}, m_CurveShadowScale{{{0, 0.7f}, {1, 1}, {2, 0.7f}}} {}

void FlavorTextWaitIcon::FadeIn() {
    m_curveTimer = 0;
    m_fadeTimer = 0;
    Apply();
}

void FlavorTextWaitIcon::Update() {
    // The fade stops at full strength while the movement goes on looping.
    m_fadeTimer = std::min(m_fadeTimer + Time::Delta(), FADE_TIME);
    m_curveTimer += Time::Delta();
    if (m_curveTimer > CYCLE_TIME)
        m_curveTimer = 0;
    Apply();
}

void FlavorTextWaitIcon::Apply() {
    const Handle<Node> pen = m_imgPen->GetNode();
    pen->SetAnchoredPosition({pen->AnchoredPosition().x, m_CurvePenMoveY.Evaluate(m_curveTimer)});
    const float scale = m_CurveShadowScale.Evaluate(m_curveTimer);
    m_imgShadow->GetNode()->SetLocalScale({scale, scale, scale});
    const Color color = Color::White().WithAlpha(m_fadeTimer / FADE_TIME);
    m_imgPen->SetColor(color);
    m_imgShadow->SetColor(color);
}
