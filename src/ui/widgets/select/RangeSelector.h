#pragma once

#include "ui/widgets/select/BRangeSelector.h"

/// Chooses a count by slider or by steps. The screen calls Setup once, and then sets the bounds and the value.
class RangeSelector : public BRangeSelector {
    COMPONENT(RangeSelector, BRangeSelector);

public:
    void Setup();
    void SetMinimumValue(float value);
    void SetMaximumValue(float value);
    /// With a slider, the value never leaves the bounds.
    void SetValue(float value);
    float GetValue() const { return m_SelectingNumbersInformation.GetValue(); }

    /// Lasts until the next Refresh, which every change brings.
    void SetInteractable(bool flag);
    /// Makes usable what can change the value.
    void Refresh();

private:
    void OnTimeOverHoldWait(ePlusMinus side) override { Step(eChangedValueFromType::ButtonHold, side); }

    void OnPress(ePlusMinus side);
    void OnSliderValueChangedCallBack(float value) { SetValueProcess(eChangedValueFromType::Slider, value); }
    void Step(eChangedValueFromType source, ePlusMinus side);
    void SetValueProcess(eChangedValueFromType source, float value);
    void FollowSlider();
};
