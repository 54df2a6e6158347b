#pragma once

#include "platform/scene/Component.h"

/// Plays the animation parts on its node in and out as one.
class AnimUIPlayer : public Component {
    COMPONENT(AnimUIPlayer, Component);

public:
    static constexpr int STATE_HIDE = 0;
    static constexpr int STATE_IN = 1;
    /// Shown.
    static constexpr int STATE_WAIT = 2;
    static constexpr int STATE_OUT = 3;

    void PlayIn();
    void Show();
    void Hide();
    int State() const { return m_State; }

private:
    int m_State = STATE_HIDE;
};
