/*
 * Declares the menu states of the library's hub and three of its pages, each tied to its screen
 * type, state number and child scene. The title and character pages name the hub as their next
 * state, while the hub and the movie page choose theirs by what was clicked.
 */
#pragma once

#include "menu/MenuState.h"

class MenuLibraryOPMovieUI;
class MenuLibraryOriginalCharaUI;
class MenuLibraryUI;
class MenuLibraryWordUI;

/// The hub. Its guide stays for the stories and the movies, and leaves for everything else.
class MenuState_Library : public MenuStateOf<MenuLibraryUI> {
public:
    explicit MenuState_Library(MenuMain& owner)
        : MenuStateOf(owner, MenuMain::STATE_MENU_LIBRARY, eChildSceneID::MenuLibraryUI) {}

    void OnClickBackButton(bool isCallFromShortCut) override;

private:
    void SetupUI() override;
    void OnMenuEnd() override;
    int ChooseNextState() override;
    void GoToMenuEnd() override;
    // Every entry leaves the hub the same way; which one it was is read later from the screen.
    void OnClickButton() override { GoToMenuEnd(); }
    void DismissGuide();

    // Set by the first DismissGuide and not reset, so later calls do nothing.
    bool m_IsGuideDismissed = false;
};

/// The works or the words, as the hub chose.
class MenuState_LibraryTitle : public MenuStateOf<MenuLibraryWordUI> {
public:
    explicit MenuState_LibraryTitle(MenuMain& owner)
        : MenuStateOf(owner, MenuMain::STATE_MENU_LIBRARY_TITLE, eChildSceneID::MenuLibraryWordUI) {}

private:
    void SetupUI() override;
    int ChooseNextState() override { return MenuMain::STATE_MENU_LIBRARY; }
};

class MenuState_LibraryOriginalChara : public MenuStateOf<MenuLibraryOriginalCharaUI> {
public:
    explicit MenuState_LibraryOriginalChara(MenuMain& owner)
        : MenuStateOf(owner, MenuMain::STATE_MENU_LIBRARY_ORIGINALCHARA, eChildSceneID::MenuLibraryOriginalCharaUI) {}

private:
    void SetupUI() override;
    // Gives back the sprites that the screen still holds when the state ends.
    void OnMenuEnd() override { m_Screen->Destroy(); }
    int ChooseNextState() override { return MenuMain::STATE_MENU_LIBRARY; }
};

// The list of movies, which is left either for the movie scene or for the hub.
class MenuState_LibraryOPMovie : public MenuStateOf<MenuLibraryOPMovieUI> {
public:
    explicit MenuState_LibraryOPMovie(MenuMain& owner)
        : MenuStateOf(owner, MenuMain::STATE_MENU_LIBRARY_OP_MOVIE, eChildSceneID::MenuLibraryOPMovie) {}

private:
    void SetupUI() override;
    int ChooseNextState() override;
    void GoToMenuEnd() override;
    void OnClickButton() override;

    // True from the click on a movie until ChooseNextState consumes it.
    bool m_playMovie = false;
};
