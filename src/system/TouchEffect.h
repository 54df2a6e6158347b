#pragma once

#include "ui/framework/action/ActionAggregation.h"

class Camera;
class Canvas;

/// The mark of one touch. It hides itself when its timeline ends.
class TouchEffect : public ActionAggregation {
    COMPONENT(TouchEffect, ActionAggregation);

public:
    /// At a screen point, turned at random.
    void Play(Vector2 pos, const Handle<Canvas>& canvas, const Handle<Camera>& uicamera, const Handle<Camera>& wcamera);

private:
    void Update() override;
};
