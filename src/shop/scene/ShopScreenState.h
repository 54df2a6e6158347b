#pragma once

#include "shop/scene/ShopState.h"

/// A shop state that shows one child scene: it loads the screen, plays it in, runs it, and hands over to the next
/// state once the screen it unloaded on the way out has gone.
class ShopScreenState : public ShopState {
public:
    ShopScreenState(ShopMain& owner, eChildSceneID childSceneID) : ShopState(owner), m_ChildSceneID(childSceneID) {}

    void OnStateEnter() override { ChangeStep(eStep::First); }
    int OnStateUpdate() override;

protected:
    enum class eStep { None = -1, First, LoadStart, LoadWait, PlayIn, Main, UnloadChildSceneWait };

    void ChangeStep(eStep step) { m_Step = step; }
    /// Called each frame until the screen is found and played in; it then moves on to Main.
    virtual void UpdatePlayIn() = 0;
    virtual void UpdateMain() = 0;
    /// Unloads the screen; the state ends with m_NextState once it has gone.
    void LeaveScreen() {
        BeginUnloadScreen(m_ChildSceneID);
        ChangeStep(eStep::UnloadChildSceneWait);
    }

    eStep m_Step = eStep::None;
    const eChildSceneID m_ChildSceneID;
};
