#include "ui/framework/select/RadioButton.h"

#include "platform/ui/Text.h"
#include "ui/framework/CustomButton.h"

FIELDS(RadioButtonParts, m_Button, m_Text);
REQUIRED(RadioButtonParts, m_Button, m_Text);
METHODS(RadioButtonParts, OnClickButton);
FIELDS(RadioButton, m_MainButtonTemplate, m_LeftButtonTemplate, m_RightButtonTemplate, m_ButtonParent);
REQUIRED(RadioButton, m_MainButtonTemplate, m_ButtonParent);

void RadioButtonParts::SetWidth(float width) {
    GetNode()->SetSizeDelta({width, GetNode()->SizeDelta().y});
}

void RadioButtonParts::SetLabel(int index, std::string_view text) {
    m_Index = index;
    m_Text->SetText(text);
}

void RadioButtonParts::SetCurrent(bool isCurrent) {
    m_Button->SetIsDecided(isCurrent);
    SetEnable(!isCurrent);
}

void RadioButtonParts::SetActive(bool isActive) {
    m_Button->GetNode()->SetActive(isActive);
}

bool RadioButtonParts::GetInteractable() const {
    return m_Button->Interactable();
}

void RadioButtonParts::SetInteractable(bool flag) {
    m_Button->SetInteractable(flag);
}

void RadioButtonParts::SetEnable(bool isEnable) {
    m_Button->SetIsEnableInput(isEnable);
}

void RadioButtonParts::Destroy() {
    SetLabel(-1, "");
    OnClickCallback = nullptr;
}

void RadioButton::Setup(const std::vector<std::string>& buttonText) {
    const int count = Count(buttonText);
    for (int i = 0; i < count; ++i) {
        const auto part = Instantiate(TemplateOf(i, count), m_ButtonParent);
        part->SetWidth(m_ButtonParent->Size().x / count);
        part->SetLabel(i, buttonText[i]);
        part->OnClickCallback = Bind(this, &RadioButton::OnClickCallback);
        m_ButtonList.push_back(part);
    }
    SetCurrent(0);
}

Handle<RadioButtonParts> RadioButton::TemplateOf(int index, int count) const {
    if (index == 0 && m_LeftButtonTemplate) {
        return m_LeftButtonTemplate;
    }
    return index == count - 1 && m_RightButtonTemplate ? m_RightButtonTemplate : m_MainButtonTemplate;
}

void RadioButton::SetCurrent(int index) {
    m_CurrentIndex = index;
    for (int i = 0; i < Count(m_ButtonList); ++i) {
        m_ButtonList[i]->SetCurrent(i == index);
    }
}

Handle<RadioButtonParts> RadioButton::GetButton(int index) const {
    return HasIndex(m_ButtonList, index) ? m_ButtonList[index] : nullptr;
}

void RadioButton::SetEnable(bool isEnable) {
    for (const auto& part : m_ButtonList) {
        part->SetEnable(isEnable);
    }
}

void RadioButton::Destroy() {
    for (const auto& part : std::exchange(m_ButtonList, {})) {
        part->Destroy();
    }
    OnChangeIndex = nullptr;
}

void RadioButton::OnClickCallback(int index) {
    if (index != m_CurrentIndex) {
        SetCurrent(index);
        OnChangeIndex(index);
    }
}
