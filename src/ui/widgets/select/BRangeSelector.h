#pragma once

#include "ui/widgets/select/PointerEventRelay.h"

class CustomButton;
class ImageNumbers;
class Slider;
class Text;

/// One of the three numbers of a range selector, in digit pictures, in a text, or in both.
struct BRangeSelectorNumbersInformation {
    RECORD(BRangeSelectorNumbersInformation);

    virtual ~BRangeSelectorNumbersInformation() = default;

    virtual void Setup() {}
    virtual float GetValue() const = 0;
    /// What the slider holds; -1 without one.
    virtual float GetOriginalValue() const = 0;
    virtual void SetOriginalValue(float value) = 0;

    Handle<ImageNumbers> m_ImageNumbersNumbers;
    Handle<Text> m_TextNumbers;
    /// The selector's, from its Setup.
    Handle<Slider> m_Slider;
    /// A value set and not yet taken over by the slider.
    std::optional<float> m_StagingValue;
};

struct RangeSelectorNumbersInformation : BRangeSelectorNumbersInformation {
    RECORD(RangeSelectorNumbersInformation, BRangeSelectorNumbersInformation);

    /// The staged value, else the slider's, else -1.
    float GetValue() const override;
    /// Staged without a slider; with one, the slider takes it.
    void SetValue(float value);
    void Refresh();
};

struct RangeSelectorMinimumNumbersInformation : RangeSelectorNumbersInformation {
    RECORD(RangeSelectorMinimumNumbersInformation, RangeSelectorNumbersInformation);

    float GetOriginalValue() const override;
    void SetOriginalValue(float value) override;
};

struct RangeSelectorSelectingNumbersInformation : RangeSelectorNumbersInformation {
    RECORD(RangeSelectorSelectingNumbersInformation, RangeSelectorNumbersInformation);

    float GetOriginalValue() const override;
    void SetOriginalValue(float value) override;
};

struct RangeSelectorMaximumNumbersInformation : RangeSelectorNumbersInformation {
    RECORD(RangeSelectorMaximumNumbersInformation, RangeSelectorNumbersInformation);

    float GetOriginalValue() const override;
    void SetOriginalValue(float value) override;
};

/// One thing for the minus side and one for the plus side.
template <class T>
struct PlusMinusPairBaseGen {
    T m_Minus{};
    T m_Plus{};

    static constexpr int HowManyCallbacks() { return 2; }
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

    static bool eValueTypeToIsInteger(eValueType type) { return type == eValueType::Integer; }
    /// -1 for Error.
    static int ePlusMinusToArrayIndex(ePlusMinus side);
    /// Empty for Error.
    template <class T>
    static T Get(const PlusMinusPairBaseGen<T>& pair, ePlusMinus side);

    const Handle<Slider>& GetSlider() const { return m_Slider; }
    Handle<CustomButton> GetButton(ePlusMinus side) const;
    const Handle<CustomButton>& GetMinusButton() const { return m_MinusButton; }
    const Handle<CustomButton>& GetPlusButton() const { return m_PlusButton; }
    const RangeSelectorMinimumNumbersInformation& GetMinimumNumbersInformation() const {
        return m_MinimumNumbersInformation;
    }
    const RangeSelectorSelectingNumbersInformation& GetSelectingNumbersInformation() const {
        return m_SelectingNumbersInformation;
    }
    const RangeSelectorMaximumNumbersInformation& GetMaximumNumbersInformation() const {
        return m_MaximumNumbersInformation;
    }

    void SetValueType(eValueType type);
    void SetSliderActive(bool isActive);
    /// The step, without and with its sign.
    float GetValueChangeButtonClickedChangeAbsoluteValue() const {
        return m_ValueChangeButtonClickedChangeAbsoluteValue;
    }
    float GetValueChangeButtonClickedChangeValue(ePlusMinus side) const;

    /// Whether a finger is on either button.
    bool IsHold() const { return IsButtonHold(ePlusMinus::Minus) || IsButtonHold(ePlusMinus::Plus); }
    bool IsButtonHold(ePlusMinus side) const { return HoldWait(side).has_value(); }
    bool IsCanValueChange(ePlusMinus side) const;
    void SetButtonInteractable(ePlusMinus side, bool flag);
    void RefreshButton(ePlusMinus side) { SetButtonInteractable(side, IsCanValueChange(side)); }
    void RefreshSlider();

    /// After any of the three below, and after a change by code.
    Event<>& OnValueChanged() { return m_OnValueChanged; }
    Event<>& OnValueChangedSliderInternal() { return m_OnValueChangedSliderInternal; }
    Event<>& OnValueChangedButtonInternal() { return m_OnValueChangedButtonInternal; }
    Event<>& OnValueChangedButtonHoldInternal() { return m_OnValueChangedButtonHoldInternal; }
    void ExecuteOnValueChanged() { m_OnValueChanged(); }
    void ExecuteOnValueChangedSliderInternal() { m_OnValueChangedSliderInternal(); }
    void ExecuteOnValueChangedButtonInternal() { m_OnValueChangedButtonInternal(); }
    void ExecuteOnValueChangedButtonHoldInternal() { m_OnValueChangedButtonHoldInternal(); }

protected:
    /// A held button is due to repeat.
    virtual void OnTimeOverHoldWait(ePlusMinus side) = 0;

    void SetupNumbersInformation(BRangeSelectorNumbersInformation& info) { info.m_Slider = m_Slider; }
    void AddSliderValueChangedCallback(Callback<float> callback);
    void AddButtonClickProcess(ePlusMinus side, Callback<> callback);
    /// Nothing without a relay or a callback.
    static void AddPointerEventProcess(const Handle<PointerEventRelay>& relay, PointerEventRelay::eKind kind,
                                       Callback<> callback);

    // The wait of a held button; none while it is not held.
    void StartHoldWaitTimer(ePlusMinus side);
    void KillHoldWaitTimer(ePlusMinus side);
    /// The first wait again, leaving the slider as it is.
    void RestartHoldWaitTimer(ePlusMinus side) { HoldWait(side) = HOLD_START_WAIT; }
    void SubtractHoldWaitTime(ePlusMinus side, float seconds);
    void AdvanceHoldWaitTime(ePlusMinus side, float seconds);
    /// 0 while it is not held.
    float GetHoldWaitTime(ePlusMinus side) const { return HoldWait(side).value_or(0); }
    bool IsTimeOverHoldWait(ePlusMinus side) const { return IsButtonHold(side) && *HoldWait(side) <= 0; }

    void OnStart() override;
    void Update() override;

    RangeSelectorMinimumNumbersInformation m_MinimumNumbersInformation;
    RangeSelectorSelectingNumbersInformation m_SelectingNumbersInformation;
    RangeSelectorMaximumNumbersInformation m_MaximumNumbersInformation;
    Handle<Slider> m_Slider;

private:
    std::optional<float>& HoldWait(ePlusMinus side) { return side == ePlusMinus::Minus ? m_MinusWait : m_PlusWait; }
    const std::optional<float>& HoldWait(ePlusMinus side) const {
        return side == ePlusMinus::Minus ? m_MinusWait : m_PlusWait;
    }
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

template <class T>
T BRangeSelector::Get(const PlusMinusPairBaseGen<T>& pair, ePlusMinus side) {
    switch (side) {
    case ePlusMinus::Minus: return pair.m_Minus;
    case ePlusMinus::Plus: return pair.m_Plus;
    default: return {};
    }
}
