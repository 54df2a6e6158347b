/*
 * Passes playback calls on to a movie controller and turns a movie name into a path in the install
 * folder. SetFile comes before Prepare or Play, as it gives the player its file and volume.
 */
#include "assets/movie/MovieCanvas.h"

#include "assets/sound/SoundManager.h"
#include "data/save/LocalSaveData.h"
#include "platform/video/MovieController.h"
#include "system/GameSystem.h"

FIELDS(MovieCanvas, m_MovieController);

void MovieCanvas::SetFile(const std::string& movieFileNameWithoutExt) {
    if (!m_MovieController)
        return;
    // Names with and without the extension both work: "mv_op" and "mv_op.mvf" lead to the same
    // file.
    const bool hasExtension = Strings::Contains(movieFileNameWithoutExt, MovieDefine::EXT_MVF);
    const std::string file = movieFileNameWithoutExt + (hasExtension ? "" : MovieDefine::EXT_MVF);
    m_MovieController->Player().SetFile(GameSystem::Inst()->SoundMng()->GenLoadPath(file));
    // The volume is read here once per file, so a setting changed during playback takes effect
    // with the next SetFile.
    if (const LocalSaveData* settings = LocalSaveData::Inst())
        m_MovieController->Player().SetVolume(settings->MovieVolume());
}

void MovieCanvas::SetLoop(bool isLoop) {
    if (m_MovieController)
        m_MovieController->Player().SetLoop(isLoop);
}

void MovieCanvas::Prepare() {
    if (m_MovieController)
        m_MovieController->Player().Prepare();
}

void MovieCanvas::Play() {
    if (m_MovieController)
        m_MovieController->Play();
}

void MovieCanvas::Stop() {
    if (m_MovieController)
        m_MovieController->Stop();
}

void MovieCanvas::SetPaused(bool isPaused) {
    if (m_MovieController)
        m_MovieController->Pause(isPaused);
}

bool MovieCanvas::IsPlaying() const {
    // False without a controller, which lets a caller waiting for the end move on instead of
    // waiting forever.
    return m_MovieController && m_MovieController->Player().IsActive();
}

std::optional<Cause> MovieCanvas::Failure() const {
    if (!m_MovieController || m_MovieController->Player().GetState() != MoviePlayer::State::Failed)
        return std::nullopt;
    return m_MovieController->Player().Why();
}

bool MovieCanvas::IsPaused() const {
    return m_MovieController && m_MovieController->Player().IsPaused();
}
