/*
 * Passes one slot's control calls to the audio engine and the main mixer, using the playback id
 * that Launch stored. After Destroy, calls that would change the sound return false.
 */
#include "assets/sound/SoundObject.h"

bool SoundObject::Launch(CueRequest request, bool prepared) {
    if (m_IsDestroyed)
        return false;
    m_Request = std::move(request);
    m_Playback = prepared ? AudioEngine::Get().Prepare(m_Request) : AudioEngine::Get().Start(m_Request);
    m_IsPrepared = prepared;
    return true;
}

bool SoundObject::Play() {
    // Stop fails only after Destroy, so a sound that has already ended is replayed too.
    return Stop() && Play(m_Request);
}

bool SoundObject::Resume() {
    if (m_IsDestroyed)
        return false;
    // The exchange clears the flag: the first Resume after Prepare lifts the Prepared hold, later
    // ones the Paused hold.
    Mixer::Main().SetHold(m_Playback,
                          std::exchange(m_IsPrepared, false) ? PlaybackHold::Prepared : PlaybackHold::Paused, false);
    return true;
}

bool SoundObject::Suspend() {
    if (m_IsDestroyed)
        return false;
    Mixer::Main().SetHold(m_Playback, PlaybackHold::Paused, true);
    return true;
}

bool SoundObject::Stop() {
    if (m_IsDestroyed)
        return false;
    Mixer::Main().Stop(m_Playback);
    return true;
}

void SoundObject::Destroy() {
    Stop();
    m_IsDestroyed = true;
}

SoundObject::eStatus SoundObject::GetStatus() const {
    if (m_IsDestroyed)
        return eStatus::None;
    return Mixer::Main().IsAlive(m_Playback) ? eStatus::Playing : eStatus::Removed;
}

bool SoundObject::IsPaused() const {
    return Mixer::Main().IsHeld(m_Playback, PlaybackHold::Paused);
}
