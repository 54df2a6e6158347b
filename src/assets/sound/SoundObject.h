#pragma once

#include "platform/audio/AudioEngine.h"

/// One slot of the sound manager's pool: a request and its latest playback.
class SoundObject {
public:
    enum class eStatus { None = -1, Prepare = 1, Playing = 2, Removed = 3 };

    /// These are false once the object is destroyed.
    bool Play(CueRequest request) { return Launch(std::move(request), false); }
    /// Holds the sound ready and silent until Resume.
    bool Prepare(CueRequest request) { return Launch(std::move(request), true); }
    /// The stored request again, in place of what is left of its last playback.
    bool Play();
    /// Starts a prepared sound, or goes on with a paused one.
    bool Resume();
    bool Suspend();
    bool Stop();
    void Destroy();

    /// A prepared, paused or fading sound is Playing. Banks are ready at once, so Prepare is never seen.
    eStatus GetStatus() const;
    bool IsPrepared() const { return m_IsPrepared; }
    bool IsCompletePrepare() const { return m_IsPrepared && GetStatus() == eStatus::Playing; }
    bool IsPaused() const;
    bool IsFadingOut() const { return Mixer::Main().IsFadingOut(m_Playback); }
    const std::string& CueSeet() const { return m_Request.cueSheet; }
    const std::string& CueName() const { return m_Request.cueName; }

    /// A held object stays out of the pool after its sound has ended.
    bool IsHeld() const { return m_IsHeld; }
    void AddRef() { m_IsHeld = true; }
    void RemoveRef() { m_IsHeld = false; }

private:
    bool Launch(CueRequest request, bool prepared);

    CueRequest m_Request;
    PlaybackId m_Playback = PlaybackId::None;
    bool m_IsPrepared = false;
    bool m_IsHeld = false;
    bool m_IsDestroyed = false;
};
