#pragma once

#include "platform/core/Ref.h"

#include <string>

class SoundObject;

/// Follows and controls one sound. Make one with `MakeRef<SoundHandler>()` and hand it to a play or prepare call.
/// It keeps a slot of the pool until it is released, used for another sound, or dropped.
class SoundHandler {
public:
    SoundHandler() = default;
    SoundHandler(const SoundHandler&) = delete;
    SoundHandler& operator=(const SoundHandler&) = delete;
    ~SoundHandler() { OnMngDestruct(false); }

    bool IsAvailable() const { return static_cast<bool>(m_SoundObject); }
    bool IsPrepare() const;
    bool IsCompletePrepare() const;
    bool IsPlaying(bool isIgnorePaused = false) const;
    bool IsPaused() const;
    /// Stopped, but still playing until its fade is over.
    bool IsFadingOut() const;
    /// Empty without a sound.
    std::string GetCueSheet() const;
    std::string GetCueName() const;

    /// Starts a prepared sound; plays any other again.
    bool Play();
    bool Stop();
    bool Suspend();
    /// Always answers false.
    bool Resume();

    /// Holds `object`. The sound held before plays on, unheld.
    void OnMngConstruct(Ref<SoundObject> object);
    /// Lets go of the sound, stopping it if asked.
    void OnMngDestruct(bool stopIfStatusIsNotRemoved);

private:
    Ref<SoundObject> m_SoundObject;
};
