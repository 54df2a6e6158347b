#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

class Camera;
class Canvas;
class TouchEffect;
enum class CanvasMode;

/// Tells when a touch begins in one slot of the touch tracker.
class TouchInfoAdapter {
public:
    enum class eState { None, TouchJustNow, Touching };

    TouchInfoAdapter& Setup(int in_index);
    void Update();
    eState GetState() const { return state; }
    Vector2 GetPosition() const;

private:
    int index = 0;
    eState state = eState::None;
};

/// Shows a mark at every new touch, above all else. Its pool never grows: the oldest mark is cut short instead.
class TouchEffectManager : public Component {
    COMPONENT(TouchEffectManager, Component);

public:
    void Setup();
    void ChangeRenderMode(CanvasMode mode);
    void ChangeCamera(const Handle<Camera>& camera);

private:
    void OnStart() override { Setup(); }
    void Update() override;
    void PlayAt(Vector2 position);
    void UseCamera(const Handle<Camera>& camera);

    Handle<Canvas> m_Canvas;
    /// Places the marks, so it is always the one that draws them.
    Handle<Camera> m_uiCamera;
    Handle<Camera> m_wCamera;
    int m_EffectLimit = 0;
    Handle<TouchEffect> m_EffectTemplate;

    /// Oldest first.
    std::vector<Handle<TouchEffect>> m_ActiveEffects;
    std::vector<Handle<TouchEffect>> m_InactiveEffects;
    std::vector<TouchInfoAdapter> m_TouchInfos;
    int m_FullUILayer = Layers::IndexOf("FullUI");
    int m_SystemUILayer = Layers::IndexOf("SystemUI");
};
