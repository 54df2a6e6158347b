#pragma once

// The RadioButton family: RadioButtonParts and RadioButton.

#include "platform/scene/Component.h"

class CustomButton;
class Text;

/// One option of a RadioButton.
class RadioButtonParts : public Component {
    COMPONENT(RadioButtonParts, Component);

public:
    void SetWidth(float width);
    void SetLabel(int index, std::string_view text);
    void SetCurrent(bool isCurrent);
    void SetActive(bool isActive);
    bool GetInteractable() const;
    void SetInteractable(bool flag);
    void SetEnable(bool isEnable);
    void Destroy();
    const Handle<CustomButton>& Button() const { return m_Button; }
    void OnClickButton() { OnClickCallback(m_Index); }

    Callback<int> OnClickCallback;

private:
    Handle<CustomButton> m_Button;
    Handle<Text> m_Text;
    int m_Index = -1;
};

/// A row of options of equal width, of which one or none is current.
class RadioButton : public Component {
    COMPONENT(RadioButton, Component);

public:
    /// Builds the options, and selects the first.
    void Setup(const std::vector<std::string>& buttonText);
    /// -1 for none.
    int GetCurrent() const { return m_CurrentIndex; }
    /// Does not call OnChangeIndex.
    void SetCurrent(int index);
    void Undecided() { SetCurrent(-1); }
    /// None for an index that is no option.
    Handle<RadioButtonParts> GetButton(int index) const;
    void SetActive(int index, bool isActive) { m_ButtonList.at(index)->SetActive(isActive); }
    bool GetInteractable(int index) const { return m_ButtonList.at(index)->GetInteractable(); }
    void SetInteractable(int index, bool flag) { m_ButtonList.at(index)->SetInteractable(flag); }
    void SetEnable(int index, bool isEnable) { m_ButtonList.at(index)->SetEnable(isEnable); }
    void SetEnable(bool isEnable);
    /// Blanks and forgets the options; their nodes stay.
    void Destroy();
    void OnClickCallback(int index);

    Callback<int> OnChangeIndex;

private:
    Handle<RadioButtonParts> TemplateOf(int index, int count) const;

    Handle<RadioButtonParts> m_MainButtonTemplate;
    Handle<RadioButtonParts> m_LeftButtonTemplate;
    Handle<RadioButtonParts> m_RightButtonTemplate;
    Handle<Node> m_ButtonParent;
    std::vector<Handle<RadioButtonParts>> m_ButtonList;
    int m_CurrentIndex = -1;
};
