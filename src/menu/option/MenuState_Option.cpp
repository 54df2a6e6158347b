#include "menu/option/MenuState_Option.h"

#include "menu/option/MenuOptionUI.h"

void MenuState_Option::SetupUI() {
    UI()->Setup();
    // The window has buttons of its own to leave by; the header only shows.
    Header()->Open();
}
