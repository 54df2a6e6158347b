#pragma once

#include "ui/widgets/select/BRangeSelector.h"

/// The two click callbacks of a range selector's buttons.
struct OnClickButtonPlusMinusCallbackPair : PlusMinusPairBaseGen<Callback<>> {};
/// The two callbacks of one kind of pointer event on the buttons.
struct PointerEventPlusMinusCallbackPair : PlusMinusPairBaseGen<Callback<>> {};

/// Chooses a count by slider or by steps. The screen calls Setup once, and then sets the bounds and the value.
class RangeSelector : public BRangeSelector {
    COMPONENT(RangeSelector, BRangeSelector);

public:
    void Setup();
    void SetMinimumValue(float value);
    void SetMaximumValue(float value);
    /// With a slider, the value never leaves the bounds.
    void SetValue(float value);
    /// -1 before there is one.
    float GetValue() const { return m_SelectingNumbersInformation.GetValue(); }

    /// Lasts until the next Refresh, which every change brings.
    void SetInteractable(bool flag);
    /// Makes usable what can change the value.
    void Refresh();

    // A press acts at once, so a click itself changes nothing.
    void OnClickMinusButtonCallBack() {}
    void OnClickPlusButtonCallBack() {}
    void OnPointerDownMinusButtonCallback() { OnPointerDown(ePlusMinus::Minus); }
    void OnPointerDownPlusButtonCallback() { OnPointerDown(ePlusMinus::Plus); }
    void OnPointerUpMinusButtonCallback() { KillHoldWaitTimer(ePlusMinus::Minus); }
    void OnPointerUpPlusButtonCallback() { KillHoldWaitTimer(ePlusMinus::Plus); }
    void OnSliderValueChangedCallBack(float value) { SetValueProcess(eChangedValueFromType::Slider, value); }

private:
    void OnTimeOverHoldWait(ePlusMinus side) override;

    void OnPointerDown(ePlusMinus side);
    void SetValueProcess(eChangedValueFromType source, float value);

    OnClickButtonPlusMinusCallbackPair m_OnClickButtonCallbackPair;
    std::map<PointerEventRelay::eKind, PointerEventPlusMinusCallbackPair> m_DictPointerEventCallbackPair;
};
