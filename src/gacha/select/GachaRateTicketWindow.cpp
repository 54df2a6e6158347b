/*
 * Asks whether to draw with rate-up tickets and reports the outcome through callbacks. Setup
 * stores the texts and counts, and Open then shows the window unticked, so Setup has to come
 * first. Cancelling or deciding without tickets answers at once. Deciding with tickets closes the
 * window, waits for its end event and puts a second question; a yes there draws, and a no brings
 * this window back. Where a draw goes ahead, the ticket choice is passed on before the answer.
 */
#include "gacha/select/GachaRateTicketWindow.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "gacha/GachaLayoutParts.h"
#include "net/ResultCode.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"

FIELDS(GachaRateTicketWindow, m_TitleText, m_Message, m_CheckOn, m_CheckOff, m_CheckText, m_HaveText,
       m_DecideButtonTicketText, m_DecideButtonText, m_CancelButtonText, m_RateButtonText, m_WarningText,
       m_CancelButton, m_DecideButtonTicket, m_DecideButton, m_RateButton);
REQUIRED(GachaRateTicketWindow, m_DecideButtonTicket, m_DecideButton);
METHODS(GachaRateTicketWindow, OnClickCheck, OnClickCancel, OnClickDecide, OnClickDecideTicket, OnClickRate);

namespace {

using GachaLayoutParts::SetActive;
using GachaLayoutParts::SetText;

using Common = eText_CommonDB;
constexpr int TEN_TICKETS = 10;

} // namespace

void GachaRateTicketWindow::Setup(const std::string& title, const std::string& message, const std::string& itemName,
                                  int itemHaveNum, int itemUseNum, bool isHighRarity) {
    const DatabaseManager& db = DatabaseManager::Current();
    m_Title = title;
    SetText(m_TitleText, title);
    SetText(m_Message, message);
    SetText(m_CheckText, db.GetTextCommon(Common::GachaSelectUseRateTicketFormat, itemName));
    // Left blank because the text depends on the tick; ApplyCheck writes it when the window opens,
    // from the counts stored below.
    SetText(m_HaveText, "");
    SetText(m_DecideButtonTicketText, db.GetTextCommon(isHighRarity ? Common::GachaSelectUseRateTicketButtonHighRarity
                                                                    : Common::GachaSelectUseRateTicketButton));
    SetText(m_DecideButtonText, db.GetTextCommon(Common::GachaSelectRateTicketWindowYes));
    SetText(m_CancelButtonText, db.GetTextCommon(Common::GachaSelectRateTicketWindowNo));
    SetText(m_RateButtonText, db.GetTextCommon(Common::GachaSelectCheckRateButton));
    // High rarity wins over the count, so ten high rarity tickets still get the high rarity
    // warning. The count goes into the last text alone.
    if (isHighRarity) {
        SetText(m_WarningText, db.GetTextCommon(Common::GachaSelectWarningRateTicketHighRarity));
    } else if (itemUseNum == TEN_TICKETS) {
        SetText(m_WarningText, db.GetTextCommon(Common::GachaSelectWarningRateTicket10));
    } else {
        SetText(m_WarningText, db.GetTextCommon(Common::GachaSelectWarningRateTicket1, itemUseNum));
    }
    m_ItemHaveNum = itemHaveNum;
    m_ItemUseNum = itemUseNum;
    // Built now and kept, since the second question is asked after the window has closed, when the
    // item's name is no longer at hand.
    m_ConfirmText = db.GetTextCommon(Common::GachaSelectConfirmRateTicket, itemName, itemUseNum, itemUseNum);
}

void GachaRateTicketWindow::Open() {
    // Runs before the base opens the window, so a tick from the last showing is not seen. It also
    // applies when a refused second question reopens it.
    ApplyCheck(false);
    UIGroup::Open();
}

// Keeps the tick, the two decide buttons and the count text in step: one decide button is enabled
// at a time. Holding 12 with 10 to use, the text gets 12 and 2 when ticked, and just 12 when not.
void GachaRateTicketWindow::ApplyCheck(bool isOn) {
    m_IsUseTicket = isOn;
    if (m_CheckOn) {
        m_CheckOn->SetActive(isOn);
    }
    if (m_CheckOff) {
        m_CheckOff->SetActive(!isOn);
    }
    m_DecideButtonTicket->SetInteractable(isOn);
    m_DecideButton->SetInteractable(!isOn);
    const DatabaseManager& db = DatabaseManager::Current();
    const std::string have = UIUtility::ItemHaveNumToString(m_ItemHaveNum, false);
    SetText(m_HaveText, isOn ? db.GetTextCommon(Common::GachaSelectHaveUseItemFormat, have,
                                                UIUtility::ItemHaveNumToString(m_ItemHaveNum - m_ItemUseNum, false))
                             : db.GetTextCommon(Common::GachaSelectHaveItemFormat, have));
}

void GachaRateTicketWindow::OnClickCheck() {
    ApplyCheck(!m_IsUseTicket);
}

void GachaRateTicketWindow::OnClickCancel() {
    Close();
    ConfirmGachaPlay(CommonMessageWindow::ANSWER_NO);
}

void GachaRateTicketWindow::OnClickDecide() {
    Close();
    // Comes before the answer, so the listener already knows that no tickets are used when it is
    // told to draw.
    UseGachaRateTicket(false);
    ConfirmGachaPlay(CommonMessageWindow::ANSWER_YES);
}

void GachaRateTicketWindow::OnClickDecideTicket() {
    // Added before Close so that the end event finds it. Nothing is reported yet; the callbacks
    // wait for the second answer.
    OnEnd().Add(Bind(this, &GachaRateTicketWindow::OnEndForConfirm));
    Close();
}

void GachaRateTicketWindow::OnEndForConfirm() {
    GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::YES_NO, m_Title, m_ConfirmText, "",
                                             Bind(this, &GachaRateTicketWindow::OnConfirmAnswer),
                                             WWWTypes::ResultCode::SUCCESS);
}

void GachaRateTicketWindow::OnConfirmAnswer(int answer) {
    // Taken off whatever the answer was, or a later plain cancel would bring up the second
    // question too.
    OnEnd().Remove(Bind(this, &GachaRateTicketWindow::OnEndForConfirm));
    if (answer == CommonMessageWindow::ANSWER_YES) {
        UseGachaRateTicket(true);
        ConfirmGachaPlay(CommonMessageWindow::ANSWER_YES);
        return;
    }
    // Shows the window again with the texts and counts from the last Setup, and the listener is
    // told that no draw follows.
    Open();
    ConfirmGachaPlay(CommonMessageWindow::ANSWER_NO);
}

// Lets go of whatever the callbacks hold. GachaSelectUI::Destroy calls it as well as OnDestroy,
// and a second run changes nothing more.
void GachaRateTicketWindow::Destroy() {
    ConfirmGachaPlay = {};
    UseGachaRateTicket = {};
    OpenRateWindow = {};
}

void GachaRateTicketWindow::OnDestroy() {
    UIGroup::OnDestroy();
    Destroy();
}
