#pragma once

#include "platform/audio/Mixer.h"
#include "platform/core/Core.h"

class MovieDecoder;
class Texture;

/// Plays a movie file into a texture. The sound is the clock: the picture shown is the one due at the sample heard.
class MoviePlayer {
public:
    enum class State {
        Stopped,
        Preparing,
        /// Prepared and showing its first picture, waiting for Play.
        Ready,
        Playing,
        Ended,
        Failed,
    };

    MoviePlayer();
    ~MoviePlayer();

    /// The file and the loop flag apply from the next preparation on.
    void SetFile(std::string path) { m_Path = std::move(path); }
    void SetLoop(bool loop) { m_Loop = loop; }
    /// The only volume that a movie obeys: it belongs to no category.
    void SetVolume(float volume);

    void Prepare();
    /// Prepares if need be and starts as soon as it can. A movie that has ended starts again.
    void Play();
    void Stop();
    void SetPaused(bool paused);

    State GetState() const { return m_State; }
    /// Of a movie that failed because the system refused it a file or a thread, that cause; none when the file itself
    /// is at fault.
    const Cause& Why() const { return m_Cause; }
    /// Preparing, ready or playing, paused or not. True from the very call of Prepare or Play.
    bool IsActive() const { return m_Decoder != nullptr; }
    bool IsPaused() const { return m_Paused; }
    double Seconds() const;
    /// Empty until the first picture, and after Stop. It keeps the last picture of a movie that has ended.
    const Ref<Texture>& GetTexture() const { return m_Texture; }

    /// Call once a frame.
    void Update();

private:
    void FinishPreparing();
    void StartSound();
    void ShowDuePicture();
    void Finish(State state);

    std::string m_Path;
    /// The file that m_Decoder has open.
    std::string m_OpenPath;
    bool m_Loop = false;
    float m_Volume = 1;
    bool m_Paused = false;
    bool m_PlayWhenReady = false;
    State m_State = State::Stopped;
    Cause m_Cause;
    std::unique_ptr<MovieDecoder> m_Decoder;
    PlaybackId m_Sound = PlaybackId::None;
    Ref<Texture> m_Texture;
};
