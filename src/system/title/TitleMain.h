#pragma once

#include "system/scene/GameStateMain.h"

class CanvasScaler;
class FixSortOrder;
class StableAspect;
class TitleBG;
class TitleLogoFadeManager;
class TitleLogoGroup;
class TitleUI;

/// The title scene: it prepares the system behind a loading bar, shows the logos, and waits for the player.
class TitleMain : public GameStateMain {
    COMPONENT(TitleMain, GameStateMain);

public:
    static constexpr int STATE_INIT = 0;
    static constexpr int STATE_LOGO = 1;
    static constexpr int STATE_TITLE = 2;

    const Handle<TitleBG>& GetTitleBG() const { return m_TitleBG; }
    const Handle<TitleUI>& GetTitleUI() const { return m_UI; }
    const Handle<TitleLogoGroup>& LogoGroup() const { return m_LogoGroup; }
    const Handle<TitleLogoFadeManager>& GetFadeManager() const { return m_TitleLogoFadeManager; }

    /// Lifts the two bars beside the picture above everything else.
    void SetupSortOrderCineSco();
    void SetActiveCineSco(bool active);

private:
    void OnStart() override;
    void Update() override;
    Ref<GameStateBase> ChangeState(int stateID) override;
    void FitScreen();
    void SetupLogoScaler();
    void SetupAspect();

    Handle<TitleBG> m_TitleBG;
    Handle<TitleUI> m_UI;
    Handle<TitleLogoFadeManager> m_TitleLogoFadeManager;
    Handle<StableAspect> m_StableAspect;
    Handle<FixSortOrder> m_CineScoSortOrder;
    /// Hung from the top left corner of a canvas that counts in screen pixels.
    Handle<Node> m_CineScoA;
    Handle<Node> m_CineScoB;
    Handle<CanvasScaler> m_AspectUIScaler;
    Handle<TitleLogoGroup> m_LogoGroup;
    std::vector<Handle<Node>> m_LogoObject;
    Vector2 m_FittedScreen;
};
