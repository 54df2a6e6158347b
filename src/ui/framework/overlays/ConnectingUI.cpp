/*
 * Plays the indicator in and out through steps that Update advances: Open starts In, Idle holds it
 * on show, and Out ends in None, where the icon is closed too.
 */
#include "ui/framework/overlays/ConnectingUI.h"

#include "ui/framework/UIGroup.h"
#include "ui/framework/overlays/loading/ConnectingIcon.h"

FIELDS(ConnectingUI, m_Group, m_ConnectingIcon);

void ConnectingUI::OnStart() {
    // Setup is skipped if Open ran before the start.
    if (m_Step == eStep::None) {
        m_ConnectingIcon->Setup();
    }
}

void ConnectingUI::Open() {
    m_ConnectingIcon->Open();
    m_Group->Open();
    m_IsOpen = true;
    m_Step = eStep::In;
}

void ConnectingUI::Abort() {
    m_IsOpen = false;
    m_Group->Close();
    m_Step = eStep::Out;
}

bool ConnectingUI::IsOpenConnecting() const {
    return m_Group->IsIdle() || m_Group->IsPlayingInOut();
}

// A close request is looked at in Idle only, so even a very short request plays in fully before it
// plays out.
void ConnectingUI::Update() {
    if (m_Step == eStep::In && m_Group->IsDonePlayIn()) {
        m_Step = eStep::Idle;
    } else if (m_Step == eStep::Idle && !m_IsOpen && m_ConnectingIcon->IsAbleClose()) {
        m_Group->Close();
        m_Step = eStep::Out;
    } else if (m_Step == eStep::Out && m_Group->IsDonePlayOut()) {
        m_ConnectingIcon->Close();
        m_Step = eStep::None;
    }
}
