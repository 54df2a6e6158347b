/*
 * Lists the characters that a lottery's draw points buy and tracks the one the player picks.
 * SetupParam fills the list and resets the choice, and Open then starts with no cursor and the
 * decide button off. A click on a row goes through the callback in its data to OnClickChara, which
 * stores the choice, moves the cursor and updates the button. Holding a row closes the window in
 * favour of the character detail screen, whose closing brings it back with the choice kept.
 */
#include "gacha/select/GachaDrawPointSelectWindow.h"

#include "character/detail/CharaDetailPlayer.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "gacha/Gacha.h"
#include "gacha/GachaLayoutParts.h"
#include "gacha/select/GachaSelectUI.h"
#include "growth/EditUtility.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIDefine.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/tint/ColorGroup.h"
#include "ui/widgets/icons/CharaIconWithFrame.h"

FIELDS(GachaDrawPointSelectScrollItem, m_IconCloner, m_ColorGroup, m_PossessionObj, m_Cursor, m_CharaNameText,
       m_ExchangeText);
REQUIRED(GachaDrawPointSelectScrollItem, m_IconCloner);
METHODS(GachaDrawPointSelectScrollItem, OnClick, OnHold);
FIELDS(GachaDrawPointSelectScrollView);
FIELDS(GachaDrawPointSelectWindow, m_TitleText, m_Message, m_PeriodText, m_NotEnoughText, m_Scroll, m_DecideButtonText,
       m_CancelButtonText, m_CancelButton, m_DecideButton);
REQUIRED(GachaDrawPointSelectWindow, m_Scroll, m_DecideButton);
METHODS(GachaDrawPointSelectWindow, OnClickDecide, OnClickCloseButton);

namespace {

using GachaLayoutParts::SetActive;
using GachaLayoutParts::SetText;

using Common = eText_CommonDB;

} // namespace

// --- A row ---

void GachaDrawPointSelectScrollItem::ApplyData() {
    const auto data = m_Data.As<GachaDrawPointSelectScrollItemData>();
    if (!data) {
        return;
    }
    const DatabaseManager& db = DatabaseManager::Current();
    SetText(m_CharaNameText, CharacterListDB_Ext::GetParam(db.CharaListDB(), data->m_CharaID).m_Name);
    SetText(m_ExchangeText, db.GetTextCommon(Common::GachaPointExchangeText,
                                             UIUtility::DrawPointValueToString(data->m_ExchangePoint, true)));
    m_IconCloner->GetInst<CharaIconWithFrame>()->ApplyCharaID(data->m_CharaID);
    if (m_PossessionObj) {
        m_PossessionObj->SetActive(data->m_Possession);
    }
    // The cell may have shown another row before, so cursor and tint are set again from the new
    // row's data.
    RefreshCurrent();
    ScrollItemIcon::ApplyData();
}

// Kept apart from ApplyData so that a moved cursor can be redrawn without rebuilding the texts and
// the icon.
void GachaDrawPointSelectScrollItem::RefreshCurrent() {
    const auto data = m_Data.As<GachaDrawPointSelectScrollItemData>();
    if (!data) {
        return;
    }
    if (m_Cursor) {
        m_Cursor->SetActive(data->IsCurrent());
    }
    if (!m_ColorGroup) {
        return;
    }
    if (data->m_Possession) {
        m_ColorGroup->ChangeColor(UIDefine::CANT_COLOR, ColorGroup::eColorBlendMode::Mul, 1.0f);
    } else {
        m_ColorGroup->RevertColor();
    }
}

void GachaDrawPointSelectScrollItem::OnClick() {
    if (const auto data = m_Data.As<GachaDrawPointSelectScrollItemData>()) {
        data->m_OnClick(data->m_CharaID, data->m_ExchangePoint);
    }
}

void GachaDrawPointSelectScrollItem::OnHold() {
    if (const auto data = m_Data.As<GachaDrawPointSelectScrollItemData>()) {
        data->m_OnHold(data->m_CharaID);
    }
}

// Works in two passes. The flag first goes into the data of each row, including rows with no cell
// at the moment, which pick it up in ApplyData when they scroll in. Then the existing cells
// redraw. An id that no row has, such as -1, clears the cursor.
void GachaDrawPointSelectScrollView::SetCurrentCursor(int charaId) {
    for (const Ref<ScrollItemData>& row : m_ItemDataList) {
        const auto data = row.As<GachaDrawPointSelectScrollItemData>();
        // The cast is not checked, so this list may hold only GachaDrawPointSelectScrollItemData.
        data->SetCurrent(data->m_CharaID == charaId);
    }
    for (const Handle<ScrollItemIcon>& icon : GetItemInstAll()) {
        if (const auto cell = icon.As<GachaDrawPointSelectScrollItem>()) {
            cell->RefreshCurrent();
        }
    }
}

// --- The window ---

void GachaDrawPointSelectWindow::Setup() {
    m_Scroll->Setup();
}

void GachaDrawPointSelectWindow::SetupParam(const UIGachaData& uiGachaData, int drawPoint,
                                            Callback<> onDecideCharacter) {
    const DatabaseManager& db = DatabaseManager::Current();
    // The price comes first and the id second; -1 stands for no choice.
    m_SelectChara = {0, -1};
    m_PlayerDrawPoint = drawPoint;
    if (m_PeriodText) {
        // The period text is built only when it will be shown; otherwise its node is just hidden.
        const bool shown = GachaSelectUI::IsShowPeriod(uiGachaData);
        m_PeriodText->GetNode()->SetActive(shown);
        if (shown) {
            const DateTime& from = uiGachaData.m_StartAt;
            const DateTime& to = uiGachaData.m_EndAt;
            m_PeriodText->SetText(db.GetTextCommon(Common::GachaPointSelectPeriod, from.Month(), from.Day(),
                                                   UIUtility::GetDayOfWeek(from.GetDayOfWeek()), from.Hour(),
                                                   from.Minute(), to.Month(), to.Day(),
                                                   UIUtility::GetDayOfWeek(to.GetDayOfWeek()), to.Hour(), to.Minute()));
        }
    }
    SetText(m_TitleText, db.GetTextCommon(Common::GachaPointSelectTitle));
    SetText(m_Message, db.GetTextCommon(Common::GachaPointSelectMessage));
    SetText(m_NotEnoughText, db.GetTextCommon(Common::GachaPointNotEnough));
    SetText(m_DecideButtonText, db.GetTextCommon(Common::CommonOK));
    SetText(m_CancelButtonText, db.GetTextCommon(Common::CommonClose));
    // The list is filled anew on each call, so the rows of the previous lottery must go first.
    m_Scroll->RemoveAllData();
    for (const DrawPointReward& reward : uiGachaData.m_DrawPointReward) {
        // Ownership is looked up once, here, and kept in the row. A character gained later shows
        // as owned only after another SetupParam.
        m_Scroll->AddItem(MakeRef<GachaDrawPointSelectScrollItemData>(
            reward.m_CharacterId, reward.m_Point, Bind(this, &GachaDrawPointSelectWindow::OnClickChara),
            Bind(this, &GachaDrawPointSelectWindow::OnHoldCharaCallBack),
            EditUtility::IsHaveCharaOrEvolutionChara(reward.m_CharacterId)));
    }
    const Ref<GachaData> gacha = GameSystem::Inst()->GetGacha()->GetGachaData(uiGachaData.m_GachaID);
    // An unknown lottery gives 0, which keeps the note hidden for a balance of zero or more. With
    // a one-time amount of 200, a balance of 150 shows the note and 200 hides it.
    const int oneTime = gacha ? gacha->GetDrawPointOneTime() : 0;
    if (m_NotEnoughText) {
        m_NotEnoughText->GetNode()->SetActive(m_PlayerDrawPoint < oneTime);
    }
    m_OnDecideCharacter = std::move(onDecideCharacter);
}

// Reads the answer from the note's own visibility, so it holds what the last SetupParam decided.
// Without a note text it is false.
bool GachaDrawPointSelectWindow::IsNotEnough() const {
    return m_NotEnoughText && m_NotEnoughText->GetNode()->IsActiveSelf();
}

// Call SetupParam first: the stored choice is reset there and not here, and OnClickChara ignores a
// click on the id it already holds.
void GachaDrawPointSelectWindow::Open() {
    m_Scroll->SetCurrentCursor(-1);
    // Stays off until OnClickChara records a choice.
    m_DecideButton->SetInteractable(false);
    UIGroup::Open();
}

void GachaDrawPointSelectWindow::OnClickChara(int charaID, int point) {
    if (charaID == m_SelectChara.m_CharacterId) {
        return;
    }
    // The members run price, then id, the reverse of this method's parameters.
    m_SelectChara = {point, charaID};
    m_Scroll->SetCurrentCursor(charaID);
    m_DecideButton->SetInteractable(!IsNotEnough());
}

// Tells the listener, closes this window and only then opens the detail screen, with default data
// built from the id, so the character need not be owned.
void GachaDrawPointSelectWindow::OnHoldCharaCallBack(int charaID) {
    OnHoldChara();
    Close();
    CharaDetailPlayer& detail = *CharaDetailPlayer::Inst();
    detail.Open(UIUtility::CreateUserCharacterDefaultData(charaID), nullptr, nullptr, nullptr,
                CharaDetailPlayer::eMode::Normal, CharaDetailPlayer::eStatusCategoryType::Status, true);
    // The detail screen is a shared instance, so the subscription is made for this one visit and
    // removed in OnCloseCharaDetail.
    detail.OnClose.Add(Bind(this, &GachaDrawPointSelectWindow::OnCloseCharaDetail));
}

void GachaDrawPointSelectWindow::OnCloseCharaDetail() {
    // Without the removal, the detail screen would reopen this window even after being opened from
    // elsewhere, and repeated holds would pile up subscriptions.
    CharaDetailPlayer::Inst()->OnClose.Remove(Bind(this, &GachaDrawPointSelectWindow::OnCloseCharaDetail));
    // When the player left through a shortcut, the window stays closed.
    if (GameSystem::Inst()->GetGlobalUI()->IsSelectedShortCut()) {
        return;
    }
    // The group's own opening: the choice, its cursor and the decide button stay as they were.
    UIGroup::Open();
}

// The listener is called before Close, while this window has not yet been asked to close.
void GachaDrawPointSelectWindow::OnClickCloseButton() {
    OnClickClose();
    Close();
}
