#include "ui/widgets/select/BRangeSelector.h"

#include "platform/ui/Text.h"
#include "platform/ui/controls/Slider.h"
#include "ui/framework/CustomButton.h"
#include "ui/widgets/gauges/ImageNumbers.h"

FIELDS(RangeSelectorNumbersInformation, m_ImageNumbersNumbers, m_TextNumbers);
FIELDS(BRangeSelector, m_MinimumNumbersInformation, m_SelectingNumbersInformation, m_MaximumNumbersInformation,
       m_Slider, m_MinusButton, m_PlusButton, m_ValueChangeButtonClickedChangeAbsoluteValue);

void RangeSelectorNumbersInformation::SetValue(float value) {
    m_Value = value;
    if (m_ImageNumbersNumbers) {
        m_ImageNumbersNumbers->SetValue(TruncToInt(value));
    }
    if (m_TextNumbers) {
        m_TextNumbers->SetText(Format("{0:#,0}", value));
    }
}

Handle<CustomButton> BRangeSelector::GetButton(ePlusMinus side) const {
    return side == ePlusMinus::Minus ? m_MinusButton : side == ePlusMinus::Plus ? m_PlusButton : nullptr;
}

void BRangeSelector::SetValueType(eValueType type) {
    if (m_Slider && type != eValueType::Error) {
        m_Slider->SetWholeNumbers(type == eValueType::Integer);
    }
}

void BRangeSelector::SetSliderActive(bool isActive) {
    if (m_Slider) {
        m_Slider->GetNode()->SetActive(isActive);
    }
}

float BRangeSelector::GetValueChangeButtonClickedChangeValue(ePlusMinus side) const {
    const float step = m_ValueChangeButtonClickedChangeAbsoluteValue;
    return side == ePlusMinus::Plus ? step : side == ePlusMinus::Minus ? -step : -1;
}

bool BRangeSelector::IsCanValueChange(ePlusMinus side) const {
    const float value = m_SelectingNumbersInformation.GetValue();
    return (side == ePlusMinus::Plus && value < m_MaximumNumbersInformation.GetValue()) ||
           (side == ePlusMinus::Minus && value > m_MinimumNumbersInformation.GetValue());
}

void BRangeSelector::SetButtonInteractable(ePlusMinus side, bool flag) {
    if (const auto button = GetButton(side)) {
        button->SetInteractable(flag);
    }
}

void BRangeSelector::RefreshSlider() {
    if (m_Slider) {
        m_Slider->SetInteractable(!IsHold() && (IsCanValueChange(ePlusMinus::Minus) || IsCanValueChange(ePlusMinus::Plus)));
    }
}

void BRangeSelector::StartHoldWaitTimer(ePlusMinus side) {
    HoldWait(side) = HOLD_START_WAIT;
    RefreshSlider();
}

void BRangeSelector::KillHoldWaitTimer(ePlusMinus side) {
    if (std::exchange(HoldWait(side), std::nullopt)) {
        RefreshSlider();
    }
}

void BRangeSelector::OnStart() {
    for (const Handle<CustomButton>& button : {m_MinusButton, m_PlusButton}) {
        if (button) {
            button->SetRepeatButtonSE();
        }
    }
}

void BRangeSelector::Update() {
    UpdateButton(ePlusMinus::Minus);
    UpdateButton(ePlusMinus::Plus);
}

void BRangeSelector::UpdateButton(ePlusMinus side) {
    std::optional<float>& wait = HoldWait(side);
    if (!wait || !GetButton(side)->Interactable()) {
        return;
    }
    *wait -= Time::Delta();
    if (*wait <= 0) {
        *wait += HOLD_REPEAT_WAIT;
        OnTimeOverHoldWait(side);
    }
}
