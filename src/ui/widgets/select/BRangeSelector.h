#pragma once

class CustomButton;
class ImageNumbers;
class Slider;
class Text;

/// One of the three numbers of a range selector, in digit pictures, in a text, or in both.
struct RangeSelectorNumbersInformation {
    RECORD(RangeSelectorNumbersInformation);

    /// -1 before there is one.
    float GetValue() const { return m_Value; }
    void SetValue(float value);

    Handle<ImageNumbers> m_ImageNumbersNumbers;
    Handle<Text> m_TextNumbers;
    float m_Value = -1;
};

/// The parts of a range selector: a slider, a minus and a plus button that repeat while held, and three numbers. Any of
/// them may be missing.
class BRangeSelector : public Component {
    COMPONENT(BRangeSelector, Component);

public:
    static constexpr float HOLD_START_WAIT = 0.4f;
    static constexpr float HOLD_REPEAT_WAIT = 0.075f;

    enum class eValueType { Error, Integer, Float };
    enum class ePlusMinus { Error, Minus, Plus };
    enum class eChangedValueFromType { Error, None, Slider, ButtonClick, ButtonHold, Manual };

    const Handle<Slider>& GetSlider() const { return m_Slider; }
    Handle<CustomButton> GetButton(ePlusMinus side) const;
    const Handle<CustomButton>& GetMinusButton() const { return m_MinusButton; }
    const Handle<CustomButton>& GetPlusButton() const { return m_PlusButton; }
    const auto& GetMinimumNumbersInformation() const { return m_MinimumNumbersInformation; }
    const auto& GetSelectingNumbersInformation() const { return m_SelectingNumbersInformation; }
    const auto& GetMaximumNumbersInformation() const { return m_MaximumNumbersInformation; }

    void SetValueType(eValueType type);
    void SetSliderActive(bool isActive);
    /// The step, without and with its sign.
    float GetValueChangeButtonClickedChangeAbsoluteValue() const { return m_ValueChangeButtonClickedChangeAbsoluteValue; }
    float GetValueChangeButtonClickedChangeValue(ePlusMinus side) const;

    /// Whether a finger is on either button.
    bool IsHold() const { return m_MinusWait || m_PlusWait; }
    bool IsCanValueChange(ePlusMinus side) const;
    void SetButtonInteractable(ePlusMinus side, bool flag);
    void RefreshButton(ePlusMinus side) { SetButtonInteractable(side, IsCanValueChange(side)); }
    void RefreshSlider();

    /// After any of the three below, and after a change by code.
    Event<>& OnValueChanged() { return m_OnValueChanged; }
    Event<>& OnValueChangedSliderInternal() { return m_OnValueChangedSliderInternal; }
    Event<>& OnValueChangedButtonInternal() { return m_OnValueChangedButtonInternal; }
    Event<>& OnValueChangedButtonHoldInternal() { return m_OnValueChangedButtonHoldInternal; }

protected:
    /// A held button is due to repeat.
    virtual void OnTimeOverHoldWait(ePlusMinus side) = 0;

    void OnStart() override;
    void Update() override;
    void StartHoldWaitTimer(ePlusMinus side);
    void KillHoldWaitTimer(ePlusMinus side);

    RangeSelectorNumbersInformation m_MinimumNumbersInformation;
    RangeSelectorNumbersInformation m_SelectingNumbersInformation;
    RangeSelectorNumbersInformation m_MaximumNumbersInformation;
    Handle<Slider> m_Slider;

private:
    std::optional<float>& HoldWait(ePlusMinus side) { return side == ePlusMinus::Minus ? m_MinusWait : m_PlusWait; }
    void UpdateButton(ePlusMinus side);

    Handle<CustomButton> m_MinusButton;
    Handle<CustomButton> m_PlusButton;
    float m_ValueChangeButtonClickedChangeAbsoluteValue = 1;

    /// Seconds to the next repeat, while the button is held.
    std::optional<float> m_MinusWait;
    std::optional<float> m_PlusWait;
    Event<> m_OnValueChangedSliderInternal;
    Event<> m_OnValueChangedButtonInternal;
    Event<> m_OnValueChangedButtonHoldInternal;
    Event<> m_OnValueChanged;
};
