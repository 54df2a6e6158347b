#pragma once

#include "platform/scene/Component.h"

class Slider;
class Text;

/// A slider that writes its value into a label and reports changes. The setters always report.
class CustomSlider : public Component {
    COMPONENT(CustomSlider, Component);

public:
    const Handle<Slider>& GetSlider() const { return m_Slider; }
    float NormalizedValue() const;
    void SetNormalizedValue(float share);
    float GetValue() const;
    void SetValue(float value);
    Event<>& OnValueChanged() { return m_OnValueChanged; }

private:
    void OnStart() override;
    void ShowValue();
    void Report();

    Handle<Slider> m_Slider;
    Handle<Text> m_ValueText;
    Event<> m_OnValueChanged;
};
