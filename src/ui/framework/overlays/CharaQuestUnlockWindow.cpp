/*
 * Shows a list of characters in one of two forms: MemorialQuest asks yes or no, SubOffer has only
 * a close button. Both opening methods store the callback, then fill the icons, switch the form's
 * parts and open the group. Yes and No store the answer and close the group, and the callback runs
 * from the group's end event.
 */
#include "ui/framework/overlays/CharaQuestUnlockWindow.h"

#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/icons/CharaIconWithFrame.h"

FIELDS(CharaQuestUnlockWindow, m_MainGroup, m_CharaIconObjs, m_CharaIconCloners, m_CharaNameText, m_MainTitleText,
       m_MainText, m_YesButton, m_NoButton, m_OfferTitleText, m_OfferText, m_CloseButton);
METHODS(CharaQuestUnlockWindow, OnClickYesButtonCallBack, OnClickNoButtonCallBack);

void CharaQuestUnlockWindow::OnStart() {
    // Bound once, at start; the callback and the answer are read when the event fires, so one
    // listener serves all openings.
    m_MainGroup->OnEnd() += Bind(this, [this] { m_OnConfirmGotoQuest(m_Answer); });
}

void CharaQuestUnlockWindow::Update() {
    // The back key presses the button of the form shown, No or close, while the window stands open. The frame's own
    // answer to the key keeps to the first such button it met, which the other form hides: without this, the key
    // would answer one form only.
    if (m_MainGroup->IsIdle()) {
        UIUtility::UpdateAndroidBackKey(m_NoButton->GetNode()->IsActiveSelf() ? m_NoButton : m_CloseButton);
    }
}

void CharaQuestUnlockWindow::Open(std::vector<int> charaIDList, Callback<bool> onConfirmGotoQuest) {
    m_OnConfirmGotoQuest = std::move(onConfirmGotoQuest);
    Show(charaIDList, eCharaQuestUnlockWindowType::MemorialQuest);
}

bool CharaQuestUnlockWindow::OpenSubOffer(std::vector<int> charaIDs, Callback<bool> onConfirmGotoQuest) {
    m_OnConfirmGotoQuest = std::move(onConfirmGotoQuest);
    if (charaIDs.empty()) {
        return false;
    }
    Show(charaIDs, eCharaQuestUnlockWindowType::SubOffer);
    return true;
}

void CharaQuestUnlockWindow::Show(std::vector<int>& charaIDs, eCharaQuestUnlockWindowType type) {
    SetCharaIconInsts(charaIDs);
    SetWindowType(type);
    // Comes last, so the group opens with its icons, names and form already in place.
    m_MainGroup->Open();
}

void CharaQuestUnlockWindow::SetCharaIconInsts(std::vector<int>& charaIDList) {
    const DatabaseManager& db = *GameSystem::Inst()->DbMng();
    // Ascending order decides who is shown, as the lowest ids take the slots. The opening methods
    // take their lists by value, so only a direct caller of this method sees its own list
    // reordered.
    std::ranges::sort(charaIDList);
    std::vector<std::string> lines;
    for (int slot = 0; slot < Count(m_CharaIconObjs); ++slot) {
        // Cloners and icon nodes are paired by slot, so there must be at least as many cloners as
        // nodes: at throws when one is lacking.
        const auto icon = m_CharaIconCloners.at(slot)->GetInst<CharaIconWithFrame>();
        icon->Destroy();
        m_CharaIconObjs[slot]->SetActive(HasIndex(charaIDList, slot));
        if (HasIndex(charaIDList, slot)) {
            icon->ApplyCharaID(charaIDList[slot]);
            lines.push_back(CharacterListDB_Ext::GetParam(db.CharaListDB(), charaIDList[slot]).m_Name);
        }
    }
    // Five ids and three slots give three names and a last line for the 2 others.
    if (const int others = Count(charaIDList) - Count(m_CharaIconObjs); others > 0) {
        lines.push_back(db.GetTextMessage(eText_MessageDB::CharaQuestUnlockOtherNum, others));
    }
    m_CharaNameText->SetText(Strings::Join(lines, "\n"));
}

void CharaQuestUnlockWindow::SetWindowType(eCharaQuestUnlockWindowType type) {
    // Each part belongs to one form and is switched on or off every time, so nothing of the
    // earlier form stays visible. Update also relies on this: it picks the back key's button by
    // whether No is active.
    const bool asks = type == eCharaQuestUnlockWindowType::MemorialQuest;
    m_MainTitleText->SetActive(asks);
    m_MainText->SetActive(asks);
    m_YesButton->GetNode()->SetActive(asks);
    m_NoButton->GetNode()->SetActive(asks);
    m_OfferTitleText->SetActive(!asks);
    m_OfferText->SetActive(!asks);
    m_CloseButton->GetNode()->SetActive(!asks);
}

void CharaQuestUnlockWindow::Answer(bool answer) {
    // Stored before the group closes, because the listener on its end event reads it.
    m_Answer = answer;
    m_MainGroup->Close();
}
