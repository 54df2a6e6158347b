#pragma once

class Text;

/// A frame in which a line that is too wide runs to its end, fades, and starts again. The frame's pivot is its centre
/// and the text's its left edge.
class ScrollText : public Component {
    COMPONENT(ScrollText, Component);

public:
    enum class eState { In, Start, Scroll, End, Out };

    void ResetScroll();

private:
    void OnStart() override;
    void Update() override;

    void Step(float seconds);
    void ChangeState(eState state);
    /// Adds to the text's opacity, and gives the new one.
    float Fade(float change);

    Handle<Text> m_Text;
    float m_SpeedPerSec = 128;
    float m_StartSec = 1;
    float m_ReStartWaitSec = 1;
    float m_InOutAlphaSpeedPerSec = 4;

    eState m_State = eState::Start;
    float m_StateTime = 0;
    /// None before the start.
    std::optional<Vector3> m_StartPosition;
};
