/*
 * Shows the look of the character whose managed id is in GlobalParam, then goes back to the
 * character list or ends the scene for a shortcut.
 */
#include "party/edit/EditState_ViewChange.h"

#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "ui/framework/overlays/GlobalUI.h"

void EditState_ViewChange::SetupScreen() {
    const auto game = GameSystem::Inst();
    m_UI->Setup(game->GlobalParam()->SelectedCharaMngID());
    game->GetGlobalUI()->SetBackButtonCallBack(Bind(this, &EditState_ViewChange::OnClickBackButton));
    m_UI->PlayIn();
}

int EditState_ViewChange::DecideNextState() {
    // No UnloadThen: the screen stays loaded, and updates do nothing until the next OnStateEnter.
    m_Step = eStep::None;
    return GameSystem::Inst()->GetGlobalUI()->IsSelectedShortCut() ? GameStateMain::COMMON_STATE_FINAL
                                                                   : EditMain::STATE_CHARALIST_VIEWCHANGE;
}

void EditState_ViewChange::OnClickBackButton(bool /*isCallFromShortCut*/) {
    m_UI->PlayOut();
}
