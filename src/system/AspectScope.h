#pragma once

#include "platform/scene/Component.h"

class Camera;

/// Narrows a camera's viewport to a centred 16:9 area, and keeps it so when the window changes its size.
class AspectScope : public Component {
    COMPONENT(AspectScope, Component);

public:
    /// Takes the camera of its node and narrows it. One that the layout assigned is left alone.
    void CameraSetup();
    /// Leaves side bars on a screen wider than 16:9, and none on any other.
    void FixSafeArea();
    void FixSafeArea(const Rect& safeArea);
    /// Leaves bars above and below on a screen taller than 16:9; on any other it answers false and changes nothing.
    bool FixSafeAreaVertical();
    void RevertSafeAreaVertical() { FixSafeArea(); }

private:
    enum class Fit { Given, Sides, AllEdges };

    void OnCreate() override { CameraSetup(); }
    void Update() override;
    void Apply(Fit fit, const Rect& viewport);

    Handle<Camera> m_Camera;

    /// What was last asked for, and on which screen.
    Fit m_Fit = Fit::Given;
    Vector2 m_FittedScreen;
};
