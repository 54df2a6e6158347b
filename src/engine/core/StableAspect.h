#pragma once

class Camera;

/// Makes a camera show a fixed design area, centred and as large as the screen allows.
class StableAspect : public Component {
    COMPONENT(StableAspect, Component);

public:
    float TargetWidth() const { return m_Width; }
    float TargetHeight() const { return m_Height; }
    float HeightPerWidth() const { return m_Height / m_Width; }
    void Apply();

private:
    void OnStart() override { Apply(); }

    float m_Width = 2048;
    float m_Height = 1152;
    float m_PixelPerUnit = 100;
    Handle<Camera> m_Camera;
};
