/*
 * Declares the edit state that shows one character's ability board, holding the loaded UI, the
 * optional cut-in and the step that says which of them is being waited for.
 */
#pragma once

#include "party/edit/EditState.h"

class AbilityBoardReleaseCutInScene;
class AbilityUI;

/// A character's ability board, after the board's cut-in when it has just been given one. Back leads to the list.
class EditState_Ability : public EditState {
public:
    explicit EditState_Ability(EditMain& owner);
    // Defined in the .cpp, where AbilityBoardReleaseCutInScene is complete: the unique_ptr below
    // cannot delete a type that is only forward declared.
    ~EditState_Ability() override;

    int GetStateID() const override { return EditMain::STATE_ABILITY; }
    void OnStateEnter() override;
    void OnStateExit() override {}
    int OnStateUpdate() override;
    void OnDispose() override;
    void OnClickBackButton(bool isCallFromShortCut) override;

    bool SetupAndPlayUI();
    void _GotoMenuEnd();

    const Handle<AbilityUI>& UI() const { return m_UI; }
    int64_t CharacterManagedId() const { return m_CharacterManagedId; }

private:
    enum class eStep {
        // The resting step: updates do nothing but return STAY until OnStateEnter() sets First.
        None = -1,
        First,
        PrepareCutInScene,
        PlayCutInScene,
        WaitCutInScene,
        Load,
        LoadWait,
        PlayIn,
        Main,
        Unload
    };

    eStep m_Step = eStep::None;
    eChildSceneID m_ChildSceneID;
    Handle<AbilityUI> m_UI;
    std::unique_ptr<AbilityBoardReleaseCutInScene> m_CutInScene;
    int64_t m_CharacterManagedId = -1;
};
