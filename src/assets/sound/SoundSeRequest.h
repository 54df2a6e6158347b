#pragma once

#include "assets/sound/SoundHandler.h"
#include "assets/sound/SoundIds.h"

class SoundManager;

/// Plays one sound effect after a delay. Its owner updates it every frame.
class SoundSeRequest {
public:
    enum class eStatus { None, Requested, Played };

    /// Without a sound manager, the game's is used.
    SoundSeRequest(eSoundSeListDB cueID, float delay, SoundManager* soundManager = nullptr)
        : m_CueID(cueID), m_Delay(delay), m_SoundManager(soundManager) {}

    /// An override of 0 plays at once; any other value waits for the request's own delay.
    void Play(float overrideDelay = -1);
    void Update();
    void Stop();
    void Destroy() { Stop(); }
    eStatus Status() const { return m_Status; }

private:
    void PlaySE();
    void ReleaseSound();

    eSoundSeListDB m_CueID;
    float m_Delay;
    float m_Timer = 0;
    eStatus m_Status = eStatus::None;
    Ref<SoundHandler> m_SoundHndl;
    SoundManager* m_SoundManager;
};
