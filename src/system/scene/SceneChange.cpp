/*
 * Plays the two curtain clips and holds the position each one ends in. Play starts a clip, Update
 * notices its end, and Rest then pauses it, leaving the body shown after In and hidden after Out.
 * PlayQuick reaches the same resting steps within the call.
 */
#include "system/scene/SceneChange.h"

#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/model/CsbHandler.h"

FIELDS(SceneChange, m_BodyObj, m_CsbHndl, m_CorvelAnimCtrl, m_CorvelAnimClipHolders, m_BaseTransform, m_BaseWidth,
       m_BaseHeight);
REQUIRED(SceneChange, m_BodyObj, m_CsbHndl, m_CorvelAnimCtrl, m_BaseTransform);

namespace {

// A clip of one second takes half a second.
constexpr float ANIM_TIMESCALE = 2;
/// By eAnimType.
constexpr std::string_view ANIM_KEYS[] = {"st", "ed"};

} // namespace

void SceneChange::Prepare() {
    if (std::exchange(m_IsPrepared, true))
        return;
    m_CorvelAnimCtrl->Open();
    for (const Handle<CorvelAnimClipHolder>& holder : m_CorvelAnimClipHolders)
        m_CorvelAnimCtrl->AddClip(m_CsbHndl, holder);
    m_CorvelAnimCtrl->Close();
    m_BodyObj->SetActive(false);
}

void SceneChange::AdjustScale() {
    // The scale only grows, to cover screens taller in shape than the base. With 1334 by 750 the
    // base shape is about 0.562: a 1024 by 768 screen has 0.75 and gets a scale of about 1.33,
    // while a 2000 by 1000 screen has 0.5 and stays at 1. The cast avoids an integer division,
    // which would give 0.
    const float baseShape = static_cast<float>(m_BaseHeight) / m_BaseWidth;
    m_FittedScreen = Screen::Size();
    const float scale = std::max(1.0f, m_FittedScreen.y / m_FittedScreen.x / baseShape);
    m_BaseTransform->SetLocalScale({scale, scale, 1});
}

void SceneChange::Show(eAnimType animType) {
    m_BodyObj->SetActive(true);
    m_CorvelAnimCtrl->Play(ANIM_KEYS[ToInt(animType)], 0, WrapMode::ClampForever);
    m_CorvelAnimCtrl->SetAnimationPlaySpeed(ANIM_TIMESCALE);
}

void SceneChange::Play(eAnimType animType) {
    Prepare();
    AdjustScale();
    Show(animType);
    m_Step = animType == eAnimType::In ? eStep::In : eStep::Out;
}

void SceneChange::PlayQuick(eAnimType animType) {
    Prepare();
    AdjustScale();
    if (animType == eAnimType::Out)
        return Rest(eStep::None);
    // The last clip may have left the cloth anywhere, or may still be lifting it.
    Show(eAnimType::In);
    m_CsbHndl->SetDefaultVisibility();
    // An infinite time carries the clip past its end at once, and ClampForever holds it in its
    // last pose.
    m_CorvelAnimCtrl->UpdateAnimation(std::numeric_limits<float>::infinity());
    Rest(eStep::Overlay);
}

bool SceneChange::IsPlaying() const {
    return m_CorvelAnimCtrl->m_NormalizedPlayTime < 1;
}

void SceneChange::Update() {
    // A window may change its shape while the curtain is down.
    if (m_Step != eStep::None && m_FittedScreen != Screen::Size())
        AdjustScale();
    if (!IsComplete() && !IsPlaying())
        Rest(m_Step == eStep::In ? eStep::Overlay : eStep::None);
}

void SceneChange::Rest(eStep step) {
    m_CorvelAnimCtrl->Pause();
    m_BodyObj->SetActive(step == eStep::Overlay);
    m_Step = step;
}
