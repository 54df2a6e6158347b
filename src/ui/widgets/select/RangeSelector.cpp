/*
 * Joins two buttons and an optional slider into one number picker. Setup wires pointer and slider
 * events so that presses, holds and slider moves all reach SetValueProcess, which stores the
 * value, refreshes the controls and then raises the callbacks. A press steps the value at once and
 * starts a hold timer, whose expiry steps it again through OnTimeOverHoldWait. Without a slider,
 * the clamp in SetValueProcess keeps the value in bounds, so SetValue takes that path too.
 */
#include "ui/widgets/select/RangeSelector.h"

#include "platform/input/Input.h"
#include "platform/ui/controls/Slider.h"
#include "ui/framework/CustomButton.h"

FIELDS(RangeSelector);

void RangeSelector::Setup() {
    SetupNumbersInformation(m_MinimumNumbersInformation);
    SetupNumbersInformation(m_SelectingNumbersInformation);
    SetupNumbersInformation(m_MaximumNumbersInformation);
    AddSliderValueChangedCallback(Bind(this, &RangeSelector::OnSliderValueChangedCallBack));

    m_OnClickButtonCallbackPair.m_Minus = Bind(this, &RangeSelector::OnClickMinusButtonCallBack);
    m_OnClickButtonCallbackPair.m_Plus = Bind(this, &RangeSelector::OnClickPlusButtonCallBack);
    using eKind = PointerEventRelay::eKind;
    m_DictPointerEventCallbackPair[eKind::PointerDown] = {
        {Bind(this, &RangeSelector::OnPointerDownMinusButtonCallback),
         Bind(this, &RangeSelector::OnPointerDownPlusButtonCallback)}};
    m_DictPointerEventCallbackPair[eKind::PointerUp] = {{Bind(this, &RangeSelector::OnPointerUpMinusButtonCallback),
                                                         Bind(this, &RangeSelector::OnPointerUpPlusButtonCallback)}};
    // Leaving the button ends a hold just as lifting the finger does. This copies the PointerUp
    // pair, so it has to come after that pair is filled.
    m_DictPointerEventCallbackPair[eKind::PointerExit] = m_DictPointerEventCallbackPair[eKind::PointerUp];

    for (const ePlusMinus side : {ePlusMinus::Minus, ePlusMinus::Plus}) {
        AddButtonClickProcess(side, Get(m_OnClickButtonCallbackPair, side));
        const auto button = GetButton(side);
        if (!button) {
            continue;
        }
        const auto relay = button->GetNode()->AddComponent<PointerEventRelay>();
        for (const auto& [kind, pair] : m_DictPointerEventCallbackPair) {
            AddPointerEventProcess(relay, kind, Get(pair, side));
        }
        // A button that goes away under the finger lets go of it too.
        relay->OnRelease() += Bind(this, [this, side] { KillHoldWaitTimer(side); });
    }
    m_MinimumNumbersInformation.Refresh();
    m_SelectingNumbersInformation.Refresh();
    m_MaximumNumbersInformation.Refresh();
    Refresh();
}

void RangeSelector::SetMinimumValue(float value) {
    // The bound goes in before the two refreshes, so that the selection and the controls are
    // refreshed with the new limit in place.
    m_MinimumNumbersInformation.SetOriginalValue(value);
    m_SelectingNumbersInformation.Refresh();
    Refresh();
}

void RangeSelector::SetMaximumValue(float value) {
    m_MaximumNumbersInformation.SetOriginalValue(value);
    // The slider may have pulled the selection in.
    m_SelectingNumbersInformation.Refresh();
    Refresh();
}

void RangeSelector::SetValue(float value) {
    // Manual has no callback of its own, so this path raises just ExecuteOnValueChanged after
    // clamping. With a slider, the value is written directly and SetValueProcess is not called
    // from here.
    if (!m_Slider) {
        SetValueProcess(eChangedValueFromType::Manual, value);
        return;
    }
    m_SelectingNumbersInformation.SetOriginalValue(value);
    m_SelectingNumbersInformation.Refresh();
    Refresh();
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

void RangeSelector::OnTimeOverHoldWait(ePlusMinus side) {
    // The amount is added for both sides, so the one for Minus has to be negative to step down.
    SetValueProcess(eChangedValueFromType::ButtonHold, GetValue() + GetValueChangeButtonClickedChangeValue(side));
}

void RangeSelector::OnPointerDown(ePlusMinus side) {
    // The unchecked dereference relies on Setup, which attaches pointer events only to a side that
    // has a button.
    const CustomButton& button = *GetButton(side);
    // Switched off by its screen, as opposed to at a bound, where a press still reports itself.
    const bool isLockedByOwner = !button.Interactable() && IsCanValueChange(side);
    if (Input::TouchCount() > 1 || isLockedByOwner || !button.IsEnableInput()) {
        return;
    }
    SetValueProcess(eChangedValueFromType::ButtonClick, GetValue() + GetValueChangeButtonClickedChangeValue(side));
    // The first step is already made here, so a release before the wait ends leaves the value one
    // step on.
    StartHoldWaitTimer(side);
}

void RangeSelector::SetValueProcess(eChangedValueFromType source, float value) {
    if (source == eChangedValueFromType::Error) {
        return;
    }
    if (!m_Slider) {
        // Nothing but this holds it to the bounds that are set.
        if (m_MinimumNumbersInformation.m_StagingValue) {
            value = std::max(value, *m_MinimumNumbersInformation.m_StagingValue);
        }
        // Applied second, so the maximum wins if the bounds cross: with minimum 5 and maximum 3, a
        // value of 4 becomes 5 and then 3.
        if (m_MaximumNumbersInformation.m_StagingValue) {
            value = std::min(value, *m_MaximumNumbersInformation.m_StagingValue);
        }
    }
    // Stored and refreshed before any callback, so a listener that calls GetValue reads the new
    // value. Nothing compares old and new: at a maximum of 10, a press of +1 asks for 11, is
    // clamped to 10 and still notifies.
    m_SelectingNumbersInformation.SetValue(value);
    Refresh();
    switch (source) {
    case eChangedValueFromType::ButtonHold: ExecuteOnValueChangedButtonHoldInternal(); break;
    case eChangedValueFromType::ButtonClick: ExecuteOnValueChangedButtonInternal(); break;
    case eChangedValueFromType::Slider: ExecuteOnValueChangedSliderInternal(); break;
    default: break;
    }
    ExecuteOnValueChanged();
}
