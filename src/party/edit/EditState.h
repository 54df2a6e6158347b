#pragma once

#include "party/edit/EditMain.h"

/// A state of the edit scene.
class EditState : public GameStateBase {
public:
    explicit EditState(EditMain& owner) : m_Owner(owner) {}

    int GetStateID() const override { return STAY; }
    int OnStateUpdate() override { return STAY; }
    /// The player refused to save a party whose cost is over the limit: the shortcut that asked to leave is dropped.
    void OnCanceledPartyEditSave();

protected:
    /// The scene owns its states.
    EditMain& m_Owner;
    int m_NextState = STAY;
};
