/*
 * Colours the text at creation and again whenever Apply is called: the colour type picks the text
 * colour and, for Black and White, an outline colour too. SetEnableChangeOutlineColor only stores
 * its flag, which counts from the next Apply on.
 */
#include "ui/framework/layout/FixFontText.h"

#include "platform/ui/MeshEffect.h"
#include "platform/ui/Text.h"

ENUM(FixFontText::eColorType, None, Black, White, Warning, Blue);
FIELDS(FixFontText, m_BlackColor, m_WhiteColor, m_WarningColor, m_BlueColor, m_TextColorType,
       m_EnableChangeOutlineColor);

void FixFontText::Apply() {
    switch (m_TextColorType) {
    case eColorType::None: return;
    case eColorType::Black: return SetColors(m_BlackColor, m_WhiteColor);
    case eColorType::White: return SetColors(m_WhiteColor, m_BlackColor);
    // With no second colour given, the outline keeps the one it has.
    case eColorType::Warning: return SetColors(m_WarningColor);
    case eColorType::Blue: return SetColors(m_BlueColor);
    }
}

void FixFontText::SetColors(const Color& textColor, std::optional<Color> outlineColor) {
    GetComponent<Text>()->SetColor(textColor);
    if (const auto outline = GetComponent<Outline>(); outline && outlineColor && m_EnableChangeOutlineColor) {
        outline->SetColor(*outlineColor);
    }
}
