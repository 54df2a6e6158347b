/*
 * Drives the model and animation of a cut-in: creation registers the clips, each frame updates the
 * model's wrapper, and Play starts the clip over on a reset model.
 */
#include "goals/offer/OfferCutInHandler.h"

#include "engine/core/animation/CorvelAnimClipHolder.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/model/CsbHandler.h"

FIELDS(OfferCutInHandler, m_CorvelAnimCtrl, m_CorvelAnimClipHolders, m_CsbHndl);

void OfferCutInHandler::OnCreate() {
    if (m_CorvelAnimCtrl && m_CsbHndl && !m_CorvelAnimClipHolders.empty()) {
        m_CorvelAnimCtrl->Open();
        for (const Handle<CorvelAnimClipHolder>& holder : m_CorvelAnimClipHolders) {
            m_CorvelAnimCtrl->AddClip(m_CsbHndl, holder);
        }
        m_CorvelAnimCtrl->Close();
    }
    m_CsbHndlWrapper.Setup(m_CsbHndl);
    m_CsbHndlWrapper.SetLayer(GetNode(), LAYER_MASK);
}

void OfferCutInHandler::Update() {
    m_CsbHndlWrapper.Update();
}

void OfferCutInHandler::Play() {
    // Clears what an earlier run or a fade may have left on the model before the clip starts
    // again.
    m_CsbHndlWrapper.KillParticle();
    m_CsbHndlWrapper.ResetMeshColor();
    m_CsbHndlWrapper.ResetMeshVisibility();
    if (m_CorvelAnimCtrl) {
        m_CorvelAnimCtrl->Play(PLAY_KEY, 0, WrapMode::ClampForever);
    }
}

bool OfferCutInHandler::IsPlayingAnim() const {
    // Normalized time reaches 1 at the clip's end. Without a controller the answer is false, so
    // nobody waits.
    return m_CorvelAnimCtrl && m_CorvelAnimCtrl->m_NormalizedPlayTime < 1;
}
