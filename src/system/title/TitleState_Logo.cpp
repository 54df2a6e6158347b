/*
 * Opens the logo group on the first update, then checks it at each later one and asks for the
 * title once it has closed.
 */
#include "system/title/TitleState_Logo.h"

#include "system/title/TitleLogoGroup.h"
#include "system/title/TitleMain.h"

int TitleState_Logo::GetStateID() const {
    return TitleMain::STATE_LOGO;
}

int TitleState_Logo::OnStateUpdate() {
    if (m_Step == eStep::First) {
        m_Owner.LogoGroup()->Open();
        m_Step = eStep::Logo_Wait;
    } else if (m_Step == eStep::Logo_Wait && !m_Owner.LogoGroup()->IsOpen()) {
        m_Step = eStep::None;
        return TitleMain::STATE_TITLE;
    }
    return STAY;
}
