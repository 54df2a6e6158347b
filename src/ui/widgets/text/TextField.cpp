/*
 * Writes the title, the value and the plate's width, passing over whichever handle is not set.
 */
#include "ui/widgets/text/TextField.h"

#include "platform/ui/Text.h"

FIELDS(TextField, m_TitleBG, m_Title, m_Value);

void TextField::SetTitle(std::string_view text) {
    if (m_Title) {
        m_Title->SetText(text);
    }
}

void TextField::SetValue(std::string_view text) {
    if (m_Value) {
        m_Value->SetText(text);
    }
}

void TextField::SetTitleBGWidth(float width) {
    if (m_TitleBG) {
        // Only the width changes; the height is read back and kept.
        m_TitleBG->SetSizeDelta({width, m_TitleBG->SizeDelta().y});
    }
}
