#pragma once

#include "platform/scene/Component.h"

class Camera;

/// Sizes the camera on its node, once, so that a picture of the base size is wholly in view.
class AdjustOrthographicCamera : public Component {
    COMPONENT(AdjustOrthographicCamera, Component);

public:
    void AdjustOrthographic();

private:
    void OnStart() override;

    float m_BaseWidth = 1920;
    float m_BaseHeight = 1080;
    float m_BasePixelPerUnit = 100;
    bool m_IsDestroyOnStart = true;
    Handle<Camera> m_Camera;
};
