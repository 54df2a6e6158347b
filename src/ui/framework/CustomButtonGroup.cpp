/*
 * Pushes the input and usable switches down as copies, so a button added later keeps its own
 * values until the next UpdateInput or SetInteractable.
 */
#include "ui/framework/CustomButtonGroup.h"

#include "ui/framework/CustomButton.h"

FIELDS(CustomButtonGroup, m_IsEnableInput, m_IsInteractable);

void CustomButtonGroup::OnStart() {
    UpdateInput();
    SetInteractable(m_IsInteractable);
}

void CustomButtonGroup::SetIsEnableInput(bool flag) {
    m_IsEnableInput = flag;
    UpdateInput();
}

void CustomButtonGroup::UpdateInput() {
    for (const auto& button : GetComponentsInChildren<CustomButton>(Inactive::Include)) {
        button->SetIsEnableInputParent(IsEnableInput());
    }
    // Nested groups come second, to overwrite what the loop above gave their buttons: with this
    // group on and a nested one off, those get true, then false.
    for (const auto& nested : GetComponentsInChildren<CustomButtonGroup>(Inactive::Include)) {
        // Without this check the group would call its own UpdateInput endlessly.
        if (nested != this) {
            nested->SetIsEnableInputParent(IsEnableInput());
            nested->UpdateInput();
        }
    }
}

void CustomButtonGroup::SetInteractable(bool flag) {
    m_IsInteractable = flag;
    for (const auto& button : GetComponentsInChildren<CustomButton>(Inactive::Include)) {
        if (!button->IgnoreGroup()) {
            button->SetInteractableParent(flag);
        }
    }
}

bool CustomButtonGroup::ExistHoldButton() const {
    return std::ranges::any_of(GetComponentsInChildren<CustomButton>(),
                               [](const Handle<CustomButton>& button) { return button->IsHold(); });
}
