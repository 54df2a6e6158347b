/*
 * Runs the look screen on the steps of EditState_Screen, changing only how it is found and left.
 */
#pragma once

#include "party/edit/EditState_Screen.h"
#include "party/ui/EditViewChangeUI.h"

/// A character's look. Its screen stays loaded for the next character.
class EditState_ViewChange : public EditState_Screen<EditViewChangeUI> {
public:
    explicit EditState_ViewChange(EditMain& owner) : EditState_Screen(owner, eChildSceneID::ViewChangeUI) {}

    int GetStateID() const override { return EditMain::STATE_VIEWCHANGE; }
    void OnClickBackButton(bool isCallFromShortCut) override;

protected:
    void SetupScreen() override;
    int DecideNextState() override;
    // On a later visit FindScreen can succeed at once, and then the load is skipped.
    bool ReusesLoadedScreen() const override { return true; }
};
