#pragma once

#include "menu/MenuState.h"

class ResourcePrefetch;

/// The first state of every visit: it brings the guide, the background and the music, lifts the loading screen, and
/// picks the first screen by what the previous scene left in GameGlobalParameter.
class MenuState_Init : public MenuState {
public:
    using MenuState::MenuState;

    int GetStateID() const override { return MenuMain::STATE_INIT; }
    void OnStateEnter() override { m_Step = eStep::First; }
    int OnStateUpdate() override;

private:
    enum class eStep { None = -1, First, Load_Wait, Load_WaitBG, SetupUI, End };

    static void PlayMusic();
    static int TakeHandOver();
    bool SetupNpc();

    eStep m_Step = eStep::None;
    /// The background, read while the guide loads, until it is shown.
    Ref<ResourcePrefetch> m_BackGroundRead;
    eChildSceneID m_ChildSceneID = eChildSceneID::NPCCharaDisplayUI;
};
