/*
 * Sends the chosen age bracket to the server and reports back only after the closing window has
 * ended. Open stores the callbacks and listens for the group's end; a completed request picks the
 * callback that OnEnd will run, while declining leaves none picked.
 */
#include "shop/store/AgeConfirmWindow.h"

#include "data/player/UserData.h"
#include "shop/store/StoreManager.h"
#include "system/GameSystem.h"
#include "ui/framework/UIGroup.h"

FIELDS(AgeConfirmWindow, m_MainGroup);
REQUIRED(AgeConfirmWindow, m_MainGroup);
METHODS(AgeConfirmWindow, OnClickAgeTypeButton, OnClickCloseButton);

void AgeConfirmWindow::Open(Callback<> onCompleteSetAge, Callback<> onClickCloseButton) {
    m_CompleteSetAgeCallback = std::move(onCompleteSetAge);
    m_OnClickCloseButtonCallback = std::move(onClickCloseButton);
    // Cleared so that a window closed without an age set runs no completion.
    m_OnEndCallback = {};
    m_MainGroup->OnEnd() += Bind(this, &AgeConfirmWindow::OnEnd);
    m_MainGroup->Open();
}

void AgeConfirmWindow::Close() {
    m_MainGroup->Close();
}

void AgeConfirmWindow::ForceHide() {
    m_CompleteSetAgeCallback = m_OnClickCloseButtonCallback = m_OnEndCallback = {};
    // Hiding drops the callbacks and the listener, so nothing is reported.
    m_MainGroup->OnEnd() -= Bind(this, &AgeConfirmWindow::OnEnd);
    m_MainGroup->Hide();
}

void AgeConfirmWindow::OnClickAgeTypeButton(int index) {
    // The brackets follow Age15 in order: index 0 sends Age15 itself, index 1 the value after it.
    GameSystem::Inst()->StoreMng()->Request_SetAge(static_cast<eAgeType>(ToInt(eAgeType::Age15) + index),
                                                   Bind(this, &AgeConfirmWindow::OnCompleteSetAge));
}

void AgeConfirmWindow::OnClickCloseButton() {
    m_OnClickCloseButtonCallback();
    Close();
}

void AgeConfirmWindow::OnCompleteSetAge() {
    m_OnEndCallback = m_CompleteSetAgeCallback;
    Close();
}

void AgeConfirmWindow::OnEnd() {
    m_MainGroup->OnEnd() -= Bind(this, &AgeConfirmWindow::OnEnd);
    // Emptied before the call, so a callback that opens the window again keeps its new state.
    std::exchange(m_OnEndCallback, {})();
}
