#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <dlfcn.h>

#include "platform/audio/Mixer.h"

namespace {

/// About 11 ms: a tap is heard within the frame that follows it.
constexpr Uint16 BUFFER_FRAMES = 512;

void Pull(void* mixer, Uint8* bytes, int count) {
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(bytes), count / sizeof(float)});
}

/// While it lives, the ALSA library under SDL keeps its complaints to itself. Looking for a sound card that is not
/// there, it prints eight lines of them, which tell a player nothing that our one line does not. Only a library that
/// SDL has already loaded is touched, and its own handler is back once the device is open or has failed.
class QuietAlsa {
public:
    QuietAlsa() : m_Library(dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD)) { SetHandler(Ignore); }
    QuietAlsa(const QuietAlsa&) = delete;
    ~QuietAlsa() {
        SetHandler(nullptr);
        if (m_Library)
            dlclose(m_Library);
    }

private:
    /// The library's snd_lib_error_handler_t. Null for its own, which prints.
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

    static void Ignore(const char*, int, const char*, int, const char*, ...) {}

    void SetHandler(Handler handler) const {
        if (!m_Library)
            return;
        if (auto* set = reinterpret_cast<int (*)(Handler)>(dlsym(m_Library, "snd_lib_error_set_handler")))
            set(handler);
    }

    void* m_Library;
};

std::nullptr_t Silently(std::string_view why) {
    Log::Warning("There is no sound device to play on ({}): the game goes on without sound.", why);
    return nullptr;
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(Mixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return Silently(SDL_GetError());
    const QuietAlsa quiet;

    SDL_AudioSpec wanted{};
    wanted.freq = Mixer::RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = Mixer::CHANNELS;
    wanted.samples = BUFFER_FRAMES;
    wanted.callback = Pull;
    wanted.userdata = &mixer;
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (id == 0) {
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Silently(why);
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
