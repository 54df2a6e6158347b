/*
 * Shows one favourite slot as a character or as empty, and passes a tap on with the slot's index
 * and the id given to SetData.
 */
#include "menu/userinfo/FavoriteCharaIcon.h"

#include "platform/ui/Image.h"
#include "ui/framework/CustomButton.h"
#include "ui/widgets/icons/CharaIconWithFrame.h"

FIELDS(FavoriteCharaIcon, m_CharaIcon, m_imgEmptyIcon, m_customBtn);
REQUIRED(FavoriteCharaIcon, m_CharaIcon, m_imgEmptyIcon, m_customBtn);

void FavoriteCharaIcon::SetData(int index, int64_t charaMngID) {
    m_Index = index;
    m_CharaMngID = charaMngID;
    UpdateCharaIcon(charaMngID);
    m_customBtn->AddListerner(Bind(this, &FavoriteCharaIcon::CB_OnClickButton));
}

void FavoriteCharaIcon::UpdateCharaIcon(int64_t charaMngID) {
    // Only ids below 0 mean empty: -1 shows the empty mark, while 0 is applied as a character.
    const bool isEmpty = charaMngID < 0;
    m_imgEmptyIcon->GetNode()->SetActive(isEmpty);
    m_CharaIcon->GetNode()->SetActive(!isEmpty);
    if (!isEmpty) {
        m_CharaIcon->ApplyCharaMngID(charaMngID);
        m_CharaIcon->SetNew(false);
    }
}

void FavoriteCharaIcon::CB_OnClickButton() {
    m_OnClickCallback(m_Index, m_CharaMngID);
}
