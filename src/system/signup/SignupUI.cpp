/*
 * Moves the name window through its steps: PlayIn starts the animations, Update notices when they
 * have ended and opens the input, and PlayOut shuts the input before the window leaves. ChangeStep
 * ties input to the step, so only Idle accepts it.
 */
#include "system/signup/SignupUI.h"

#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIGroup.h"
#include "ui/widgets/text/TextInput.h"

FIELDS(SignupUI, m_AnimUIPlayerArray, m_MainGroup, m_TextInput, m_DecideButton);
REQUIRED(SignupUI, m_MainGroup, m_TextInput, m_DecideButton);
METHODS(SignupUI, OnClickDecideButtonCallBack);

void SignupUI::PlayIn() {
    ChangeStep(eStep::In);
    for (const Handle<AnimUIPlayer>& part : m_AnimUIPlayerArray) {
        part->PlayIn();
    }
    m_MainGroup->Open();
}

void SignupUI::PlayOut() {
    ChangeStep(eStep::Out);
    for (const Handle<AnimUIPlayer>& part : m_AnimUIPlayerArray) {
        part->PlayOut();
    }
    m_MainGroup->Close();
}

std::string SignupUI::UserName() const {
    return m_TextInput->GetText();
}

void SignupUI::SetUserName(std::string_view name) {
    m_TextInput->SetText(name);
    // Text set by code updates the button here: an empty name disables it, so no empty name can be
    // decided on.
    m_DecideButton->SetInteractable(!TextInput::CheckEmptyString(name));
}

void SignupUI::ChangeStep(eStep step) {
    m_Step = step;
    SetEnableInput(step == eStep::Idle);
    if (step == eStep::In) {
        // The field may already hold a name when the window opens, so the button follows its
        // content.
        m_DecideButton->SetInteractable(!TextInput::CheckEmptyString(UserName()));
    } else if (step == eStep::Idle) {
        m_MainGroup->SetEnableInput(true);
    }
}

bool SignupUI::IsMoving() const {
    // The group and the animated parts can end at different times; the window counts as moving
    // until the last is done.
    return m_MainGroup->IsPlayingInOut() ||
           !std::ranges::all_of(m_AnimUIPlayerArray, [](const auto& part) { return part->IsEnd(); });
}

void SignupUI::Update() {
    if (m_Step == eStep::In && !IsMoving()) {
        ChangeStep(eStep::Idle);
    } else if (m_Step == eStep::Out && !IsMoving()) {
        m_Step = eStep::End;
    }
}
