/*
 * Turns a destination into an icon and a count into a badge for one button, which keeps both
 * values for reading back.
 */
#include "ui/framework/overlays/header/ShortCutButton.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/marks/Badge.h"

FIELDS(ShortCutButton, m_Button, m_Sprite, m_IconImage, m_BadgeCloner);
METHODS(ShortCutButton, OnClickButtonCallBack);

void ShortCutButton::SetShortCutTransit(eShortCutButton shortCut) {
    m_ShortCut = shortCut;
    // A destination outside the sprite list clears the picture instead of reading past the end.
    m_IconImage->SetSprite(HasIndex(m_Sprite, shortCut) ? m_Sprite[ToInt(shortCut)] : nullptr);
}

void ShortCutButton::SetBadgeValue(int value) {
    m_BadgeValue = value;
    m_BadgeCloner->Inst()->SetActive(value >= 1);
    if (value >= 1) {
        m_BadgeCloner->GetInst<Badge>()->Apply(value);
    }
}
