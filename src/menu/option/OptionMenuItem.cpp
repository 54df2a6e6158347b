/*
 * Runs one option row of the kind that m_Type names, over widgets that may be absent. Registering
 * a starting value also shows it, whereas registering a default only stores it. Revert and Restore
 * share PutBack, and the two comparisons share IsMatch; both helpers take optionals, so a kind of
 * value that was never registered is left out. The slider's values are stored and compared as
 * shares of its range, not in its own units.
 */
#include "menu/option/OptionMenuItem.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/select/CustomSlider.h"
#include "ui/framework/select/ToggleSwitch.h"

ENUM(OptionMenuItem::eType, Title, Slider, Toggle, Toggle2, Selector);
FIELDS(OptionMenuItem, m_Type, m_TitleText, m_Slider, m_ToggleSwitch, m_SelectorText, m_OnValueChanged);
METHODS(OptionMenuItem, OnClickSelectorButton, OnClickToggleButtonCallBack, OnValueChangedCallBack);

void OptionMenuItem::OnStart() {
    // Passes the slider's changes on as the row's own event, which the option window listens to.
    if (m_Slider) {
        m_Slider->OnValueChanged() += Bind(this, &OptionMenuItem::OnValueChangedCallBack);
    }
}

// The kind counts as well as the widget: a slider attached to a row of another kind reads as 0.
bool OptionMenuItem::HasSlider() const {
    return m_Type == eType::Slider && m_Slider;
}

bool OptionMenuItem::HasToggle() const {
    return m_Type == eType::Toggle && m_ToggleSwitch;
}

bool OptionMenuItem::HasSelector() const {
    return m_Type == eType::Selector && m_SelectorText;
}

void OptionMenuItem::RegisterSliderStartingNormalizedValue(float value) {
    m_SliderStartingValue = value;
    SetSliderNormalizedValue(value);
}

void OptionMenuItem::RegisterToggleStartingValue(bool value) {
    m_ToggleStartingValue = value;
    if (m_ToggleSwitch) {
        m_ToggleSwitch->SetDecided(value);
    }
}

// The texts must have been set before, or the choice is kept but not drawn.
void OptionMenuItem::RegisterSelectorStartingValue(int value) {
    m_SelectorStartingValue = value;
    m_SelectorSelectedIdx = value;
    ShowSelectorChoice();
}

void OptionMenuItem::SetSliderNormalizedValue(float value) {
    if (m_Slider) {
        m_Slider->SetNormalizedValue(value);
    }
}

void OptionMenuItem::SetSliderValue(float value) {
    if (m_Slider) {
        m_Slider->SetValue(value);
    }
}

float OptionMenuItem::GetSliderNormalizedValue() const {
    return HasSlider() ? m_Slider->NormalizedValue() : 0;
}

float OptionMenuItem::GetSliderValue() const {
    return HasSlider() ? m_Slider->GetValue() : 0;
}

void OptionMenuItem::SetToggleValue(bool value) {
    if (HasToggle()) {
        m_ToggleSwitch->SetDecided(value);
    }
}

bool OptionMenuItem::GetToggleValue() const {
    return HasToggle() && m_ToggleSwitch->IsOn();
}

int OptionMenuItem::GetSelectorValue() const {
    return HasSelector() ? m_SelectorSelectedIdx : 0;
}

void OptionMenuItem::SetSelectorValue(int value) {
    if (HasSelector()) {
        m_SelectorSelectedIdx = value;
        ShowSelectorChoice();
    }
}

// Meant for steps of one: with 3 choices, 2 + 1 = 3 goes to 0, and 0 - 1 = -1 goes to 2. Without
// choices both directions end at 0, which ShowSelectorChoice does not draw. The event is raised
// even when a single choice leaves the index as it was.
void OptionMenuItem::OnClickSelectorButton(int dir) {
    const int count = Count(m_SelectorStrings);
    m_SelectorSelectedIdx += dir;
    if (m_SelectorSelectedIdx < 0) {
        m_SelectorSelectedIdx = std::max(count - 1, 0);
    } else if (m_SelectorSelectedIdx >= count) {
        m_SelectorSelectedIdx = 0;
    }
    ShowSelectorChoice();
    m_OnValueChanged();
}

void OptionMenuItem::ShowSelectorChoice() {
    if (m_SelectorText && HasIndex(m_SelectorStrings, m_SelectorSelectedIdx)) {
        m_SelectorText->SetText(GameSystem::Inst()->DbMng()->GetTextCommon(m_SelectorStrings[m_SelectorSelectedIdx]));
    }
}

void OptionMenuItem::Revert() {
    PutBack(m_SliderStartingValue, m_ToggleStartingValue, m_SelectorStartingValue);
}

void OptionMenuItem::Restore() {
    PutBack(m_SliderDefaultValue, m_ToggleDefaultValue, m_SelectorDefaultValue);
}

// A value that is already equal is not set again, which spares the slider a needless change.
void OptionMenuItem::PutBack(std::optional<float> slider, std::optional<bool> toggle, std::optional<int> selector) {
    // The slider's stored values are shares of its range, and so is what goes back.
    if (slider && *slider != GetSliderNormalizedValue()) {
        SetSliderNormalizedValue(*slider);
    }
    if (toggle && *toggle != GetToggleValue()) {
        SetToggleValue(*toggle);
    }
    if (selector && *selector != GetSelectorValue()) {
        SetSelectorValue(*selector);
    }
}

bool OptionMenuItem::IsMatchValueAndStartingValue() const {
    return IsMatch(m_SliderStartingValue, m_ToggleStartingValue, m_SelectorStartingValue);
}

bool OptionMenuItem::IsMatchValueAndDefaultValue() const {
    return IsMatch(m_SliderDefaultValue, m_ToggleDefaultValue, m_SelectorDefaultValue);
}

// Floats are compared exactly, so a slider matches only at the very value that was registered. A
// row with nothing registered matches.
bool OptionMenuItem::IsMatch(std::optional<float> slider, std::optional<bool> toggle,
                             std::optional<int> selector) const {
    return (!slider || *slider == GetSliderNormalizedValue()) && (!toggle || *toggle == GetToggleValue()) &&
           (!selector || *selector == GetSelectorValue());
}

void OptionMenuItem::SetTitleText(const std::string& text) {
    if (m_TitleText) {
        m_TitleText->SetText(text);
    }
}
