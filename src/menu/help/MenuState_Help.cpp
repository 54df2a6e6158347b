#include "menu/help/MenuState_Help.h"

#include "menu/help/MenuHelpUI.h"

void MenuState_Help::SetupUI() {
    // The page covers the screen and has its own way back, so the header is left as it is.
    UI()->Setup();
}
