/*
 * Fills two kinds of list cell from their data objects: a work's logo, or a character's bust, name
 * and lock text. ApplyData lets the base class go first and then reads m_Data as the cell's own
 * data type, so a cell has to be paired with its matching data class. Destroy passes on to the
 * cell's picture widget.
 */
#include "quest/scene/chara/QuestCharaItems.h"

#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "platform/ui/Text.h"
#include "ui/framework/CustomButton.h"
#include "ui/widgets/pictures/BannerPictures.h"
#include "ui/widgets/pictures/CharaPictures.h"

FIELDS(QuestContentTitleItem, m_CustomButton, m_TitleLogo, m_NewIcon);
REQUIRED(QuestContentTitleItem, m_CustomButton, m_TitleLogo, m_NewIcon);
FIELDS(QuestCharaItem, m_CustomButton, m_BustImage, m_CharaNameText, m_NewIcon, m_LockText);
REQUIRED(QuestCharaItem, m_CustomButton, m_BustImage, m_CharaNameText, m_NewIcon, m_LockText);

void QuestContentTitleItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    const auto& data = *m_Data.As<QuestContentTitleItemData>();
    m_TitleLogo->Apply(data.m_TitleType);
    m_NewIcon->SetActive(data.m_IsNew);
}

void QuestContentTitleItem::Destroy() {
    m_TitleLogo->Destroy();
}

void QuestCharaItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    const auto& data = *m_Data.As<QuestCharaItemData>();
    m_BustImage->Apply(data.m_CharaID, false, BustImage::eBustImageType::Chara);
    const CharacterListDB_Param* row =
        CharacterListDB_Ext::GetParamNullable(DatabaseManager::Current().CharaListDB(), data.m_CharaID);
    // A character without a row in the table gets an empty name, and the rest of the cell is still
    // filled.
    m_CharaNameText->SetText(row ? row->m_Name : "");
    m_NewIcon->SetActive(data.m_IsNew);
    // The text doubles as the lock flag: any text disables the button and is shown, an empty one
    // leaves the character open to choice.
    const bool isLocked = !data.m_LockText.empty();
    m_CustomButton->SetInteractable(!isLocked);
    m_LockText->GetNode()->SetActive(isLocked);
    m_LockText->SetText(data.m_LockText);
}

void QuestCharaItem::Destroy() {
    m_BustImage->Destroy();
}
