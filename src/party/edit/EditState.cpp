/*
 * Clears the header's chosen shortcut when a party save is refused.
 */
#include "party/edit/EditState.h"

#include "system/GameSystem.h"
#include "ui/framework/overlays/GlobalUI.h"

void EditState::OnCanceledPartyEditSave() {
    GameSystem::Inst()->GetGlobalUI()->ResetSelectedShortCut();
}
