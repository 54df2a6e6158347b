#pragma once

#include "gacha/scene/GachaMain.h"

/// A state of the gacha scene.
class GachaState : public GameStateBase {
public:
    explicit GachaState(GachaMain& owner) : m_Owner(owner) {}

    int GetStateID() const override { return STAY; }
    int OnStateUpdate() override { return STAY; }

protected:
    /// The scene owns its states.
    GachaMain& m_Owner;
    int m_NextState = STAY;
};
