/*
 * Builds the movie scene's state object for a requested id, giving it this scene as owner, and
 * drops the scene's component handles when it is destroyed.
 */
#include "assets/movie/MoviePlayMain.h"

#include "assets/movie/MovieCanvas.h"
#include "assets/movie/MoviePlayStates.h"
#include "assets/movie/MoviePlayUI.h"
#include "system/scene/CommonState_Final.h"

FIELDS(MoviePlayMain, m_MovieCanvas, m_UI);
REQUIRED(MoviePlayMain, m_MovieCanvas, m_UI);

Ref<GameStateBase> MoviePlayMain::ChangeState(int stateId) {
    switch (stateId) {
    case STATE_INIT: return MakeRef<MoviePlayState_Init>(this);
    case STATE_PLAY: return MakeRef<MoviePlayState_Play>(this);
    case COMMON_STATE_FINAL: return MakeRef<CommonState_Final>(this);
    // An unknown id yields null instead of a state.
    default: return nullptr;
    }
}

void MoviePlayMain::OnDestroy() {
    Super::OnDestroy();
    m_MovieCanvas = {};
    m_UI = {};
}
