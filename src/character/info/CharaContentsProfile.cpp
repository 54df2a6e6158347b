/*
 * Fills the profile tab from the master data. The title image, voice actor and profile text are
 * looked up by the character's named type, so characters that share one show the same; the present
 * info goes by the character id.
 */
#include "character/info/CharaContentsProfile.h"

#include "character/info/detail/SelectedCharaInfoDetailInfo.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserCharacterData.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/widgets/pictures/TitleImage.h"

FIELDS(CharaContentsProfile, m_TitleImage, m_CV, m_ProfileText, m_PresentInfo);

void CharaContentsProfile::Apply(const Ref<UserCharacterData>& userCharacterData) {
    // Without data the tab keeps what it showed before.
    if (!userCharacterData) {
        return;
    }
    const DatabaseManager& db = *GameSystem::Inst()->DbMng();
    const eCharaNamedType named = userCharacterData->Param()->NamedType();
    if (m_TitleImage) {
        m_TitleImage->Prepare(NamedListDB_Ext::GetTitleType(db.GetNamedListDB(), named));
        m_TitleImage->AutoDisplay();
    }
    const NamedListDB_Param& person = NamedListDB_Ext::GetParam(db.GetNamedListDB(), named);
    if (m_CV) {
        m_CV->SetText(
            Format("{0}{1}", db.GetTextCommon(eText_CommonDB::ProfileProfileCharacterVoiceTextHead), person.m_CVText));
    }
    if (m_ProfileText) {
        m_ProfileText->SetText(person.m_ProfileText);
    }
    if (m_PresentInfo) {
        m_PresentInfo->Apply(userCharacterData->Param()->CharaID());
    }
}

// Passes the teardown on to the two parts that have one of their own; the plain texts need none
// here.
void CharaContentsProfile::Destroy() {
    if (m_TitleImage) {
        m_TitleImage->Destroy();
    }
    if (m_PresentInfo) {
        m_PresentInfo->Destroy();
    }
}
