#pragma once

#include "data/master/TextIds.h"

class CustomSlider;
class Text;
class ToggleSwitch;

/// One row of the option window: a title and a slider, a switch or a choice between texts. It remembers the value it
/// opened with and the default, and can go back to either.
class OptionMenuItem : public Component {
    COMPONENT(OptionMenuItem, Component);

public:
    enum class eType { Title, Slider, Toggle, Toggle2, Selector };

    eType Type() const { return m_Type; }
    /// Raised by every change that the player makes, and by the setters of the slider.
    Event<>& OnValueChanged() { return m_OnValueChanged; }

    void RegisterSliderStartingNormalizedValue(float value);
    void RegisterSliderDefaultNormalizedValue(float value) { m_SliderDefaultValue = value; }
    void RegisterToggleStartingValue(bool value);
    void RegisterToggleDefaultValue(bool value) { m_ToggleDefaultValue = value; }
    void RegisterSelectorStartingValue(int value);
    void RegisterSelectorDefaultValue(int value) { m_SelectorDefaultValue = value; }

    void SetSliderNormalizedValue(float value);
    void SetNormalizedSliderValue(float value) { SetSliderNormalizedValue(value); }
    void SetSliderValue(float value);
    /// 0 for a row without a slider.
    float GetSliderNormalizedValue() const;
    float GetSliderValue() const;
    void SetToggleValue(bool value);
    bool GetToggleValue() const;
    int GetSelectorValue() const;
    void SetSelectorValue(int value);

    /// Steps through the choices, round from the last to the first.
    void OnClickSelectorButton(int dir);
    void OnClickToggleButtonCallBack() { m_OnValueChanged(); }
    void OnValueChangedCallBack() { m_OnValueChanged(); }

    /// Back to the value it opened with.
    void Revert();
    /// To the default.
    void Restore();
    /// True when every value that it knows equals the current one.
    bool IsMatchValueAndStartingValue() const;
    bool IsMatchValueAndDefaultValue() const;

    void SetTitleText(const std::string& text);
    void SetSelectorTexts(std::vector<eText_CommonDB> texts) { m_SelectorStrings = std::move(texts); }

private:
    void OnStart() override;
    bool HasSlider() const;
    bool HasToggle() const;
    bool HasSelector() const;
    void ShowSelectorChoice();
    bool IsMatch(std::optional<float> slider, std::optional<bool> toggle, std::optional<int> selector) const;
    void PutBack(std::optional<float> slider, std::optional<bool> toggle, std::optional<int> selector);

    eType m_Type = eType::Slider;
    Handle<Text> m_TitleText;
    Handle<CustomSlider> m_Slider;
    Handle<ToggleSwitch> m_ToggleSwitch;
    Handle<Text> m_SelectorText;
    std::optional<float> m_SliderStartingValue;
    std::optional<float> m_SliderDefaultValue;
    std::optional<bool> m_ToggleStartingValue;
    std::optional<bool> m_ToggleDefaultValue;
    std::optional<int> m_SelectorStartingValue;
    std::optional<int> m_SelectorDefaultValue;
    int m_SelectorSelectedIdx = 0;
    std::vector<eText_CommonDB> m_SelectorStrings;
    Event<> m_OnValueChanged;
};
