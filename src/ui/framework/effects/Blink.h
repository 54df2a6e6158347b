#pragma once

// The Blink family: BlinkColor and BlinkCanvasGroup.

#include "platform/scene/Component.h"

class CanvasGroup;
class Graphic;

// A pulse takes 2 pi / m_Speed seconds. With m_Sync it follows the scene's clock, so that all pulse in step.

/// Pulses a graphic between its own colour and another.
class BlinkColor : public Component {
    COMPONENT(BlinkColor, Component);

public:
    // Neither touches the graphic before its own colour has been recorded, ahead of the first update.
    void ForceUpdate(bool isUpdateTimeCount);
    /// Puts the graphic's own colour back.
    void Reset();

private:
    void OnStart() override;
    void Update() override { ForceUpdate(true); }

    Handle<Graphic> m_TargetGraphic;
    Color m_BlinkColor = Color::White();
    float m_Speed = 1;
    bool m_Sync = true;
    bool m_IsSaved = false;
    Color m_Color;
    float m_TimeCount = 0;
};

/// Pulses the canvas group on its node between two opacities.
class BlinkCanvasGroup : public Component {
    COMPONENT(BlinkCanvasGroup, Component);

public:
    /// Leaves the group opaque and disables itself.
    void Stop();

private:
    void OnStart() override;
    void Update() override;

    Handle<CanvasGroup> m_CanvasGroup;
    float m_MaxValue = 1;
    float m_MinValue = 0;
    float m_Speed = 1;
    float m_TimeOffsetSec = 0;
    bool m_Sync = true;
    float m_TimeCount = 0;
};
