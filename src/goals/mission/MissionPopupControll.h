#pragma once

class IMissionPakage;

/// Slides down from the top of the screen to say that a mission has reached its goal. It leaves when it is tapped or
/// told to, and then destroys itself.
class MissionPopupControll : public Component {
    COMPONENT(MissionPopupControll, Component);

public:
    void SetUp(const IMissionPakage& ppakage);
    /// It has stayed long enough.
    bool IsEnd() const { return m_TimeUp <= 0 && IsShown(); }
    void SetAutoDestroy();

private:
    enum class eStep { FadeIn, Loop, FadeOut, End };

    void Update() override;
    bool IsShown() const { return m_State == eStep::FadeIn || m_State == eStep::Loop; }
    void OnClickCallBack();
    void SetHeight(float height);

    float m_TimeUp = 0;
    eStep m_State = eStep::FadeIn;
    Handle<Node> m_SetNode;
};
