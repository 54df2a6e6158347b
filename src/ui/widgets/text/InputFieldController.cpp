/*
 * Passes texts, a title picture and an editing state on to the widgets of one form row. Each
 * handle is tested before use, so a row that lacks a part ignores the calls meant for it.
 */
#include "ui/widgets/text/InputFieldController.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/InputField.h"

FIELDS(InputFieldController, m_Title, m_Image, m_InputField, m_ActiveEditIcon);

std::string InputFieldController::GetString() const {
    return m_InputField ? m_InputField->GetText() : "";
}

void InputFieldController::SetInputFieldString(std::string_view text) {
    if (m_InputField) {
        m_InputField->SetText(text);
    }
}

void InputFieldController::SetTitleString(std::string_view title) {
    if (m_Title) {
        m_Title->SetText(title);
    }
}

void InputFieldController::SetTitleSprite(const Ref<Sprite>& sprite) {
    if (m_Image) {
        m_Image->SetSprite(sprite);
    }
}

// The field and the mark are tested apart, so either one follows the state without the other.
void InputFieldController::SetInputFieldActive(bool active) {
    if (m_InputField) {
        m_InputField->SetEnabled(active);
    }
    if (m_ActiveEditIcon) {
        m_ActiveEditIcon->SetActive(active);
    }
}
