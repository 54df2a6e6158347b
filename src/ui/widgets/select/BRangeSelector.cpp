/*
 * Shows a minimum, a selection and a maximum, and times the repeats of a held minus or plus
 * button. The numbers come from a staged value where there is one, else from the slider. A derived
 * class starts and kills the hold waits; Update counts them down and calls its OnTimeOverHoldWait,
 * which is left to act on the repeat. Nothing here refreshes the buttons after a change of value,
 * so that falls to the derived class or the owner.
 */
#include "ui/widgets/select/BRangeSelector.h"

#include "platform/ui/Text.h"
#include "platform/ui/controls/Slider.h"
#include "ui/framework/CustomButton.h"
#include "ui/widgets/gauges/ImageNumbers.h"

FIELDS(BRangeSelectorNumbersInformation, m_ImageNumbersNumbers, m_TextNumbers);
FIELDS(RangeSelectorNumbersInformation);
FIELDS(RangeSelectorMinimumNumbersInformation);
FIELDS(RangeSelectorSelectingNumbersInformation);
FIELDS(RangeSelectorMaximumNumbersInformation);
FIELDS(BRangeSelector, m_MinimumNumbersInformation, m_SelectingNumbersInformation, m_MaximumNumbersInformation,
       m_Slider, m_MinusButton, m_PlusButton, m_ValueChangeButtonClickedChangeAbsoluteValue);

float RangeSelectorNumbersInformation::GetValue() const {
    if (m_StagingValue) {
        return *m_StagingValue;
    }
    return m_Slider ? GetOriginalValue() : -1;
}

void RangeSelectorNumbersInformation::SetValue(float value) {
    if (m_Slider) {
        // Cleared before the slider is told, as GetValue prefers a staged value and would hide the
        // slider's.
        m_StagingValue.reset();
        m_Slider->SetValue(value);
    } else {
        m_StagingValue = value;
    }
    Refresh();
}

void RangeSelectorNumbersInformation::Refresh() {
    const float value = GetValue();
    if (m_ImageNumbersNumbers) {
        // The digit pictures drop the fraction, so 2.7 shows as 2. With neither a slider nor a
        // staged value, the number shown is -1.
        m_ImageNumbersNumbers->SetValue(TruncToInt(value));
    }
    if (m_TextNumbers) {
        m_TextNumbers->SetText(Format("{0:#,0}", value));
    }
}

float RangeSelectorMinimumNumbersInformation::GetOriginalValue() const {
    return m_Slider ? m_Slider->MinValue() : -1;
}

void RangeSelectorMinimumNumbersInformation::SetOriginalValue(float value) {
    // Staged before the slider is told, so that GetValue already gives the new bound to whatever
    // the slider calls meanwhile.
    m_StagingValue = value;
    if (m_Slider) {
        m_Slider->SetMinValue(value);
    }
    Refresh();
}

float RangeSelectorSelectingNumbersInformation::GetOriginalValue() const {
    return m_Slider ? m_Slider->GetValue() : -1;
}

void RangeSelectorSelectingNumbersInformation::SetOriginalValue(float value) {
    m_StagingValue = value;
    if (m_Slider) {
        m_Slider->SetValue(value);
        // The slider holds the selection within its bounds, changed or not; a value it refused is not the selection.
        m_StagingValue.reset();
    }
}

float RangeSelectorMaximumNumbersInformation::GetOriginalValue() const {
    return m_Slider ? m_Slider->MaxValue() : -1;
}

void RangeSelectorMaximumNumbersInformation::SetOriginalValue(float value) {
    m_StagingValue = value;
    if (m_Slider) {
        m_Slider->SetMaxValue(value);
    }
    Refresh();
}

int BRangeSelector::ePlusMinusToArrayIndex(ePlusMinus side) {
    switch (side) {
    case ePlusMinus::Minus: return 0;
    case ePlusMinus::Plus: return 1;
    default: return -1;
    }
}

Handle<CustomButton> BRangeSelector::GetButton(ePlusMinus side) const {
    return Get(PlusMinusPairBaseGen<Handle<CustomButton>>{m_MinusButton, m_PlusButton}, side);
}

void BRangeSelector::SetValueType(eValueType type) {
    if (m_Slider && type != eValueType::Error) {
        m_Slider->SetWholeNumbers(eValueTypeToIsInteger(type));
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
    // Strict at both ends: from 0 to 10 with 10 selected, only minus can go on. The answer is no
    // for Error, and also when all three numbers are -1 for want of a slider.
    return (side == ePlusMinus::Plus && value < m_MaximumNumbersInformation.GetValue()) ||
           (side == ePlusMinus::Minus && m_MinimumNumbersInformation.GetValue() < value);
}

void BRangeSelector::SetButtonInteractable(ePlusMinus side, bool flag) {
    if (const auto button = GetButton(side)) {
        button->SetInteractable(flag);
    }
}

void BRangeSelector::RefreshSlider() {
    if (m_Slider) {
        // A held button locks the slider, so that the two don't change the selection at once. It
        // is also locked when the minimum equals the maximum, as neither side can move.
        m_Slider->SetInteractable(!IsHold() &&
                                  (IsCanValueChange(ePlusMinus::Minus) || IsCanValueChange(ePlusMinus::Plus)));
    }
}

void BRangeSelector::AddSliderValueChangedCallback(Callback<float> callback) {
    if (m_Slider) {
        m_Slider->OnValueChanged() += std::move(callback);
    }
}

void BRangeSelector::AddButtonClickProcess(ePlusMinus side, Callback<> callback) {
    if (const auto button = GetButton(side)) {
        button->AddListerner(std::move(callback));
    }
}

void BRangeSelector::AddPointerEventProcess(const Handle<PointerEventRelay>& relay, PointerEventRelay::eKind kind,
                                            Callback<> callback) {
    if (relay && callback) {
        relay->AddEntry(kind, std::move(callback));
    }
}

void BRangeSelector::StartHoldWaitTimer(ePlusMinus side) {
    // Set before RefreshSlider, which locks the slider because this wait exists. The side must be
    // Minus or Plus, as HoldWait takes anything else for Plus.
    HoldWait(side) = HOLD_START_WAIT;
    RefreshSlider();
}

void BRangeSelector::KillHoldWaitTimer(ePlusMinus side) {
    // The slider stays locked if the other button is still held.
    HoldWait(side).reset();
    RefreshSlider();
}

void BRangeSelector::SubtractHoldWaitTime(ePlusMinus side, float seconds) {
    if (auto& wait = HoldWait(side)) {
        *wait -= seconds;
    }
}

void BRangeSelector::AdvanceHoldWaitTime(ePlusMinus side, float seconds) {
    if (auto& wait = HoldWait(side)) {
        *wait += seconds;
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
    const auto button = GetButton(side);
    // A held button that is not interactable keeps its wait, which goes on from there once it is
    // interactable again.
    if (!button || !button->Interactable() || !IsButtonHold(side)) {
        return;
    }
    SubtractHoldWaitTime(side, Time::Delta());
    if (IsTimeOverHoldWait(side)) {
        OnTimeOverHoldWait(side);
        // Added, not set, so that an overshoot counts: 0.4 s less 0.41 s leaves -0.01, and the
        // next repeat is 0.065 s away. A long frame still gives one repeat, and the rest follow in
        // later frames. If the call above killed the wait, this does nothing.
        AdvanceHoldWaitTime(side, HOLD_REPEAT_WAIT);
    }
}
