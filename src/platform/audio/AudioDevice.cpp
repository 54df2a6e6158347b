#include "platform/audio/AudioDevice.h"

#include <SDL.h>

#include "platform/audio/Mixer.h"

namespace {

/// About 11 ms: a tap is heard within the frame that follows it.
constexpr Uint16 BUFFER_FRAMES = 512;

void Pull(void* mixer, Uint8* bytes, int count) {
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(bytes), count / sizeof(float)});
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(Mixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;

    SDL_AudioSpec wanted{};
    wanted.freq = Mixer::RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = Mixer::CHANNELS;
    wanted.samples = BUFFER_FRAMES;
    wanted.callback = Pull;
    wanted.userdata = &mixer;
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (id == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(id, 0);
    return std::unique_ptr<AudioDevice>(new AudioDevice(id));
}

AudioDevice::~AudioDevice() {
    SDL_CloseAudioDevice(m_Id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetPaused(bool paused) {
    SDL_PauseAudioDevice(m_Id, paused ? 1 : 0);
}
