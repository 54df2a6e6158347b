/*
 * Runs the library's hub and three of its pages as menu states. Each SetupUI prepares the screen
 * and opens the header, and each ChooseNextState names what follows once the screen has been left.
 * The hub decides by the button that its screen recorded, and the movie page by a flag that its
 * click handler sets. What the next state needs is stored beforehand, in the owner or in the
 * global parameters.
 */
#include "menu/library/MenuLibraryStates.h"

#include "menu/library/MenuLibraryOPMovieUI.h"
#include "menu/library/MenuLibraryOriginalCharaUI.h"
#include "menu/library/MenuLibraryUI.h"
#include "menu/library/MenuLibraryWordUI.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "ui/widgets/guide/NPCCharaDisplayUI.h"

namespace {

bool IsBackToHome() {
    return GameSystem::Inst()->GlobalParam()->IsMenuBackToHome();
}

} // namespace

void MenuState_Library::SetupUI() {
    UI()->Setup();
    UI()->OnClickButton() += Bind(this, &MenuState_Library::OnClickButton);
    OpenHeader(eSceneInfo::Library, IsBackToHome() ? eBackButtonIconType::Home : eBackButtonIconType::Back);
    m_Owner.NpcUI()->PlayInNpc(LIBRARY_GUIDE);
}

void MenuState_Library::OnMenuEnd() {
    using enum MenuLibraryUI::eButton;
    // A shortcut overrides the button: even with ADV selected, the guide then goes.
    if (Header()->IsSelectedShortCut() || (UI()->SelectButton() != ADV && UI()->SelectButton() != OPMovie))
        DismissGuide();
}

int MenuState_Library::ChooseNextState() {
    using enum MenuLibraryUI::eButton;
    switch (UI()->SelectButton()) {
    case TitleExp: m_Owner.SetLibraryStartMode(eLibraryPage::ContentTitle); return MenuMain::STATE_MENU_LIBRARY_TITLE;
    case Word: m_Owner.SetLibraryStartMode(eLibraryPage::Word); return MenuMain::STATE_MENU_LIBRARY_TITLE;
    case OriginalChara: return MenuMain::STATE_MENU_LIBRARY_ORIGINALCHARA;
    case ADV: return MenuMain::STATE_MENU_LIBRARY_EVENT;
    case OPMovie: return MenuMain::STATE_MENU_LIBRARY_OP_MOVIE;
    // Reached when no button was recorded, as after the back button on a fresh screen, where
    // SelectButton() is still None.
    default: return IsBackToHome() ? LeaveFor(eSceneID::Town) : MenuMain::STATE_MENU_TOP;
    }
}

void MenuState_Library::OnClickBackButton(bool isCallFromShortCut) {
    // When this returns true, the screen and the guide stay as they are.
    if (isCallFromShortCut && CancelShortCutTo(GlobalUI::eShortCutButton::Library))
        return;
    DismissGuide();
    GoToMenuEnd();
}

void MenuState_Library::GoToMenuEnd() {
    Header()->CloseSceneInfo();
    UI()->PlayOut();
}

void MenuState_Library::DismissGuide() {
    // The exchange sets the flag and yields its old value, so the guide plays out once although
    // OnClickBackButton and OnMenuEnd can both get here.
    if (!std::exchange(m_IsGuideDismissed, true))
        m_Owner.NpcUI()->PlayOut();
}

void MenuState_LibraryTitle::SetupUI() {
    // Stored by the hub's ChooseNextState, which is how one state serves both lists.
    const eLibraryPage page = m_Owner.LibraryStartMode();
    UI()->Setup(page);
    OpenHeader(page == eLibraryPage::Word ? eSceneInfo::LibraryWord : eSceneInfo::LibraryTitle);
}

void MenuState_LibraryOriginalChara::SetupUI() {
    UI()->Setup();
    OpenHeader(eSceneInfo::CharacterDictionary);
}

void MenuState_LibraryOPMovie::SetupUI() {
    UI()->Setup();
    UI()->OnClickButton() += Bind(this, &MenuState_LibraryOPMovie::OnClickButton);
    OpenHeader(eSceneInfo::LibraryOPMovie);
    m_Owner.NpcUI()->PlayInNpc(LIBRARY_GUIDE);
}

void MenuState_LibraryOPMovie::OnClickButton() {
    // Must be set before the screen is left, because ChooseNextState knows only by this flag that
    // a movie was chosen.
    m_playMovie = true;
    GoToMenuEnd();
}

void MenuState_LibraryOPMovie::GoToMenuEnd() {
    Header()->CloseSceneInfo();
    UI()->PlayOut();
}

int MenuState_LibraryOPMovie::ChooseNextState() {
    // Reads and clears the flag in one step. Without a chosen movie the way leads back to the hub.
    if (!std::exchange(m_playMovie, false))
        return MenuMain::STATE_MENU_LIBRARY;
    GameGlobalParameter& handOver = *GameSystem::Inst()->GlobalParam();
    handOver.SetIsMenuLibraryOPMovieStart(true);
    handOver.SetMoviePlayParam(UI()->MovieFileName(), eSceneID::Menu);
    return LeaveFor(eSceneID::MoviePlay);
}
