#pragma once

#include "platform/scene/Component.h"

class MovieController;

namespace MovieDefine {

inline constexpr const char* EXT_MVF = ".mvf";
inline constexpr const char* MV_OPENING = "mv_op";
inline constexpr const char* MV_PROLOGUE = "mv_prologue";

} // namespace MovieDefine

/// The game's movie surface. Without a controller it does nothing.
class MovieCanvas : public Component {
    COMPONENT(MovieCanvas, Component);

public:
    /// A movie of the install folder, at the saved movie volume.
    void SetFile(const std::string& movieFileNameWithoutExt);
    void SetLoop(bool isLoop);
    void Prepare();
    void Play();
    void Stop();
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }
    /// Also while it prepares, and while it is paused.
    bool IsPlaying() const;
    bool IsPaused() const;
    /// Of a movie that could not play, the system's error number when it refused the movie a file or a thread, and 0
    /// when the file is at fault; nothing otherwise.
    std::optional<Cause> Failure() const;

private:
    void OnDestroy() override { m_MovieController = {}; }
    void SetPaused(bool isPaused);

    Handle<MovieController> m_MovieController;
};
