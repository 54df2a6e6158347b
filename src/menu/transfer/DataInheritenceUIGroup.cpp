/*
 * Drives a transfer as a small state machine: the choice window opens, becomes live once its
 * animation ends, and leads either to the id and password window or through a question to the
 * account link. SetMode both records a mode and starts its work, while Update makes the moves that
 * depend on waiting. The button handlers check the mode first, so a press at the wrong moment is
 * dropped. m_CustomWindow tells which of the two windows is in front.
 */
#include "menu/transfer/DataInheritenceUIGroup.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "menu/transfer/DataInheritenceSelectContnt.h"
#include "net/APIUtility.h"
#include "system/GameSystem.h"
#include "system/session/AccountLinker.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/overlays/ConnectingUI.h"

FIELDS(DataInheritenceUIGroup, m_InheritenceWindowType, m_Content, m_DataInheritenceSelectWindow,
       m_DataInheritenceWindow);
REQUIRED(DataInheritenceUIGroup, m_Content, m_DataInheritenceSelectWindow, m_DataInheritenceWindow);

void DataInheritenceUIGroup::Open() {
    m_DataInheritenceSelectWindow->Setup(false);
    m_DataInheritenceSelectWindow->SetCallback(Bind(this, &DataInheritenceUIGroup::OnClickALButtonPlatform),
                                               Bind(this, &DataInheritenceUIGroup::OnClickALButtonUseIDAndPassword),
                                               Bind(this, &DataInheritenceUIGroup::OnClickCloseButton));
    m_DataInheritenceWindow->Hide();
    SetMode(eMode::Open);
}

void DataInheritenceUIGroup::Close() {
    // The window in front decides, not the mode: the second one gives way to a freshly opened
    // choice, and only the choice closes the whole group.
    if (m_CustomWindow == m_DataInheritenceWindow) {
        m_DataInheritenceWindow->Close();
        SetMode(eMode::Open);
    } else {
        UIGroup::Close();
        m_Mode = eMode::Close;
    }
}

void DataInheritenceUIGroup::SetMode(eMode mode) {
    // Recorded before the work starts, because EndLink calls SetMode again from inside it.
    // Recorded afterwards, AccountLinkEndDialog would overwrite the MainSelect set there.
    m_Mode = mode;
    switch (mode) {
    case eMode::Open:
        m_CustomWindow = m_DataInheritenceSelectWindow;
        UIGroup::Open();
        SetupContent();
        break;
    case eMode::AccountLinkNotifyDialog: AskToLink(); break;
    case eMode::AccountLinkWait: BeginLink(); break;
    case eMode::AccountLinkEndDialog: EndLink(); break;
    default: break;
    }
}

void DataInheritenceUIGroup::SetupContent() {
    // Setup comes first: it switches off the inputs and both sets of buttons, and would undo what
    // SetWindowType switches on.
    m_Content->Setup();
    m_Content->SetWindowType(m_InheritenceWindowType);
}

void DataInheritenceUIGroup::Update() {
    UIGroup::Update();
    if (m_Mode == eMode::Open && !m_DataInheritenceSelectWindow->IsPlayingAnim()) {
        SetMode(eMode::MainSelect);
    } else if (m_Mode == eMode::AccountLinkWait && AccountLinker::GetState() != AccountLinker::eResult::Access) {
        SetMode(eMode::AccountLinkEndDialog);
    }
}

void DataInheritenceUIGroup::OnClickALButtonPlatform() {
    if (m_Mode == eMode::MainSelect) {
        SetMode(eMode::AccountLinkNotifyDialog);
    }
}

void DataInheritenceUIGroup::OnClickALButtonUseIDAndPassword() {
    if (m_Mode != eMode::MainSelect) {
        return;
    }
    m_DataInheritenceSelectWindow->Close();
    SetupContent();
    m_DataInheritenceWindow->Open();
    // The mode is left at MainSelect here, so OnClickCloseButton still gets through, and this
    // assignment makes Close go back to the choice.
    m_CustomWindow = m_DataInheritenceWindow;
}

void DataInheritenceUIGroup::OnClickCloseButton() {
    if (m_Mode == eMode::MainSelect || m_Mode == eMode::MainIDAndPass) {
        Close();
    }
}

void DataInheritenceUIGroup::AskToLink() {
    using enum eText_MessageDB;
    GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::YES_NO,
                                             Executes() ? PlayerMoveConfirmTitle : PlayerMoveSettingConfirm,
                                             Executes() ? PlayerMoveConfirm_Android : PlayerMoveSettingConfirm_Android,
                                             Bind(this, &DataInheritenceUIGroup::OnClickNotifyConfirm));
}

void DataInheritenceUIGroup::OnClickNotifyConfirm(int idx) {
    // A refusal goes to Open, not straight to MainSelect, so the choice window is opened again and
    // its buttons wait for the animation.
    SetMode(idx == CommonMessageWindow::ANSWER_YES ? eMode::AccountLinkWait : eMode::Open);
}

void DataInheritenceUIGroup::BeginLink() {
    // Stays up until EndLink closes it, so the wait has to be left by way of AccountLinkEndDialog.
    GameSystem::Inst()->ConnectingIcon()->Open();
    AccountLinker::CheckCreate();
    Executes() ? AccountLinker::BuildUpAcountLinkPlayer() : AccountLinker::SetAcountLinkData();
}

void DataInheritenceUIGroup::EndLink() {
    const GameSystem& game = *GameSystem::Inst();
    game.ConnectingIcon()->Close();
    const AccountLinker::eResult result = AccountLinker::GetState();
    if (result == AccountLinker::eResult::Success) {
        m_RestartCallback();
        m_DataInheritenceSelectWindow->Close();
        // Returns with the mode still at AccountLinkEndDialog, so further presses on the choice
        // window do nothing.
        return;
    }
    if (result == AccountLinker::eResult::LogInError) {
        APIUtility::ShowErrorWindowOk(
            game.DbMng()->GetTextMessage(eText_MessageDB::PlayerMoveSettingResultError_Android),
            Bind(this, &DataInheritenceUIGroup::OnClickResultErrorConfirm));
    }
    // The choice is live again after any result but success; only LogInError also shows a message.
    SetMode(eMode::MainSelect);
}

// Call it after Open, whose SetupContent hides the deadline again. Seconds are not passed on.
void DataInheritenceUIGroup::SetDeadlineString(DateTime deadline) {
    m_Content->SetDeadlineString(
        DatabaseManager::Current().GetTextCommon(eText_CommonDB::MenuPlayerMoveConfigureDeadlineValue, deadline.Year(),
                                                 deadline.Month(), deadline.Day(), deadline.Hour(), deadline.Minute()));
}
