/*
 * Runs two small windows of the party edit screen: one passes the party's name to and from a text
 * field, the other swaps a caption for a timed warning. In the second, ShowWarning starts m_Timer,
 * Update counts it down, and Open puts the group back to its caption.
 */
#include "party/ui/PartyEditGroups.h"

#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButton.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/text/TextInput.h"

FIELDS(PartyEditPartyNameChangeGroup, m_NameChangeInputFieldEx, m_NameChangeDecideButton);
REQUIRED(PartyEditPartyNameChangeGroup, m_NameChangeInputFieldEx);
FIELDS(PartyEditQuestStartGroup, m_SortiePartyComfirmed, m_UnableEditWarningAnim);

std::string PartyEditPartyNameChangeGroup::GetInputFieldText() const {
    return m_NameChangeInputFieldEx->GetText();
}

void PartyEditPartyNameChangeGroup::SetInputFieldText(std::string_view text) {
    // The party's name as the server keeps it.
    m_NameChangeInputFieldEx->SetServedText(text);
}

void PartyEditQuestStartGroup::Open() {
    OptionalPart::Show(m_SortiePartyComfirmed, true);
    if (m_UnableEditWarningAnim) {
        // A warning left over from the last time is hidden outright, without its closing
        // animation, and the timer is cleared with it so that Update does not bring it to an end
        // later.
        m_UnableEditWarningAnim->Hide();
    }
    m_Timer = 0;
    UIGroup::Open();
}

void PartyEditQuestStartGroup::ShowWarning() {
    OptionalPart::Show(m_SortiePartyComfirmed, false);
    if (m_UnableEditWarningAnim) {
        m_UnableEditWarningAnim->PlayIn();
    }
    // Calling this again while the warning shows starts the full 3 seconds over.
    m_Timer = WARNING_SECONDS;
}

void PartyEditQuestStartGroup::Update() {
    UIGroup::Update();
    // Time counts only while the group is idle, so the group's own transitions do not use up the
    // warning.
    if (!IsIdle() || m_Timer <= 0) {
        return;
    }
    m_Timer -= Time::Delta();
    // With 0.1 seconds left, a frame of 0.3 brings the timer to -0.2: the caption returns, and the
    // next Update stops at the check above, so this runs once per warning.
    if (m_Timer < 0) {
        OptionalPart::Show(m_SortiePartyComfirmed, true);
        if (m_UnableEditWarningAnim) {
            m_UnableEditWarningAnim->PlayOut();
        }
    }
}
