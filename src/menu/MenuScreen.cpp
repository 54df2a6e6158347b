/*
 * Moves a menu screen through its steps: PlayIn and PlayOut start the animations and the panel
 * together, and Update advances the step once they have ended, which is how IsMenuEnd becomes
 * true.
 */
#include "menu/MenuScreen.h"

#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/UIGroup.h"

FIELDS(MenuScreen, m_AnimList, m_MainGroup);
REQUIRED(MenuScreen, m_MainGroup);
METHODS(MenuScreen, OnBackButtonCallBack);

void MenuScreen::PlayIn() {
    ChangeStep(eStep::In);
    for (const Handle<AnimUIPlayer>& anim : m_AnimList)
        anim->PlayIn();
    OpenPanels();
}

void MenuScreen::PlayOut() {
    ChangeStep(eStep::Out);
    for (const Handle<AnimUIPlayer>& anim : m_AnimList)
        anim->PlayOut();
    ClosePanels();
}

void MenuScreen::OpenPanels() {
    m_MainGroup->Open();
}

void MenuScreen::ClosePanels() {
    m_MainGroup->Close();
}

void MenuScreen::Update() {
    if (m_Step == eStep::In && IsDonePlayIn())
        ChangeStep(eStep::Idle);
    else if (m_Step == eStep::Out && IsDonePlayOut())
        ChangeStep(eStep::End);
}

void MenuScreen::ChangeStep(eStep step) {
    m_Step = step;
    // End leaves the node as it is, so a screen that has played out is not deactivated here.
    if (step != eStep::End)
        GetNode()->SetActive(step != eStep::Hide);
    SetEnableInput(step == eStep::Idle);
}

bool MenuScreen::IsDonePlayOut() const {
    // By default playing in waits for the animations only, playing out for the main panel too.
    return AreAnimsEnded() && !m_MainGroup->IsPlayingInOut();
}

bool MenuScreen::AreAnimsEnded() const {
    return std::ranges::all_of(m_AnimList, &AnimUIPlayer::IsEnd);
}
