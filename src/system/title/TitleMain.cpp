/*
 * Starts the title scene, makes the state object for each state ID, and fits logos, side bars and
 * UI scaling to the screen. OnStart asks for the init state; from there the states name their
 * successors and ChangeState builds them. Update refits the layout before the running state gets
 * its turn, but only when the screen size has changed.
 */
#include "system/title/TitleMain.h"

#include "assets/bundles/CorvelResourceManager.h"
#include "engine/core/StableAspect.h"
#include "platform/ui/Canvas.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "system/TouchEffectManager.h"
#include "system/title/TitleBG.h"
#include "system/title/TitleLogoFadeManager.h"
#include "system/title/TitleLogoGroup.h"
#include "system/title/TitleState_Init.h"
#include "system/title/TitleState_Logo.h"
#include "system/title/TitleState_Title.h"
#include "system/title/TitleUI.h"
#include "ui/framework/layout/FixSortOrder.h"

FIELDS(TitleMain, m_TitleBG, m_UI, m_TitleLogoFadeManager, m_StableAspect, m_CineScoSortOrder, m_CineScoA, m_CineScoB,
       m_AspectUIScaler, m_LogoGroup, m_LogoObject);
REQUIRED(TitleMain, m_TitleBG, m_UI, m_TitleLogoFadeManager, m_StableAspect, m_CineScoSortOrder, m_CineScoA, m_CineScoB,
         m_AspectUIScaler, m_LogoGroup);

namespace {

constexpr float MATCH_WIDTH = 0;
constexpr float MATCH_HEIGHT = 1;

} // namespace

void TitleMain::OnStart() {
    GameSystem& game = *GameSystem::Inst();
    // The request is still set here; TitleState_Init::Begin clears it later, so this test cannot
    // move behind that state.
    if (game.GlobalParam()->IsRequestedReturnTitle()) {
        CorvelResourceManager::UnloadHandlerAll();
    }
    SetNextState(STATE_INIT);
    m_UI->Setup();
    // TitleState_Title::Leave turns these on again.
    game.SetCineScoImagesm(false);
    m_TitleLogoFadeManager->SetColor(Color::White());
    m_TitleLogoFadeManager->SetFadeRatio(1);
    FitScreen();
}

void TitleMain::Update() {
    if (m_FittedScreen != Screen::Size()) {
        FitScreen();
    }
    GameStateMain::Update();
}

Ref<GameStateBase> TitleMain::ChangeState(int stateID) {
    const GameSystem& game = *GameSystem::Inst();
    switch (stateID) {
    case STATE_INIT:
        game.TouchEffectMng()->ChangeRenderMode(CanvasMode::Overlay);
        return MakeRef<TitleState_Init>(*this);
    case STATE_LOGO:
        game.TouchEffectMng()->ChangeRenderMode(CanvasMode::Overlay);
        return MakeRef<TitleState_Logo>(*this);
    case STATE_TITLE:
        game.TouchEffectMng()->ChangeRenderMode(CanvasMode::Camera);
        game.TouchEffectMng()->ChangeCamera(game.SystemUICamera());
        return MakeRef<TitleState_Title>(*this);
    default: return nullptr;
    }
}

void TitleMain::FitScreen() {
    // Stored first, because both setup methods below read it.
    m_FittedScreen = Screen::Size();
    SetupLogoScaler();
    SetupAspect();
}

void TitleMain::SetupLogoScaler() {
    // Shrinks the logos on a screen wider than the ideal and never enlarges them: with an ideal of
    // 0.5625, a screen of 2000 x 900 gives 0.45 / 0.5625 = 0.8.
    const float scale = std::min(m_FittedScreen.y / m_FittedScreen.x / UIDefine::IDEAL_ASPECT_RATIO, 1.0f);
    for (const Handle<Node>& logo : m_LogoObject) {
        logo->SetLocalScale({scale, scale, 1});
    }
}

void TitleMain::SetupAspect() {
    const float aspect = m_StableAspect->HeightPerWidth();
    const Vector2 screen = m_FittedScreen;
    // Wide means bars left and right, otherwise top and bottom. With an aspect of 0.5625, 2000 x
    // 900 leaves a picture 1600 wide, so each bar is 200 x 900 and B stands at (1800, 0). 1600 x
    // 1200 gives bars of 1600 x 150, with B at (0, -1050).
    const bool isWide = aspect > screen.y / screen.x;
    const Vector2 bar = isWide ? Vector2((screen.x - screen.y / aspect) / 2, screen.y)
                               : Vector2(screen.x, (screen.y - screen.x * aspect) / 2);
    m_CineScoA->SetAnchoredPosition({0, 0});
    m_CineScoB->SetAnchoredPosition({screen.x - bar.x, bar.y - screen.y});
    m_CineScoA->SetSizeDelta(bar);
    m_CineScoB->SetSizeDelta(bar);
    m_AspectUIScaler->SetMatch(isWide ? MATCH_HEIGHT : MATCH_WIDTH);
}

void TitleMain::SetupSortOrderCineSco() {
    m_CineScoSortOrder->SetSortOrder(UIDefine::eSortOrderTypeID::FullScreenFilter, 1);
}

void TitleMain::SetActiveCineSco(bool active) {
    m_CineScoA->SetActive(active);
    m_CineScoB->SetActive(active);
}
