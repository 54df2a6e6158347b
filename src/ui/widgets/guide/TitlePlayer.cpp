/*
 * Plays a one-shot animation: Play shows the node and starts the clip, then Update waits for its
 * end and may hide the node again.
 */
#include "ui/widgets/guide/TitlePlayer.h"

#include "platform/animation/ClipPlayer.h"

FIELDS(TitlePlayer, m_Anim, m_RenderOffOnPlayEnd);
REQUIRED(TitlePlayer, m_Anim);

void TitlePlayer::Play() {
    m_Mode = eMode::Playing;
    SetEnableRender(true);
    m_Anim->Stop();
    // Without clips nothing starts.
    if (!m_Anim->States().empty()) {
        m_Anim->Play(m_Anim->States().front()->name);
    }
}

void TitlePlayer::Update() {
    if (!IsPlaying() || m_Anim->IsPlaying()) {
        return;
    }
    m_Mode = eMode::None;
    if (m_RenderOffOnPlayEnd) {
        SetEnableRender(false);
    }
}
