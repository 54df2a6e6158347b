#pragma once

class Image;

/// The pen that bobs over its shadow once a flavor text has been typed out.
class FlavorTextWaitIcon : public Component {
    COMPONENT(FlavorTextWaitIcon, Component);

public:
    static constexpr float FADE_TIME = 0.1f;
    /// The animation starts again after this long.
    static constexpr float CYCLE_TIME = 2;

    FlavorTextWaitIcon();

    /// Restarts the animation and the fade, and applies them at once.
    void FadeIn();

private:
    void Update() override;
    void Apply();

    Handle<Image> m_imgPen;
    Handle<Image> m_imgShadow;
    /// The pen's height over time.
    Curve m_CurvePenMoveY;
    /// The shadow's scale over time.
    Curve m_CurveShadowScale;
    float m_curveTimer = 0;
    float m_fadeTimer = 0;
};
