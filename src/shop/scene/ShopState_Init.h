#pragma once

#include "shop/scene/ShopState.h"

/// The first state of every visit: the guide, the music and the background of the screen that opens first, chosen by
/// what the previous scene left in GameGlobalParameter and in the pending choice.
class ShopState_Init : public ShopState {
public:
    using ShopState::ShopState;

    int GetStateID() const override { return ShopMain::STATE_INIT; }
    void OnStateEnter() override { ChangeStep(eStep::First); }
    int OnStateUpdate() override;

private:
    enum class eStep { None = -1, First, Load_Wait, Load_WaitBG, SetupUI, End };

    void ChangeStep(eStep step) { m_Step = step; }
    void UpdateFirst();
    void UpdateLoadWait();
    void UpdateLoadWaitBG();
    void UpdateSetupUI();
    int UpdateEnd();

    eStep m_Step = eStep::None;
    eChildSceneID m_ChildSceneID = eChildSceneID::NPCCharaDisplayUI;
};
