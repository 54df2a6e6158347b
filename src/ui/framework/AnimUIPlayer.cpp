/*
 * Starts all animation parts of a node together and waits for the last to finish. A request
 * collects the parts afresh and sets the state; LateUpdate then starts parts held back for
 * pictures, or raises the event and settles the state.
 */
#include "ui/framework/AnimUIPlayer.h"

#include "platform/animation/Tween.h"
#include "ui/framework/anim/AnimUIBase.h"
#include "ui/widgets/ASyncImage.h"

FIELDS(AnimUIPlayer, m_ActiveOnHide, m_WaitASyncImages, m_OnAnimCompleteIn, m_OnAnimCompleteOut);
METHODS(AnimUIPlayer, PlayIn, PlayOut, Show, Hide);

void AnimUIPlayer::OnStart() {
    // Applies the hidden state to the node, unless a request has come before the start.
    if (m_State == STATE_HIDE) {
        SetState(STATE_HIDE);
    }
}

void AnimUIPlayer::SetState(int state) {
    m_State = state;
    GetNode()->SetActive(state != STATE_HIDE || m_ActiveOnHide);
}

void AnimUIPlayer::BeginRequest(int state) {
    ++m_RequestCount;
    m_IsWaitingSyncImage = false;
    m_AnimUIList = GetNode()->GetComponents<AnimUIBase>();
    SetState(state);
}

void AnimUIPlayer::Play(int state) {
    BeginRequest(state);
    StartParts();
}

void AnimUIPlayer::StartParts() {
    m_IsWaitingSyncImage = !CheckDoneLoad();
    for (const auto& part : m_AnimUIList) {
        if (m_IsWaitingSyncImage) {
            part->PrepareOnce();
        } else {
            m_State == STATE_IN ? part->PlayIn() : part->PlayOut();
        }
    }
}

void AnimUIPlayer::Show() {
    BeginRequest(STATE_WAIT);
    for (const auto& part : m_AnimUIList) {
        part->Show();
    }
}

void AnimUIPlayer::Hide() {
    BeginRequest(STATE_HIDE);
    for (const auto& part : m_AnimUIList) {
        part->Hide();
    }
}

bool AnimUIPlayer::CheckDoneLoad() const {
    return std::ranges::none_of(m_WaitASyncImages, [](const Handle<ASyncImage>& image) {
        // Empty entries and pictures without a sprite handler don't count, or the play would wait
        // for them forever.
        return image && image->GetSpriteHandler() && !image->IsDoneLoad();
    });
}

bool AnimUIPlayer::CheckEnd() const {
    return std::ranges::none_of(m_AnimUIList, [](const Handle<AnimUIBase>& part) { return part && part->IsPlaying(); });
}

void AnimUIPlayer::LateUpdate() {
    if (IsEnd()) {
        return;
    }
    if (m_IsWaitingSyncImage) {
        StartParts();
        return;
    }
    if (!CheckEnd()) {
        return;
    }
    const bool isIn = m_State == STATE_IN;
    const int requests = m_RequestCount;
    (isIn ? m_OnAnimCompleteIn : m_OnAnimCompleteOut)();
    // The listener has made a new request, such as PlayOut from the end of PlayIn; settling now
    // would overwrite its state.
    if (requests != m_RequestCount) {
        return;
    }
    Tween::Stop(GetNode());
    SetState(isIn ? STATE_WAIT : STATE_HIDE);
}
