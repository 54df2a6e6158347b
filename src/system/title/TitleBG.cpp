/*
 * Plays the title's background model by handing clips to an animation controller. OnCreate
 * registers the clips, which must happen before Play asks for one by name, and the time queries
 * read the controller directly.
 */
#include "system/title/TitleBG.h"

#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/model/CsbHandler.h"

FIELDS(TitleBG, m_CsbHndl, m_CorvelAnimCtrl, m_CorvelAnimClipHolders);
REQUIRED(TitleBG, m_CsbHndl, m_CorvelAnimCtrl);

void TitleBG::OnCreate() {
    // The clips are added between Open and Close.
    m_CorvelAnimCtrl->Open();
    for (const Handle<CorvelAnimClipHolder>& clip : m_CorvelAnimClipHolders) {
        m_CorvelAnimCtrl->AddClip(m_CsbHndl, clip);
    }
    m_CorvelAnimCtrl->Close();
}

void TitleBG::Play(eAnimType type) {
    m_CurrentAnimType = type;
    if (type == eAnimType::Intro) {
        m_CorvelAnimCtrl->Play("start", 0, WrapMode::ClampForever);
    } else if (type == eAnimType::Loop) {
        m_CorvelAnimCtrl->Play("loop", 0, WrapMode::Loop);
    }
}

float TitleBG::GetPlayTime() const {
    return m_CorvelAnimCtrl->m_AnimationPlayTime;
}

float TitleBG::GetNormalizePlayTime() const {
    return m_CorvelAnimCtrl->m_NormalizedPlayTime;
}

bool TitleBG::IsPlaying() const {
    // A clamped clip stays on its last frame, so its end is read from the time: 0.4 still plays, 1
    // does not.
    if (m_CorvelAnimCtrl->m_WrapMode == WrapMode::ClampForever) {
        return GetNormalizePlayTime() < 1;
    }
    return m_CorvelAnimCtrl->GetPlayState() == CorvelAnimCtrl::ePlayState_Play;
}
