#pragma once

#include "platform/scene/Component.h"

class AeUILayer;

/// Plays the keyframed layers below it once. They are shown only while it plays.
class AeUIAnim : public Component {
    COMPONENT(AeUIAnim, Component);

public:
    enum class eInterpolation { Linear, Bezier };

    /// Always from the beginning.
    void Play();
    /// Goes back to the first pose, and leaves the layers shown or hidden as they are.
    void Stop();
    bool IsPlaying() const { return m_IsPlaying; }
    float GetMaxSec();
    void SetLayerActive(bool flg);
    void UpdateLayers(float playSec);

private:
    void OnStart() override;
    void Update() override;
    const std::vector<Handle<AeUILayer>>& Layers();

    std::optional<std::vector<Handle<AeUILayer>>> m_AeUILayers;
    bool m_IsPlaying = false;
    float m_PlayingSec = 0;
    float m_MaxSec = 0;
};
