#pragma once

#include "platform/scene/Component.h"

class AnimUIPlayer;

/// Tells how a mix turned out, with a big-success and a great-success mark. Its caller plays it in and out, or lets
/// it close by itself a second after it has played in.
class MixPopUp : public Component {
    COMPONENT(MixPopUp, Component);

public:
    static constexpr float INTERVAL_INOUT = 1.0f;

    /// 1 and above shows the big mark, 2 and above the great one as well; below 0 leaves the marks as they are.
    void PlayIn(int successLv);
    void PlayOut();
    void PlayInOut(int successLv);

private:
    void Update() override;

    Handle<Node> m_Great;
    Handle<Node> m_Big;
    Handle<AnimUIPlayer> m_Anim;
    bool m_AutoOut = false;
    /// Seconds before it plays out; not counting at 0 or below.
    float m_Wait = 0.0f;
};
