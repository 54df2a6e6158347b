#pragma once

#include "shop/scene/ShopState.h"

class ShopTopUI;

/// The shop's top menu: the trade area, the weapon workshop, the build shop and the market; back leaves for the town.
class ShopState_Top : public ShopState {
public:
    using ShopState::ShopState;

    int GetStateID() const override { return ShopMain::STATE_SHOP_TOP; }
    void OnStateEnter() override { ChangeStep(eStep::First); }
    void OnDispose() override { m_UI = nullptr; }
    int OnStateUpdate() override;
    void OnClickBackButton(bool isCallFromShortCut) override { GoToMenuEnd(); }

    void OnClickButton();

private:
    enum class eStep { None = -1, First, LoadWait, PlayIn, Main, UnloadChildSceneWait };

    void ChangeStep(eStep step) { m_Step = step; }
    void UpdateFirst();
    void UpdateLoadWait();
    void UpdatePlayIn();
    void UpdateMain();
    int UpdateUnloadWait();
    void GoToMenuEnd();
    /// By the button chosen; the weapon workshop may wait for its story.
    int ChooseNextState();
    int LeaveFor(eSceneID scene);

    eStep m_Step = eStep::None;
    eChildSceneID m_ChildSceneID = eChildSceneID::ShopTopUI;
    Handle<ShopTopUI> m_UI;
};
