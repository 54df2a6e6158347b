/*
 * Counts out a delay once a play has started, sounds the effect for that direction and then
 * reports the play complete. Show and Hide cancel a sound that is still waiting.
 */
#include "ui/framework/anim/SoundAnimUI.h"

#include "ui/framework/UISound.h"

FIELDS(SoundAnimUI, m_InSound, m_OutSound, m_DelayInSe, m_DelayOutSe);

void SoundAnimUI::Show() {
    Super::Show();
    Await(ePlayMode::None);
}

void SoundAnimUI::Hide() {
    Super::Hide();
    Await(ePlayMode::None);
}

void SoundAnimUI::Await(ePlayMode mode) {
    m_DueSound = mode;
    m_TimeCount = 0;
}

void SoundAnimUI::Update() {
    Super::Update();
    if (m_DueSound == ePlayMode::None) {
        return;
    }
    const bool isIn = m_DueSound == ePlayMode::In;
    m_TimeCount += Time::Delta();
    if (m_TimeCount <= (isIn ? m_DelayInSe : m_DelayOutSe)) {
        return;
    }
    if (const auto sound = isIn ? m_InSound : m_OutSound) {
        UISound::Play(*sound);
    }
    // Reached without a sound too, so a play whose effect is unset still completes.
    Complete(std::exchange(m_DueSound, ePlayMode::None));
}
