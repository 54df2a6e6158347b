#include "ui/framework/select/CustomSlider.h"

#include "platform/ui/Text.h"
#include "platform/ui/controls/Slider.h"

FIELDS(CustomSlider, m_Slider, m_ValueText, m_OnValueChanged);
REQUIRED(CustomSlider, m_Slider);

void CustomSlider::OnStart() {
    m_Slider->OnValueChanged() += Bind(this, [this](float) { Report(); });
    ShowValue();
}

float CustomSlider::NormalizedValue() const {
    return m_Slider->NormalizedValue();
}

void CustomSlider::SetNormalizedValue(float share) {
    m_Slider->SetNormalizedValue(share);
    Report();
}

float CustomSlider::GetValue() const {
    return m_Slider->GetValue();
}

void CustomSlider::SetValue(float value) {
    m_Slider->SetValue(value);
    Report();
}

void CustomSlider::ShowValue() {
    if (m_ValueText) {
        m_ValueText->SetText(ToText(GetValue()));
    }
}

void CustomSlider::Report() {
    ShowValue();
    m_OnValueChanged();
}
