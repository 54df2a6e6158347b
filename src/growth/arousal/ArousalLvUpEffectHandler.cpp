/*
 * Plays the card's effect clip once, then its loop, and runs a white flash timed to the effect.
 * Update polls for the end of the clip, while the flash is a routine started by the clip's event.
 * That routine calls OnWhiteout when the screen is fully white, so the callback has to be set
 * before the event arrives.
 */
#include "growth/arousal/ArousalLvUpEffectHandler.h"

#include "engine/core/animation/CorvelAnimClipHolder.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/animation/CorvelAnimEventNotifier.h"
#include "growth/arousal/ArousalPopupUI.h"

FIELDS(ArousalLvUpEffectHandler, m_CorvelAnimCtrl, m_CorvelAnimClipHolders);
REQUIRED(ArousalLvUpEffectHandler, m_CorvelAnimCtrl);

void ArousalLvUpEffectHandler::OnCreate() {
    GrowthEffectHandler::OnCreate();
    AddClips(*m_CorvelAnimCtrl, m_CorvelAnimClipHolders);
}

void ArousalLvUpEffectHandler::Play(eAnimType animType) {
    if (!HasIndex(PLAY_KEYS, ToInt(animType))) {
        return;
    }
    m_CurrentAnimType = animType;
    if (animType == eAnimType::Effect) {
        // A new play forgets the flash of the last one.
        m_WhiteoutRoutine = {};
        ResetModel();
    }
    PlayClip(*m_CorvelAnimCtrl, PLAY_KEYS[ToInt(animType)], animType);
}

bool ArousalLvUpEffectHandler::IsPlayingAnim() const {
    return IsPlaying(*m_CorvelAnimCtrl);
}

void ArousalLvUpEffectHandler::ApplyTexture(const Ref<Texture>& texture) {
    m_CsbHndlWrapper.SetTexture(OBJ_CHARA_ILLUST, texture);
}

void ArousalLvUpEffectHandler::Update() {
    if (m_CurrentAnimType == eAnimType::Effect && !IsPlayingAnim()) {
        Play(eAnimType::Loop);
    }
    GrowthEffectHandler::Update();
}

void ArousalLvUpEffectHandler::OnAnimEvent(const CabAnimEvent& event) {
    // The handle keeps a repeated event 102 from starting a second flash over the first; an event
    // without an integer parameter is ignored.
    if (!event.m_iParam.empty() && event.m_iParam[0] == ToInt(eAnimEvent::Whiteout) && !m_WhiteoutRoutine) {
        m_WhiteoutRoutine = StartRoutine(Whiteout());
    }
}

Routine ArousalLvUpEffectHandler::Whiteout() {
    if (m_UI) {
        m_UI->FadeOut(WHITEOUT_FADE_OUT_SEC);
    }
    co_await WaitSeconds(WHITEOUT_FADE_OUT_SEC);
    OnWhiteout();
    co_await WaitSeconds(WHITEOUT_HOLD_SEC);
    if (m_UI) {
        m_UI->FadeIn(WHITEOUT_FADE_IN_SEC);
    }
    co_await NextFrame();
}

void ArousalLvUpEffectHandler::Destroy() {
    GrowthEffectHandler::Destroy();
    // The routine is stopped before OnWhiteout is cleared, because a routine resumed afterwards
    // would call the emptied callback.
    m_WhiteoutRoutine.Stop();
    m_WhiteoutRoutine = {};
    OnWhiteout = nullptr;
}
