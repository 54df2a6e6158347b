/*
 * Shows one party place and reports clicks on it with its index and character id. SetData stores
 * the place and passes the id to UpdateCharaIcon, which can also be called alone to swap the
 * member. The tag and the click callback are set separately and don't depend on the member.
 */
#include "training/ui/TrainingCharaIcon.h"

#include "character/CharacterParam.h"
#include "data/player/UserDataManager.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/icons/CharaIconWithFrame.h"

FIELDS(TrainingCharaIcon, m_CharaIcon, m_imgEmptyIcon, m_imgTrainingTag, m_TrainingSprites, m_Button, m_TrainingCover);
// Button, tag and cover aren't required, so the methods that use them check for null first.
REQUIRED(TrainingCharaIcon, m_CharaIcon, m_imgEmptyIcon);

void TrainingCharaIcon::SetData(int index, int64_t charaMngID, bool viewInfoIcon) {
    m_Index = index;
    m_CharaMngID = charaMngID;
    m_viewInfoIcon = viewInfoIcon;
    UpdateCharaIcon(charaMngID);
}

void TrainingCharaIcon::UpdateCharaIcon(int64_t charaMngID) {
    // Stored before any early return, so a click reports the current id, even for an empty place.
    m_CharaMngID = charaMngID;
    const Ref<UserCharacterData> chara = UserDataManager::Current().GetUserCharaData(charaMngID);
    const bool isEmpty = charaMngID < 0;
    m_imgEmptyIcon->GetNode()->SetActive(isEmpty);
    m_CharaIcon->GetNode()->SetActive(!isEmpty);
    if (isEmpty || !chara) {
        return;
    }
    const Handle<CharaIconWithFrame> icon = m_CharaIcon->GetInst<CharaIconWithFrame>();
    icon->ApplyCharaMngID(charaMngID);
    icon->SetNew(false);
    icon->ShowGrowth(*chara->Param(), m_viewInfoIcon);
}

void TrainingCharaIcon::SetTrainningTag(int index) {
    const bool isTagged = index >= 0;
    if (m_TrainingCover) {
        m_TrainingCover->SetActive(isTagged);
    }
    if (!m_imgTrainingTag) {
        return;
    }
    // A party beyond the pictures gets the cover but no tag.
    const bool hasPicture = isTagged && HasIndex(m_TrainingSprites, index);
    m_imgTrainingTag->GetNode()->SetActive(hasPicture);
    if (hasPicture) {
        m_imgTrainingTag->SetSprite(m_TrainingSprites[index]);
    }
}

void TrainingCharaIcon::SetBtnCallback(Callback<int, int64_t> callback) {
    if (!m_Button) {
        return;
    }
    m_callbackBtn = std::move(callback);
    // Old listeners go first, so setting a callback again doesn't make one click count twice.
    m_Button->OnClick().Clear();
    m_Button->AddListerner(Bind(this, &TrainingCharaIcon::OnClickPanel));
    SetEnableInput(true);
}

// Input is switched off too, because OnClickPanel calls the callback without checking that it is
// set.
void TrainingCharaIcon::RemoveBtnCallback() {
    m_callbackBtn = {};
    if (m_Button) {
        m_Button->OnClick().Clear();
    }
    SetEnableInput(false);
}

void TrainingCharaIcon::SetEnableInput(bool flg) {
    if (m_Button) {
        m_Button->SetIsEnableInput(flg);
        m_Button->SetInteractable(flg);
    }
}
