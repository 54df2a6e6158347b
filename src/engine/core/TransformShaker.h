#pragma once

/// Shakes a node within a radius of `intensity` for intensity / decay seconds, and leaves it where it last was.
class TransformShaker : public Component {
    COMPONENT(TransformShaker, Component);

public:
    void Play(float decay, float intensity, const Handle<Node>& refTransform);
    void Stop() { m_IsShaking = false; }

private:
    void Update() override;

    float m_Decay = 0;
    float m_Intensity = 0;
    float m_WorkIntensity = 0;
    Handle<Node> m_Transform;
    Vector3 m_OriginPos;
    bool m_IsShaking = false;
};
