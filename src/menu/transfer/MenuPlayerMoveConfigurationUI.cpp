/*
 * Shows one window at a time, for choosing the password or for its result, and takes it through
 * coming in, idling and going out. The owner picks the window with SetOpenWindowType and then
 * calls PlayIn; Update moves the steps on as the group's animations finish. A press on decide is
 * only noted at first, and the password goes out by event after the window has closed. Input
 * reaches the window in the idle step alone.
 */
#include "menu/transfer/MenuPlayerMoveConfigurationUI.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/InputField.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIGroup.h"

FIELDS(MenuPlayerMoveConfigurationUI, m_InputPasswordGroup, m_ResultGroup, m_SelectGroup, m_PassWordInputField,
       m_InputPasswordDecideButton, m_IDText, m_PassWordText, m_DeadlineText);
// The result group is not among these, so it is checked before use: without it PlayIn shows
// nothing and SetInheritanceWindowIdPassword returns at once.
REQUIRED(MenuPlayerMoveConfigurationUI, m_InputPasswordGroup, m_SelectGroup, m_PassWordInputField);
METHODS(MenuPlayerMoveConfigurationUI, OnClickInputPasswordDecideButton, OnClickCancelButtonCallBack,
        OnClickPlayerMoveDataCloseButton);

void MenuPlayerMoveConfigurationUI::Setup() {
    m_IsDecided = false;
}

void MenuPlayerMoveConfigurationUI::SetOpenWindowType(eWindowType openWindowType) {
    // A change while a window is up would swap m_ActiveUIGroup under it, and PlayOut would then
    // close the wrong group.
    if (m_Step != eStep::Hide && m_Step != eStep::End) {
        return;
    }
    m_ActiveWindowType = openWindowType;
    switch (openWindowType) {
    // The previous group is kept, but PlayIn refuses to open it because of the type.
    case eWindowType::None: break;
    case eWindowType::InputPassword: m_ActiveUIGroup = m_InputPasswordGroup; break;
    case eWindowType::PlayerMoveData: m_ActiveUIGroup = m_ResultGroup; break;
    }
    ChangeStep(eStep::Hide);
}

void MenuPlayerMoveConfigurationUI::PlayIn() {
    if (m_ActiveWindowType == eWindowType::None || !m_ActiveUIGroup) {
        return;
    }
    if (m_InputPasswordDecideButton) {
        // Locked until UpdateIdle has measured the text, so a press cannot slip in before the
        // length is known.
        m_InputPasswordDecideButton->SetInteractable(false);
    }
    ChangeStep(eStep::In);
    m_ActiveUIGroup->Open();
}

void MenuPlayerMoveConfigurationUI::PlayOut() {
    // The step changes first, which cuts off input before the group starts to close. With no
    // group, the next Update goes straight to End.
    ChangeStep(eStep::Out);
    if (m_ActiveUIGroup) {
        m_ActiveUIGroup->Close();
    }
}

void MenuPlayerMoveConfigurationUI::Update() {
    switch (m_Step) {
    case eStep::In:
        if (m_ActiveUIGroup->IsIdle()) {
            ChangeStep(eStep::Idle);
        }
        break;
    case eStep::Idle: UpdateIdle(); break;
    case eStep::Out:
        if (!m_ActiveUIGroup || m_ActiveUIGroup->IsDonePlayOut()) {
            const bool isPasswordChosen = m_ActiveWindowType == eWindowType::InputPassword && m_IsDecided;
            // Ended before the password is told, so that a listener may set up and open the result window at once.
            ChangeStep(eStep::End);
            // A cancelled password window and the result window end in the same way, but without
            // this event.
            if (isPasswordChosen) {
                m_OnClickInputPasswordDecideButton(m_PassWordInputField->GetText());
            }
        }
        break;
    case eStep::Hide:
    case eStep::End: break;
    }
}

void MenuPlayerMoveConfigurationUI::UpdateIdle() {
    // The device's back key is each window's own: it presses the window's cancel or close button.
    if (m_ActiveWindowType == eWindowType::InputPassword && m_InputPasswordDecideButton) {
        // The limit itself is refused: a length of 3 gives 3 > 3, which is false, and 4 is the
        // first that unlocks the button.
        m_InputPasswordDecideButton->SetInteractable(Utf16::Length(m_PassWordInputField->GetText()) > SHORTEST_REFUSED);
    }
}

void MenuPlayerMoveConfigurationUI::ChangeStep(eStep step) {
    m_Step = step;
    // The choice of how to transfer stays live, so only the window of the step takes input or not.
    if (m_ActiveUIGroup) {
        m_ActiveUIGroup->SetEnableInputParent(step == eStep::Idle);
    }
}

void MenuPlayerMoveConfigurationUI::OnClickInputPasswordDecideButton() {
    PlayOut();
    // Setting this after PlayOut is soon enough, as PlayOut only starts the closing and the flag
    // is read in a later Update.
    m_IsDecided = true;
}

void MenuPlayerMoveConfigurationUI::OnClickCancelButtonCallBack() {
    // Clears a decision left from an earlier showing, which would otherwise send the password out
    // although the player cancelled.
    m_IsDecided = false;
    PlayOut();
}

void MenuPlayerMoveConfigurationUI::OnClickPlayerMoveDataCloseButton(int /*index*/) {
    // Only reports the press; the window stays until the listener calls PlayOut.
    m_OnClickPlayerMoveDataCloseButton();
}

void MenuPlayerMoveConfigurationUI::SetInheritanceWindowIdPassword(const std::string& moveCode,
                                                                   const std::string& movePassward,
                                                                   DateTime moveDeadLine) {
    if (!m_ResultGroup) {
        return;
    }
    // The id is the server's, as its answer gives it.
    if (m_IDText) {
        m_IDText->SetServedText(moveCode);
    }
    if (m_PassWordText) {
        m_PassWordText->SetText(movePassward);
    }
    if (m_DeadlineText) {
        m_DeadlineText->SetText(DatabaseManager::Current().GetTextCommon(
            eText_CommonDB::MenuPlayerMoveConfigureDeadlineValue, moveDeadLine.Year(), moveDeadLine.Month(),
            moveDeadLine.Day(), moveDeadLine.Hour(), moveDeadLine.Minute()));
    }
}

// Call it only after the decide event has fired, because Update reads the password from this field
// at that moment. The id and the deadline are left as they are.
void MenuPlayerMoveConfigurationUI::ForgetPassword() {
    m_PassWordInputField->SetText("");
    if (m_PassWordText) {
        m_PassWordText->SetText("");
    }
}
