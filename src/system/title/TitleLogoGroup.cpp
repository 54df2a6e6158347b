/*
 * Shows a row of logos, each taken by UpdateLogo through fade in, voice and display, and fade out.
 * PlayInLogo starts the logo at the current index and closes the group when the index runs past
 * the last. A touch starts the fade out early and sets the skip flag, which makes the End step
 * close the group instead of going on. The speaker found for the first voice is kept for the later
 * ones.
 */
#include "system/title/TitleLogoGroup.h"

#include "assets/sound/VoiceController.h"
#include "net/APIUtility.h"
#include "system/GameSystem.h"
#include "system/title/TitleLogoFadeManager.h"

FIELDS(TitleLogoGroup, m_LogoObjs, m_TitleLogoFadeManager);
REQUIRED(TitleLogoGroup, m_TitleLogoFadeManager);
METHODS(TitleLogoGroup, OnClick);

namespace {

eSoundVoiceControllListDB VoiceOfLogo(int index) {
    using enum eSoundVoiceControllListDB;
    constexpr std::array VOICES{Logo_A, Logo_B, Logo_C, Logo_D};
    // More logos than voices is allowed: index 4 is outside the array and gets Logo_A.
    return HasIndex(VOICES, index) ? VOICES[index] : Logo_A;
}

} // namespace

void TitleLogoGroup::Open() {
    UIGroup::Open();
    m_IsEnd = m_IsSkipped = false;
    m_CurrentIndex = 0;
    for (const Handle<Node>& logo : m_LogoObjs) {
        logo->SetActive(false);
    }
    PlayInLogo();
}

void TitleLogoGroup::PlayInLogo() {
    if (HasIndex(m_LogoObjs, m_CurrentIndex)) {
        m_LogoObjs[m_CurrentIndex]->SetActive(true);
        // Starts fully covered, so the logo just switched on appears through the fade and not at
        // once.
        m_TitleLogoFadeManager->SetFadeRatio(1);
        m_TitleLogoFadeManager->FadeIn(LOGO_FADE_COLOR, LOGO_FADE_TIME);
        m_LogoStep = eLogoStep::In;
    } else {
        m_IsEnd = true;
    }
    if (m_IsEnd) {
        Close();
    }
}

void TitleLogoGroup::PlayOutLogo() {
    m_TitleLogoFadeManager->FadeOut(LOGO_FADE_COLOR, LOGO_FADE_TIME);
    m_LogoStep = eLogoStep::Out;
}

void TitleLogoGroup::Update() {
    UIGroup::Update();
    // The logos wait while the group itself is opening or closing.
    if (IsIdle()) {
        UpdateLogo();
    }
}

void TitleLogoGroup::UpdateLogo() {
    switch (m_LogoStep) {
    case eLogoStep::Hide: break;
    case eLogoStep::In:
        if (m_TitleLogoFadeManager->IsComplete()) {
            PlayVoice();
            m_DispTimeCount = 0;
            m_LogoStep = eLogoStep::Idle;
        }
        break;
    case eLogoStep::Idle:
        m_DispTimeCount += Time::Delta();
        // The count starts after the fade in, so an untouched logo takes a little over 0.3 + 1.1 +
        // 0.3 = 1.7 seconds.
        if (m_DispTimeCount > LOGO_DISPLAY_TIME) {
            PlayOutLogo();
        }
        break;
    case eLogoStep::Out:
        if (m_TitleLogoFadeManager->IsComplete()) {
            m_LogoObjs.at(m_CurrentIndex)->SetActive(false);
            m_LogoStep = eLogoStep::End;
        }
        break;
    case eLogoStep::End:
        if (m_IsSkipped) {
            Close();
        } else {
            ++m_CurrentIndex;
            PlayInLogo();
        }
        break;
    }
}

void TitleLogoGroup::PlayVoice() {
    // Before sign-up the speaker is fixed. The cue sheet index is then 0 and not -1, so the block
    // below does not replace it.
    if (APIUtility::IsNeedSignup()) {
        m_RequestCueSheetIndex = 0;
        m_RequestNamedIndex = -1;
    }
    const auto voice = GameSystem::Inst()->VoiceCtrl()->Request(VoiceOfLogo(m_CurrentIndex), m_RequestCueSheetIndex,
                                                                m_RequestNamedIndex);
    m_VoiceCtrlReqID = voice.m_UniqueID;
    // Both are -1 only while no speaker is set. The indices that come back with the first voice
    // are stored, and the next logos request the same speaker.
    if (m_RequestCueSheetIndex == -1 && m_RequestNamedIndex == -1) {
        m_RequestCueSheetIndex = voice.m_RequestCueSheetIndex;
        m_RequestNamedIndex = voice.m_RequestNamedIndex;
    }
}

void TitleLogoGroup::OnClick() {
    // A fade out that is already running is not started again.
    if (m_LogoStep < eLogoStep::Out) {
        PlayOutLogo();
    }
    m_IsEnd = m_IsSkipped = true;
    if (m_VoiceCtrlReqID != -1) {
        // The exchange forgets the ID as it stops the voice, so a second touch does not stop the
        // same request twice.
        GameSystem::Inst()->VoiceCtrl()->StopRequest(std::exchange(m_VoiceCtrlReqID, -1));
    }
}
