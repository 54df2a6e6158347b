#pragma once

#include <cstdint>
#include <memory>

class Mixer;

/// The loudspeaker. For as long as it lives, it pulls samples from a mixer on a thread of its own.
class AudioDevice {
public:
    /// Null when the machine has no usable sound output.
    static std::unique_ptr<AudioDevice> Open(Mixer& mixer);

    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    /// While paused, the mixer is not pulled and every sound stands still.
    void SetPaused(bool paused);

private:
    explicit AudioDevice(uint32_t id) : m_Id(id) {}

    uint32_t m_Id;
};
