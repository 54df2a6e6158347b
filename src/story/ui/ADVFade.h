#pragma once

class Image;

/// The colour over the whole story screen.
class ADVFade : public Component {
    COMPONENT(ADVFade, Component);

public:
    bool IsFade() const { return m_IsFade; }
    void Set(Color color);
    /// From the present colour.
    void Fade(Color color, float time);

private:
    void Update() override;
    void Show(Color color);

    Handle<Image> m_Image;
    Color m_NowColor = Color::Black();
    Color m_StartColor = Color::Black();
    Color m_EndColor = Color::Black();
    bool m_IsFade = false;
    float m_Duration = 0;
    float m_Time = 0;
};
