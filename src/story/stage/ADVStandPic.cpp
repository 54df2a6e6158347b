/*
 * Handles how a character appears, fades and is coloured on stage. The state goes from Hide
 * through In to Wait and through Out back to Hide, with SetEnableRender as the direct way between
 * hidden and shown. Fade, transparency and highlight are kept apart, and UpdateFinalColor joins
 * them into one colour for body and face, so it has to follow a change to any of them. Update
 * steps the fade and the HDR factor, while transparency is run by a tween.
 */
#include "story/stage/ADVStandPic.h"

#include "platform/animation/Tween.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"
#include "story/ADVUtility.h"
#include "story/player/ADVPlayer.h"
#include "story/stage/StageSpace.h"
#include "story/stage/StandPicManager.h"

FIELDS(ADVStandPic, m_BodyImage, m_FaceImage, m_RotateRect);
// m_FaceImage is not listed here and can be missing, which is why its uses below test it first.
REQUIRED(ADVStandPic, m_BodyImage, m_RotateRect);

namespace {

void SetDepth(Node& node, float z) {
    node.SetLocalPosition(Vector3(node.LocalPosition().XY(), z));
}

} // namespace

void ADVStandPic::Setup(const Handle<StandPicManager>& manager) {
    m_OwnerManager = manager;
    GetNode()->SetLocalScale(Vector3::One());
    if (m_FaceImage) {
        m_FaceImage->GetNode()->SetActive(false);
    }
    // One lease for each pose. The count comes from the character's data, so the id has to be set
    // by now.
    m_PoseSpriteHandlers = std::vector<SpriteLease>(Chara().m_Datas.size());
}

void ADVStandPic::ChangeMaterial(const Ref<Material>& mat) {
    m_BodyImage->SetMaterial(mat);
    if (m_FaceImage) {
        m_FaceImage->SetMaterial(mat);
    }
}

void ADVStandPic::Update() {
    UpdateFade();
    UpdateHDRFactor();
}

void ADVStandPic::SetEnableRender(bool flg) {
    if (flg) {
        GetNode()->SetActive(true);
        // Only a hidden picture goes back to the first pose; one that is already on stage keeps
        // its own.
        if (m_State == eState::Hide) {
            ApplyPose(0);
            m_State = eState::Wait;
        }
    } else {
        // A move that was left to rest would go on at its next appearance.
        StopMotion();
        GetNode()->SetActive(false);
        // Comes after StopMotion, since StopAlpha does nothing once the state is Hide.
        m_State = eState::Hide;
        m_OwnerManager->RemovePicList(this);
        LeavePose();
    }
    m_FadeRate = 1;
    UpdateFinalColor();
}

void ADVStandPic::FadeIn(float sec) {
    // In and Wait count as active and are left alone. A picture that is fading out starts anew
    // from 0, in the first pose.
    if (IsActive()) {
        return;
    }
    ApplyPose(0);
    m_FadeRate = 0;
    m_FadeDuration = sec;
    GetNode()->SetActive(true);
    m_State = eState::In;
    UpdateFinalColor();
}

void ADVStandPic::FadeOut(float sec) {
    if (!IsActive()) {
        return;
    }
    m_FadeDuration = sec;
    m_FadeRate = 1;
    m_State = eState::Out;
    UpdateFinalColor();
}

void ADVStandPic::UpdateFade() {
    if (!IsFading()) {
        return;
    }
    // A fade of 1 second at 0.25 seconds a frame is done in four updates. A duration of 0 gives a
    // step of 1 and ends on the next one.
    const float step = m_FadeDuration > 0 ? Time::Delta() / m_FadeDuration : 1;
    m_FadeRate = Clamp01(m_FadeRate + (m_State == eState::In ? step : -step));
    if (m_State == eState::Out && m_FadeRate <= 0) {
        SetEnableRender(false);
    } else if (m_State == eState::In && m_FadeRate >= 1) {
        m_State = eState::Wait;
    }
    UpdateFinalColor();
}

void ADVStandPic::UpdateFinalColor() {
    // None and Shader are both gray; they differ only in whether talking may light them. The alpha
    // is a product, so a fade rate of 0.5 with an alpha rate of 0.4 gives 0.2.
    const bool isLit = m_HighlightState == eHighlightState::Talker || m_HighlightState == eHighlightState::Command;
    SetColor((isLit ? Color::White() : Color::Gray()).WithAlpha(m_FadeRate * m_AlphaRate));
}

void ADVStandPic::SetColor(Color color) {
    m_BodyImage->SetColor(color);
    if (m_FaceImage) {
        m_FaceImage->SetColor(color);
    }
}

Color ADVStandPic::GetColor() const {
    return m_BodyImage->GetColor();
}

void ADVStandPic::SetHighlight(eHighlightState state) {
    m_HighlightState = state;
    UpdateFinalColor();
}

void ADVStandPic::HighlightTalker() {
    // Only None turns into Talker, so a Command or Shader state survives the talk and its reset.
    SetHighlight(m_HighlightState == eHighlightState::None ? eHighlightState::Talker : m_HighlightState);
}

void ADVStandPic::HighlightTalkerReset() {
    SetHighlight(m_HighlightState == eHighlightState::Talker ? eHighlightState::None : m_HighlightState);
}

void ADVStandPic::HighlightDefault() {
    // Drops what a command set, but a character who is talking stays lit.
    SetHighlight(m_HighlightState == eHighlightState::Talker ? m_HighlightState : eHighlightState::None);
}

void ADVStandPic::AlphaTo(float alpha, float duration, eADVCurveType easeType) {
    if (m_State == eState::Hide) {
        return;
    }
    // Must come before the new goal is stored: it jumps to the old goal, and the tween starts from
    // there. An `alpha` of 40 then becomes a goal of 0.4.
    StopAlpha();
    m_OrigAlpha = alpha / 100;
    Tween::ValueTo(GetNode(), m_AlphaRate, m_OrigAlpha, Bind(this, &Self::OnUpdateAlpha),
                   {.time = duration,
                    .delay = StageSpace::SHORT_DELAY,
                    .ease = ADVUtility::GetEaseType(easeType),
                    .onComplete = Bind(this, &Self::OnCompleteInAlpha)});
}

void ADVStandPic::StopAlpha() {
    if (m_State == eState::Hide) {
        return;
    }
    Tween::Stop(GetNode(), TweenKind::Value);
    m_AlphaRate = m_OrigAlpha;
}

void ADVStandPic::OnUpdateAlpha(float value) {
    m_AlphaRate = value;
    UpdateFinalColor();
}

void ADVStandPic::SetHDRFactor(float hdrFactor, float sec) {
    if (sec <= 0) {
        m_CurrentHDRFactor = hdrFactor;
        SetHDRFactor(hdrFactor);
        return;
    }
    m_GoalHDRFactor = hdrFactor;
    // From 1 to 3 in 2 seconds gives a speed of 1 a second; a falling factor has a negative speed.
    m_HDRFactorSpeed = (hdrFactor - m_CurrentHDRFactor) / sec;
}

void ADVStandPic::UpdateHDRFactor() {
    if (m_HDRFactorSpeed == 0) {
        return;
    }
    m_CurrentHDRFactor += m_HDRFactorSpeed * Time::Delta();
    // The product is positive once the goal is passed in either direction. Falling to 1 at speed
    // -1, a value of 0.9 gives -0.1 times -1, so it is set to exactly 1 and the change ends.
    if ((m_CurrentHDRFactor - m_GoalHDRFactor) * m_HDRFactorSpeed >= 0) {
        m_CurrentHDRFactor = m_GoalHDRFactor;
        m_HDRFactorSpeed = 0;
    }
    SetHDRFactor(m_CurrentHDRFactor);
}

void ADVStandPic::SetHDRFactor(float hdrFactor) {
    for (const Handle<Image>& image : {m_BodyImage, m_FaceImage}) {
        if (image && image->GetMaterial()) {
            image->GetMaterial()->SetFloat(SHADER_PROPERTY_NAME_HDRFACTOR, hdrFactor);
        }
    }
}

void ADVStandPic::SetPositionZ(float z) {
    SetDepth(*m_BodyImage->GetNode(), z);
    if (m_FaceImage) {
        // The face stays one unit from the body, so a body at 5 has its face at 4 and the two do
        // not share a depth.
        SetDepth(*m_FaceImage->GetNode(), z - 1);
    }
}
