/*
 * Adds up frame time from Play until the delay has passed, then releases the previous handle and
 * starts the effect on a new one.
 */
#include "assets/sound/SoundSeRequest.h"

#include "assets/sound/SoundManager.h"
#include "system/GameSystem.h"

void SoundSeRequest::Play(float overrideDelay) {
    m_Timer = 0;
    m_Status = eStatus::Requested;
    // With a delay of 2, an override of 0.5 still waits for 2, as Update compares only m_Delay.
    if ((overrideDelay >= 0 ? overrideDelay : m_Delay) <= 0)
        PlaySE();
}

void SoundSeRequest::Update() {
    if (m_SoundHndl && !m_SoundHndl->IsPlaying())
        ReleaseSound();
    if (m_Status != eStatus::Requested)
        return;
    m_Timer += Time::Delta();
    if (m_Delay <= m_Timer)
        PlaySE();
}

void SoundSeRequest::Stop() {
    ReleaseSound();
    m_Status = eStatus::None;
}

void SoundSeRequest::PlaySE() {
    ReleaseSound();
    // Set whatever the manager answers, so Update does not retry a failed start.
    m_Status = eStatus::Played;
    if (!m_SoundManager)
        m_SoundManager = GameSystem::Inst()->SoundMng().Get();
    m_SoundHndl = MakeRef<SoundHandler>();
    m_SoundManager->PlaySE(m_CueID, m_SoundHndl);
}

void SoundSeRequest::ReleaseSound() {
    if (m_SoundHndl)
        m_SoundHndl->OnMngDestruct(true);
    m_SoundHndl = {};
}
