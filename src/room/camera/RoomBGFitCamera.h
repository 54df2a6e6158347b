#pragma once

#include "platform/scene/Component.h"

class Camera;

/// Sizes the background's camera so that the background picture fills the screen's width.
class RoomBGFitCamera : public Component {
    COMPONENT(RoomBGFitCamera, Component);

public:
    /// Pixels.
    float m_BGWidth = 1920;
    float m_BGHeight = 1080;
    /// World units a pixel.
    float m_PixelUnit = 0.01f;

protected:
    void OnCreate() override;
};
