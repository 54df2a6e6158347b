#include "ui/widgets/select/RangeSelector.h"

#include "platform/input/Input.h"
#include "platform/ui/controls/Slider.h"
#include "ui/framework/CustomButton.h"
#include "ui/widgets/select/PointerEventRelay.h"

FIELDS(RangeSelector);

void RangeSelector::Setup() {
    if (m_Slider) {
        m_Slider->OnValueChanged() += Bind(this, &RangeSelector::OnSliderValueChangedCallBack);
        m_MinimumNumbersInformation.SetValue(m_Slider->MinValue());
        m_MaximumNumbersInformation.SetValue(m_Slider->MaxValue());
        FollowSlider();
    }
    for (const ePlusMinus side : {ePlusMinus::Minus, ePlusMinus::Plus}) {
        if (const auto button = GetButton(side)) {
            const auto relay = button->GetNode()->AddComponent<PointerEventRelay>();
            relay->OnPress() += Bind(this, [this, side] { OnPress(side); });
            relay->OnRelease() += Bind(this, [this, side] { KillHoldWaitTimer(side); });
        }
    }
}

void RangeSelector::SetMinimumValue(float value) {
    m_MinimumNumbersInformation.SetValue(value);
    if (m_Slider) {
        m_Slider->SetMinValue(value);
    }
    FollowSlider();
}

void RangeSelector::SetMaximumValue(float value) {
    m_MaximumNumbersInformation.SetValue(value);
    if (m_Slider) {
        m_Slider->SetMaxValue(value);
    }
    FollowSlider();
}

void RangeSelector::SetValue(float value) {
    if (m_Slider) {
        m_Slider->SetValue(value);
    } else {
        SetValueProcess(eChangedValueFromType::Manual, value);
    }
}

void RangeSelector::SetInteractable(bool flag) {
    SetButtonInteractable(ePlusMinus::Minus, flag);
    SetButtonInteractable(ePlusMinus::Plus, flag);
    if (m_Slider) {
        m_Slider->SetInteractable(flag);
    }
}

void RangeSelector::Refresh() {
    RefreshButton(ePlusMinus::Minus);
    RefreshButton(ePlusMinus::Plus);
    RefreshSlider();
}

void RangeSelector::FollowSlider() {
    if (m_Slider) {
        m_SelectingNumbersInformation.SetValue(m_Slider->GetValue());
    }
    Refresh();
}

void RangeSelector::OnPress(ePlusMinus side) {
    const CustomButton& button = *GetButton(side);
    const bool isLockedByOwner = !button.Interactable() && IsCanValueChange(side);
    if (Input::TouchCount() > 1 || isLockedByOwner || !button.IsEnableInput()) {
        return;
    }
    Step(eChangedValueFromType::ButtonClick, side);
    StartHoldWaitTimer(side);
}

void RangeSelector::Step(eChangedValueFromType source, ePlusMinus side) {
    const float value = GetValue() + GetValueChangeButtonClickedChangeValue(side);
    SetValueProcess(source, Clamp(value, m_MinimumNumbersInformation.GetValue(), m_MaximumNumbersInformation.GetValue()));
}

void RangeSelector::SetValueProcess(eChangedValueFromType source, float value) {
    if (m_Slider) {
        m_Slider->SetValue(value);
    } else {
        m_SelectingNumbersInformation.SetValue(value);
    }
    FollowSlider();
    switch (source) {
    case eChangedValueFromType::Slider: OnValueChangedSliderInternal()(); break;
    case eChangedValueFromType::ButtonClick: OnValueChangedButtonInternal()(); break;
    case eChangedValueFromType::ButtonHold: OnValueChangedButtonHoldInternal()(); break;
    default: break;
    }
    OnValueChanged()();
}
