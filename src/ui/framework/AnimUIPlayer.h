#pragma once

#include "platform/scene/Component.h"

class AnimUIBase;
class ASyncImage;

/// Plays the animation parts on its node in and out as one. No request is refused: PlayIn while it goes out turns it
/// round. Its node is inactive while it is hidden, unless m_ActiveOnHide.
class AnimUIPlayer : public Component {
    COMPONENT(AnimUIPlayer, Component);

public:
    static constexpr int STATE_HIDE = 0;
    static constexpr int STATE_IN = 1;
    /// Shown.
    static constexpr int STATE_WAIT = 2;
    static constexpr int STATE_OUT = 3;

    void PlayIn() { Play(STATE_IN); }
    void PlayOut() { Play(STATE_OUT); }
    /// These jump to the pose.
    void Show();
    void Hide();

    int State() const { return m_State; }
    void SetState(int state);
    bool IsEnd() const { return m_State != STATE_IN && m_State != STATE_OUT; }
    /// False while a listed picture is on its way; a play is held back until then.
    bool CheckDoneLoad() const;
    bool CheckEnd() const;

    /// Raised just before the state changes.
    Event<>& OnAnimCompleteIn() { return m_OnAnimCompleteIn; }
    Event<>& OnAnimCompleteOut() { return m_OnAnimCompleteOut; }

private:
    void OnStart() override;
    void LateUpdate() override;
    void BeginRequest(int state);
    void Play(int state);
    void StartParts();

    int m_State = STATE_HIDE;
    std::vector<Handle<AnimUIBase>> m_AnimUIList;
    bool m_ActiveOnHide = false;
    std::vector<Handle<ASyncImage>> m_WaitASyncImages;
    bool m_IsWaitingSyncImage = false;
    /// Counts the requests, to tell when a listener has made one.
    int m_RequestCount = 0;
    Event<> m_OnAnimCompleteIn;
    Event<> m_OnAnimCompleteOut;
};
