#pragma once

#include "party/edit/EditState_Screen.h"
#include "party/ui/EditTopUI.h"

/// The edit top or the enhance top: a menu of the scene's screens.
class EditState_EditTop : public EditState_Screen<EditTopUI> {
public:
    explicit EditState_EditTop(EditMain& owner) : EditState_Screen(owner, eChildSceneID::EditTopUI) {}

    int GetStateID() const override { return EditMain::STATE_EDIT_TOP; }
    void OnStateEnter() override;
    void OnClickBackButton(bool isCallFromShortCut) override;

protected:
    void SetupScreen() override;
    int DecideNextState() override;

private:
    /// The header's shortcut to this very menu.
    bool IsOwnShortCut() const;
    void ResetCharaListScroll();
};
