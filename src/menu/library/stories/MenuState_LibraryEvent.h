#pragma once

#include "menu/MenuState.h"

class MenuLibraryEventUI;

/// The story library. It ends in the hub, or in the scene that replays the chosen story, comic or movie.
class MenuState_LibraryEvent : public MenuStateOf<MenuLibraryEventUI> {
public:
    explicit MenuState_LibraryEvent(MenuMain& owner)
        : MenuStateOf(owner, MenuMain::STATE_MENU_LIBRARY_EVENT, eChildSceneID::MenuLibraryEventUI) {}

    void OnClickBackButton(bool isCallFromShortCut) override;

private:
    void SetupUI() override;
    void OnMenuEnd() override;
    int ChooseNextState() override;
    void OnTransit() { GoToMenuEnd(); }
};
