/*
 * Drives a movie as a state machine that Update advances: it polls the decoder, makes the texture
 * once the contents are known, starts the soundtrack and copies in the picture due at the sound's
 * position. Prepare and Play only begin the work. Stop, an error and the end of the sound all go
 * through Finish, which drops the decoder and with it the active state.
 */
#include "platform/video/MoviePlayer.h"

#include "platform/audio/AudioEngine.h"
#include "platform/render/Texture.h"
#include "platform/video/MovieDecoder.h"

MoviePlayer::MoviePlayer() = default;

MoviePlayer::~MoviePlayer() {
    Stop();
}

void MoviePlayer::SetVolume(float volume) {
    m_Volume = volume;
    Mixer::Main().SetVolume(m_Sound, volume);
}

void MoviePlayer::Prepare() {
    if (IsActive() && m_OpenPath == m_Path)
        return;
    Stop();
    m_OpenPath = m_Path;
    m_Cause = {};
    m_Decoder = std::make_unique<MovieDecoder>(m_Path, m_Loop);
    m_State = State::Preparing;
}

void MoviePlayer::Play() {
    Prepare();
    // Set after Prepare, which may pass through Stop and Finish and so clear it.
    m_PlayWhenReady = true;
}

void MoviePlayer::Stop() {
    Finish(State::Stopped);
    m_Texture = {};
}

void MoviePlayer::SetPaused(bool paused) {
    m_Paused = paused && IsActive();
    Mixer::Main().SetHold(m_Sound, PlaybackHold::Paused, m_Paused);
}

double MoviePlayer::Seconds() const {
    return Mixer::Main().Position(m_Sound);
}

void MoviePlayer::Update() {
    if (!IsActive())
        return;
    // Under an injected clock the decoder could never keep up, and what a frame shows would be left to chance.
    if (!AudioEngine::Get().IsRealTime())
        m_Decoder->WaitFor(Seconds());

    if (const std::string error = m_Decoder->Error(); !error.empty()) {
        Log::Warning("Cannot play the movie {}", error);
        // Read before Finish destroys the decoder that is asked for it.
        m_Cause = m_Decoder->Why();
        Finish(State::Failed);
        return;
    }
    if (m_State == State::Preparing)
        FinishPreparing();
    // FinishPreparing may have moved the state on, so it is looked at again.
    if (m_State == State::Preparing)
        return;
    if (m_State == State::Ready && m_PlayWhenReady && !m_Paused)
        StartSound();
    if (m_State == State::Playing && !Mixer::Main().IsAlive(m_Sound)) {
        Finish(State::Ended);
        return;
    }
    ShowDuePicture();
}

void MoviePlayer::FinishPreparing() {
    const std::optional<MovieDecoder::Contents> contents = m_Decoder->GetContents();
    if (!contents)
        return;
    m_Texture = MakeRef<Texture>(contents->width, contents->height);
    m_State = State::Ready;
}

void MoviePlayer::StartSound() {
    PlaybackRequest request;
    request.source = m_Decoder->GetContents()->soundtrack;
    // "movies/a.mp4" gives "a.mp4"; without a slash, npos + 1 wraps to 0 and the whole path stays.
    request.cueName = m_OpenPath.substr(m_OpenPath.rfind('/') + 1);
    request.volume = m_Volume;
    m_Sound = Mixer::Main().Start(std::move(request));
    m_State = State::Playing;
}

void MoviePlayer::ShowDuePicture() {
    const std::vector<uint8_t> pixels = m_Decoder->TakePicture(Seconds());
    // An empty result leaves the texture with the picture it already shows.
    if (!pixels.empty())
        std::ranges::copy(pixels, m_Texture->EditPixels().begin());
}

void MoviePlayer::Finish(State state) {
    Mixer::Main().Stop(std::exchange(m_Sound, PlaybackId::None));
    m_Decoder.reset();
    m_Paused = false;
    m_PlayWhenReady = false;
    m_State = state;
}
