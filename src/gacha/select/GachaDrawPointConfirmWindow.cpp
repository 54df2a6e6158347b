/*
 * Fills a dialog that asks whether to spend draw points on a character, and reports a yes through
 * a callback. Setup writes the texts and icon, then looks for an owned character of the same
 * evolution line. That one result drives the warning, the window height, the owned mark and the
 * icon's tint, so they agree. Setup also stores the callback, so it must run before the decide
 * button can be used.
 */
#include "gacha/select/GachaDrawPointConfirmWindow.h"

#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "gacha/GachaLayoutParts.h"
#include "growth/EditUtility.h"
#include "platform/ui/Text.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIDefine.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/tint/ColorGroup.h"
#include "ui/widgets/icons/CharaIconFrame.h"
#include "ui/widgets/pictures/CharaPictures.h"

FIELDS(GachaDrawPointConfirmWindow, WINDOW_HEIGHT_WARNING, WINDOW_HEIGHT_NOWARNING, m_WindowRect, m_TitleText,
       m_Message, m_NameText, m_WarningText, m_CharaIconColorGroup, m_CharaIcon, m_CharaIconFrame, m_PossessionObj,
       m_DecideButtonText, m_CancelButtonText, m_CancelButton, m_DecideButton);
METHODS(GachaDrawPointConfirmWindow, OnClickDecide, OnClickCancel);

namespace {

using GachaLayoutParts::SetActive;
using GachaLayoutParts::SetText;

using Common = eText_CommonDB;

} // namespace

void GachaDrawPointConfirmWindow::Setup(const DrawPointReward& chara, int currentPoint, Callback<> onClickOK) {
    const DatabaseManager& db = DatabaseManager::Current();
    SetText(m_TitleText, db.GetTextCommon(Common::GachaPointConfirmTitle));
    SetText(m_DecideButtonText, db.GetTextCommon(Common::CommonOK));
    SetText(m_CancelButtonText, db.GetTextCommon(Common::CommonCancel));
    m_SelectCharaID = chara.m_CharacterId;
    // The second line takes the balance before and after: 250 points and a price of 200 give 250
    // and 50.
    SetText(m_Message, db.GetTextCommon(Common::GachaPointSelectConfirmMessage) + "\n" +
                           db.GetTextCommon(Common::GachaPointSelectConfirmPtChange,
                                            UIUtility::DrawPointValueToString(currentPoint, true),
                                            UIUtility::DrawPointValueToString(currentPoint - chara.m_Point, true)));
    SetText(m_NameText, CharacterListDB_Ext::GetParam(db.CharaListDB(), chara.m_CharacterId).m_Name);
    if (m_CharaIcon) {
        m_CharaIcon->Apply(chara.m_CharacterId);
    }
    if (m_CharaIconFrame) {
        m_CharaIconFrame->GetInst<CharaIconFrame>()->ApplyCharaID(chara.m_CharacterId, false);
    }
    // Ends up as the first owned character in the evolution line, or null when there is none. The
    // search covers the whole line, so owning another stage of the character counts as owning it.
    Ref<UserCharacterData> owned;
    for (const int charaID : EditUtility::GetCharaIDListEvolutionBeforeAfterIncluding(chara.m_CharacterId)) {
        if ((owned = UserDataManager::Current().GetUserCharaDataByCharaID(charaID))) {
            break;
        }
    }
    if (m_WarningText) {
        m_WarningText->GetNode()->SetActive(owned != nullptr);
        if (owned) {
            // The text depends on the owned character that was found, which may be another stage
            // than the one offered.
            m_WarningText->SetText(db.GetTextCommon(EditUtility::IsArousalMax(*owned)
                                                        ? Common::GachaPointSelectConfirmWarning_01
                                                        : Common::GachaPointSelectConfirmWarning_00));
        }
    }
    if (m_WindowRect) {
        // Only the height changes, by default 520 with the warning and 440 without; the width is
        // kept.
        const float height = static_cast<float>(owned ? WINDOW_HEIGHT_WARNING : WINDOW_HEIGHT_NOWARNING);
        m_WindowRect->SetSize(Vector2(m_WindowRect->Size().x, height));
    }
    if (m_PossessionObj) {
        m_PossessionObj->SetActive(owned != nullptr);
    }
    if (m_CharaIconColorGroup) {
        if (owned) {
            m_CharaIconColorGroup->ChangeColor(UIDefine::CANT_COLOR, ColorGroup::eColorBlendMode::Mul, 1.0f);
        } else {
            // Undoes the tint that an earlier Setup may have left for an owned character.
            m_CharaIconColorGroup->RevertColor();
        }
    }
    m_OnClickOK = std::move(onClickOK);
}

// The window is asked to close before the callback runs. SelectCharaID still gives the id from
// Setup at that point, so the callback can read it.
void GachaDrawPointConfirmWindow::OnClickDecide() {
    Close();
    m_OnClickOK();
}
