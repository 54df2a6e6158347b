#pragma once

class Fade;

/// What a component that drives a Fade offers. Without a colour the fade is black, and a negative time stands for the
/// default. A fade-in starts from the present ratio, so cover the screen first.
class FadeControl {
public:
    static constexpr float DEFAULT_TIME = -1;

    void SetColor(const Color& color);
    Color GetColor() const;
    void SetFadeRatio(float ratio);
    bool IsEnableRender() const;
    bool IsComplete() const;

    void FadeIn(float time = DEFAULT_TIME, Callback<> onCompleteFunc = {});
    void FadeIn(const Color& color, float time = DEFAULT_TIME, Callback<> onCompleteFunc = {});
    void FadeInFromCurrentColor(float time = DEFAULT_TIME, Callback<> onCompleteFunc = {});
    void FadeOut(float time = DEFAULT_TIME, Callback<> onCompleteFunc = {});
    void FadeOut(const Color& color, float time = DEFAULT_TIME, Callback<> onCompleteFunc = {});
    void FadeOutFromCurrentColor(float time = DEFAULT_TIME, Callback<> onCompleteFunc = {});

protected:
    /// Once a frame.
    void UpdateBackGround();

    Handle<Fade> m_Fade;
    float m_DefaultFadeOutTime = 0.25f;
    float m_DefaultFadeInTime = 0.25f;
    Handle<Node> m_BackGround;
    Color m_CurrentColor = Color::Black();
};
