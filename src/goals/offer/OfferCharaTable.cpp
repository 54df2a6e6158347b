/*
 * Shows a list of cards page by page and reports the one the player chooses. Apply takes the list
 * and opens the page with the current card, and the page buttons then refill the same few icons
 * from another slice of the list. An icon hands its id and state to the table on a click, and the
 * table answers with a lock message or a change of the current card. The current id is held by the
 * table alone, and the cursors are drawn from it.
 */
#include "goals/offer/OfferCharaTable.h"

#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/ui/Image.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/tint/ColorGroup.h"
#include "ui/widgets/pictures/CharaPictures.h"

FIELDS(OfferCharaIcon, m_BG, m_CharaIcon, m_Cursor, m_LockIcon, m_AttentionBadge, m_ColorGroup, m_Button);
REQUIRED(OfferCharaIcon, m_CharaIcon, m_Cursor, m_LockIcon, m_AttentionBadge, m_ColorGroup);
METHODS(OfferCharaIcon, OnClick);
FIELDS(OfferCharaTable, m_CharaIconRoot, m_CharaIconTemplate, m_NextPageButton, m_PrevPageButton);
REQUIRED(OfferCharaTable, m_CharaIconRoot, m_CharaIconTemplate, m_NextPageButton, m_PrevPageButton);
METHODS(OfferCharaTable, OnClickNextPage, OnClickPrevPage);

// ---- The icon

bool OfferCharaIcon::OfferCharaData::Sort(const OfferCharaData& a, const OfferCharaData& b) {
    // Badges play no part in the order. Cards 7 (Disable), 9 (Enable) and 3 (BadgeOrder) sort as
    // 3, 9, 7.
    const bool aLacks = a.m_State == eState::Disable;
    const bool bLacks = b.m_State == eState::Disable;
    if (aLacks != bLacks) {
        return !aLacks;
    }
    return a.m_CharaID < b.m_CharaID;
}

// Sets each mark anew, because an icon is reused for other cards. The cursor is switched off here,
// so a caller that wants it must set it afterwards, as ApplyPage does.
void OfferCharaIcon::Apply(int charaID, eState state) {
    m_CharaID = charaID;
    m_State = state;
    m_CharaIcon->Apply(charaID);
    SetCursor(false);
    SetLock(state == eState::Disable);
    SetAttentionBadge(OfferCharaData::IsBadge(state));
    if (state == eState::Disable) {
        m_ColorGroup->ChangeColor(Color::Gray(), ColorGroup::eColorBlendMode::Mul, 1);
    } else {
        // Without this an icon that last showed a locked card would stay gray for the next one.
        m_ColorGroup->RevertColor();
    }
}

void OfferCharaIcon::SetCursor(bool flag) {
    m_Cursor->SetActive(flag);
}

void OfferCharaIcon::SetLock(bool flag) {
    m_LockIcon->SetActive(flag);
}

void OfferCharaIcon::SetAttentionBadge(bool flag) {
    m_AttentionBadge->SetActive(flag);
}

void OfferCharaIcon::OnClick() {
    m_OnClickCallback(m_CharaID, m_State);
}

void OfferCharaIcon::Destroy() {
    m_OnClickCallback = {};
    if (m_CharaIcon) {
        m_CharaIcon->Destroy();
    }
}

// ---- The table

void OfferCharaTable::Apply(std::vector<OfferCharaData> dataList, int currentCharaID) {
    // The icons are made on the first call, or the first after Destroy, and reused from then on.
    if (m_CharaIconList.empty()) {
        for (int i = 0; i < ICON_LISTUP_COUNT; ++i) {
            const auto icon = Instantiate(m_CharaIconTemplate, m_CharaIconRoot);
            icon->m_OnClickCallback = Bind(this, &OfferCharaTable::OnClickIcon);
            m_CharaIconList.push_back(icon);
        }
    }
    m_DataList = std::move(dataList);
    m_CurrentCharaID = currentCharaID;
    m_Page = 0;
    m_PageMax = 0;
    if (!m_DataList.empty()) {
        // This is the index of the last page, not the number of pages: 3 cards give 0, 4 give 1
        // and 7 give 2.
        m_PageMax = (Count(m_DataList) - 1) / ICON_LISTUP_COUNT;
        const int position =
            FindIndex(m_DataList, [&](const OfferCharaData& d) { return d.m_CharaID == currentCharaID; });
        // A current card that is not in the list leaves the first page open with no cursor on it,
        // yet its id is still kept.
        if (position >= 0) {
            m_Page = position / ICON_LISTUP_COUNT;
        }
    }
    ApplyPage(m_Page, m_CurrentCharaID);
    const bool paged = Count(m_DataList) > ICON_LISTUP_COUNT;
    m_NextPageButton->SetInteractable(paged);
    m_PrevPageButton->SetInteractable(paged);
}

void OfferCharaTable::ApplyPage(int page, int currentCharaID) {
    for (int i = 0; i < Count(m_CharaIconList); ++i) {
        OfferCharaIcon& icon = *m_CharaIconList[i];
        // With 5 cards, page 1 puts indexes 3 and 4 into its first two slots; index 5 does not
        // exist, so the third slot is hidden.
        const int index = page * ICON_LISTUP_COUNT + i;
        if (!HasIndex(m_DataList, index)) {
            icon.SetActive(false);
            continue;
        }
        const OfferCharaData& entry = m_DataList[index];
        icon.Apply(entry.m_CharaID, entry.m_State);
        icon.SetActive(true);
        icon.SetCursor(entry.m_CharaID == currentCharaID);
    }
}

void OfferCharaTable::OnClickNextPage() {
    // Wraps round to the first page after the last. Paging leaves the current card alone, so its
    // cursor may be on a page that is out of view.
    m_Page = m_Page + 1 > m_PageMax ? 0 : m_Page + 1;
    ApplyPage(m_Page, m_CurrentCharaID);
}

void OfferCharaTable::OnClickPrevPage() {
    m_Page = m_Page - 1 < 0 ? m_PageMax : m_Page - 1;
    ApplyPage(m_Page, m_CurrentCharaID);
}

void OfferCharaTable::OnClickIcon(int charaID, OfferCharaIcon::eState state) {
    // A locked card never becomes current. The message needs the card's name, so an id without an
    // entry in the table opens nothing.
    if (state == OfferCharaIcon::eState::Disable) {
        const DatabaseManager& db = *GameSystem::Inst()->DbMng();
        if (const auto* card = CharacterListDB_Ext::GetParamNullable(db.CharaListDB(), charaID)) {
            GameSystem::Inst()->CmnMsgWindow()->Open(
                CommonMessageWindow::eType::OK, db.GetTextCommon(eText_CommonDB::SubOfferCharaLockWindowTitle),
                db.GetTextCommon(eText_CommonDB::SubOfferCharaLockWindowMessage, card->m_Name), "");
        }
        return;
    }
    if (charaID == m_CurrentCharaID) {
        return;
    }
    // Changed before the callback runs, so a listener that asks for CurrentCharaID already gets
    // the new card.
    m_CurrentCharaID = charaID;
    UpdateCursors();
    m_OnChangeChara(charaID);
}

void OfferCharaTable::UpdateCursors() {
    for (const Handle<OfferCharaIcon>& icon : m_CharaIconList) {
        icon->SetCursor(icon->CharaID() == m_CurrentCharaID);
    }
}

// Both the icon and its instantiated node go. The emptied list makes the next Apply build new
// icons, and the listener must be set again.
void OfferCharaTable::Destroy() {
    m_CurrentCharaID = -1;
    for (const Handle<OfferCharaIcon>& icon : m_CharaIconList) {
        if (icon) {
            icon->Destroy();
            icon->GetNode()->Destroy();
        }
    }
    m_CharaIconList.clear();
    m_OnChangeChara = {};
}
