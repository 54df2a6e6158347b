#pragma once

// The ToggleSwitch family: ToggleSwitch and ToggleImage.

#include "platform/scene/Component.h"

class CustomButton;
class Image;
class Sprite;

/// An ON and an OFF button, of which one is decided.
class ToggleSwitch : public Component {
    COMPONENT(ToggleSwitch, Component);

public:
    void SetDecided(bool isOn);
    void SetInteractable(bool interactable);
    bool IsOn() const;
    /// With every click, also one that changes nothing.
    Event<>& OnToggle() { return m_OnToggle; }
    void OnClickOnButtonCallBack();
    void OnClickOffButtonCallBack();

private:
    void OnStart() override;

    Handle<CustomButton> m_OnButton;
    Handle<CustomButton> m_OffButton;
    Event<> m_OnToggle;
};

/// An image that shows one of two sprites.
class ToggleImage : public Component {
    COMPONENT(ToggleImage, Component);

public:
    bool Enable() const { return m_Enable; }
    void SetEnable(bool flag);

private:
    bool m_Enable = false;
    Handle<Image> m_TargetImage;
    Ref<Sprite> m_SpriteOff;
    Ref<Sprite> m_SpriteOn;
};
