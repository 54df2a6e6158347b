/*
 * Plays the release effect on a model and can be moved and replayed. OnCreate registers the clips
 * and prepares the wrapper, Play resets the model and starts the clip, and Destroy undoes the
 * wrapper once.
 */
#include "weapon/ability/AbilitySlotReleaseHandler.h"

#include "battle/cutin/BattleCutInUtility.h"
#include "engine/core/animation/CorvelAnimClipHolder.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/animation/CorvelAnimEventNotifier.h"
#include "engine/core/model/CsbHandler.h"

FIELDS(AbilitySlotReleaseHandler, m_CorvelAnimCtrl, m_CorvelAnimClipHolders, m_CorvelAnimEvNotify, m_CsbHndl);
ENUM(AbilitySlotReleaseHandler::eAnimType, None, Effect, Num);

void AbilitySlotReleaseHandler::OnCreate() {
    if (!m_CorvelAnimCtrl || m_CorvelAnimClipHolders.empty() || !m_CsbHndl) {
        return;
    }
    m_CorvelAnimCtrl->Open();
    for (const Handle<CorvelAnimClipHolder>& holder : m_CorvelAnimClipHolders) {
        m_CorvelAnimCtrl->AddClip(m_CsbHndl, holder);
    }
    m_CorvelAnimCtrl->Close();
    m_CsbHndlWrapper.Setup(m_CsbHndl);
    m_CsbHndlWrapper.SetLayer(GetNode(), LAYER_MASK);
    // Set only after a full setup, so Destroy leaves a wrapper alone that was not set up.
    m_HasWrapper = true;
}

void AbilitySlotReleaseHandler::Play(eAnimType animType) {
    // Recorded even when nothing is played, so CurrentAnimType gives the last request.
    m_CurrentAnimType = animType;
    if (animType != eAnimType::Effect || !m_CorvelAnimCtrl) {
        return;
    }
    // Clears what the previous run left on the model, since one instance serves several releases.
    m_CsbHndlWrapper.KillParticle();
    m_CsbHndlWrapper.ResetMeshColor();
    m_CsbHndlWrapper.ResetMeshVisibility();
    m_CorvelAnimCtrl->Play(GetAnimPlayKey(animType), 0, WrapMode::ClampForever);
}

bool AbilitySlotReleaseHandler::IsPlayingAnim() const {
    return m_CorvelAnimCtrl && BattleCutInUtility::IsPlaying(*m_CorvelAnimCtrl);
}

void AbilitySlotReleaseHandler::Move(float pos_x, float pos_y, float pos_z) {
    GetNode()->SetPosition({pos_x, pos_y, pos_z});
}

const char* AbilitySlotReleaseHandler::GetAnimPlayKey(eAnimType animType) {
    const int index = static_cast<int>(animType);
    // Effect is 0 and gives "Take 001"; None (-1) and Num (1) lie outside the one-entry array and
    // give an empty key.
    return index >= 0 && index < static_cast<int>(PLAY_KEYS.size()) ? PLAY_KEYS[index] : "";
}

float AbilitySlotReleaseHandler::GetAnimationPlayTime() const {
    return m_CorvelAnimCtrl ? m_CorvelAnimCtrl->m_AnimationPlayTime : 0;
}

void AbilitySlotReleaseHandler::Destroy() {
    // The flag is cleared in the test itself, so an explicit Destroy followed by OnDestroy tears
    // down once.
    if (std::exchange(m_HasWrapper, false)) {
        m_CsbHndlWrapper.KillParticle();
        m_CsbHndlWrapper.Destroy();
    }
}
