/*
 * Fills the id and password panel for one of its two uses, typing them in to carry out a transfer
 * or reading them on the old device. Setup brings it to a neutral state, and SetWindowType then
 * switches on what the chosen use needs, so they must be called in that order. Meanwhile Update
 * keeps the waiting buttons in step with what the inputs hold. Either input may be absent, and the
 * accessors allow for that.
 */
#include "menu/transfer/DataInheritenceWindowContent.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/layout/ButtonTemplateClonerAdapter.h"
#include "ui/widgets/text/InputFieldController.h"

ENUM(DataInheritenceWindowContent::eType, ExecuteWindow, ConfigurationWindow);
FIELDS(DataInheritenceWindowContent, m_IdInputCloner, m_IdInputTitleSprite, m_IdInput, m_PassInputCloner,
       m_PassInputTitleSprite, m_PassInput, m_Deadline, m_DeadlineText, m_Message, m_ConfigurationWindowButtons,
       m_ExecuteWindowButtons, m_InputWaitButtons);
REQUIRED(DataInheritenceWindowContent, m_Deadline, m_DeadlineText, m_Message);

namespace {

// The input is taken by reference because a cloner's instance replaces the wired one. With
// neither, it stays null and the title and locking are skipped.
void SetupInput(const Handle<TemplateCloner>& cloner, const Ref<Sprite>& title, Handle<InputFieldController>& input) {
    if (cloner) {
        cloner->Setup(true);
        input = cloner->GetInst<InputFieldController>();
    }
    if (input) {
        input->SetTitleSprite(title);
        input->SetInputFieldActive(false);
    }
}

} // namespace

void DataInheritenceWindowContent::Setup() {
    SetupInput(m_IdInputCloner, m_IdInputTitleSprite, m_IdInput);
    SetupInput(m_PassInputCloner, m_PassInputTitleSprite, m_PassInput);
    SetDeadlineString(std::nullopt);
    m_Message->SetText("");
    // Both sets are hidden, since the use is not known until SetWindowType.
    SetButtonTemplateClonerAdapterIntsActive(m_ConfigurationWindowButtons, false);
    SetButtonTemplateClonerAdapterIntsActive(m_ExecuteWindowButtons, false);
}

void DataInheritenceWindowContent::SetWindowType(eType windowType) {
    const bool executes = windowType == eType::ExecuteWindow;
    // This only unlocks. For the configuration window the inputs stay read-only because Setup
    // locked them. The list copies the handles, which still refer to the same inputs.
    for (const Handle<InputFieldController>& input : {m_IdInput, m_PassInput}) {
        if (input && executes) {
            input->SetInputFieldActive(true);
        }
    }
    // Only the set about to be shown is set up and given the callback; the other is merely hidden.
    SetupButtonTemplateClonerAdapterIntsActive(executes ? m_ExecuteWindowButtons : m_ConfigurationWindowButtons);
    // A button should belong to one set only: in both, it would end up hidden in the execute
    // window, as the second call has the last word.
    SetButtonTemplateClonerAdapterIntsActive(m_ExecuteWindowButtons, executes);
    SetButtonTemplateClonerAdapterIntsActive(m_ConfigurationWindowButtons, !executes);
    m_Message->SetText(DatabaseManager::Current().GetTextCommon(
        executes ? eText_CommonDB::TitleTitleMainInheritanceMessage : eText_CommonDB::MenuPlayerMoveConfigureDescript));
}

void DataInheritenceWindowContent::SetupButtonTemplateClonerAdapterIntsActive(const Buttons& buttons) {
    for (const auto& button : buttons) {
        button->Setup(true);
        button->SetOnClickButtonCallback(Bind(this, &DataInheritenceWindowContent::OnClickButton));
    }
}

void DataInheritenceWindowContent::SetButtonTemplateClonerAdapterIntsActive(const Buttons& buttons, bool active) {
    for (const auto& button : buttons) {
        button->GetNode()->SetActive(active);
    }
}

void DataInheritenceWindowContent::Update() {
    // Checked on every update, so a text put in by SetIdString or SetPasswordString counts as much
    // as a typed one. An id with no password gives false, and the buttons stay locked.
    const bool isFilledIn = !GetIdString().empty() && !GetPasswordString().empty();
    for (const auto& adapter : m_InputWaitButtons) {
        // The button is looked for below the adapter each time, and an adapter that has none yet
        // is passed over.
        if (const auto button = adapter->GetComponentInChildren<CustomButton>()) {
            button->SetInteractable(isFilledIn);
        }
    }
}

std::string DataInheritenceWindowContent::GetIdString() const {
    return m_IdInput ? m_IdInput->GetString() : "";
}

std::string DataInheritenceWindowContent::GetPasswordString() const {
    return m_PassInput ? m_PassInput->GetString() : "";
}

void DataInheritenceWindowContent::SetIdString(std::string_view id) {
    if (m_IdInput) {
        m_IdInput->SetInputFieldString(id);
    }
}

void DataInheritenceWindowContent::SetPasswordString(std::string_view password) {
    if (m_PassInput) {
        m_PassInput->SetInputFieldString(password);
    }
}

void DataInheritenceWindowContent::SetDeadlineString(const std::optional<std::string>& deadline) {
    // What counts is whether a text was given: even an empty one shows the line, with the label
    // alone. When none is given the old text stays in place, hidden.
    m_Deadline->SetActive(deadline.has_value());
    if (deadline) {
        const std::string& label =
            DatabaseManager::Current().GetTextCommon(eText_CommonDB::MenuPlayerMoveConfigureDeadline);
        m_DeadlineText->SetText(label + " " + *deadline);
    }
}
