/*
 * Creates the download scene's one state, answering any other number with null, and passes a touch
 * on to the download screen while the movie is playing.
 */
#include "assets/download/DownloadMain.h"

#include "assets/download/DownloadState_Main.h"
#include "assets/download/DownloadUI.h"
#include "assets/movie/MovieCanvas.h"
#include "assets/movie/MoviePlayUI.h"

FIELDS(DownloadMain, m_DownloadUI, m_MoviePlayUI, m_MovieCanvas);
REQUIRED(DownloadMain, m_DownloadUI, m_MoviePlayUI, m_MovieCanvas);
METHODS(DownloadMain, TouchDisplayUIOnPlayingMovie);

Ref<GameStateBase> DownloadMain::ChangeState(int stateID) {
    return stateID == STATE_MAIN ? MakeRef<DownloadState_Main>(*this) : nullptr;
}

void DownloadMain::TouchDisplayUIOnPlayingMovie() {
    if (m_MovieCanvas->IsPlaying())
        m_DownloadUI->TouchDisplay();
}
