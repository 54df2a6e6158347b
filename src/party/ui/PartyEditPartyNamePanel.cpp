/*
 * Shows the party's name and, while renaming is allowed, an icon and an active button. Changing
 * that state also starts a countdown in which Update marks the layout dirty each frame.
 */
#include "party/ui/PartyEditPartyNamePanel.h"

#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "ui/framework/CustomButton.h"
#include "ui/widgets/OptionalPart.h"

FIELDS(PartyEditPartyNamePanel, m_PartyName, m_Button, m_GoIcon);
REQUIRED(PartyEditPartyNamePanel, m_PartyName);

void PartyEditPartyNamePanel::SetTouchInteractive(bool interactive) {
    if (m_Button) {
        m_Button->SetInteractable(interactive);
    }
    OptionalPart::Show(m_GoIcon, interactive);
    // A call during a running countdown starts it again at 30.
    m_RebuildFrames = REBUILD_FRAMES;
}

std::string PartyEditPartyNamePanel::GetPartyName() const {
    return m_PartyName->GetText();
}

void PartyEditPartyNamePanel::SetPartyName(std::string_view name) {
    m_PartyName->SetServedText(name);
}

void PartyEditPartyNamePanel::Update() {
    // The count begins at -1, so the panel does no layout work until SetTouchInteractive is first
    // called. From 30 it marks the layout in 30 updates and then rests at 0.
    if (m_RebuildFrames <= 0) {
        return;
    }
    --m_RebuildFrames;
    Layout::MarkDirty(GetNode());
}
