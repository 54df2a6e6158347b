#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/SoundSource.h"

/// Names one playback for good: ids are not reused, so a stale one reaches nothing.
enum class PlaybackId : uint32_t { None = 0 };

/// Why a playback stands still. It sounds only while nothing holds it.
enum class PlaybackHold : uint8_t { Prepared = 1, Paused = 2 };

struct PlaybackRequest {
    std::shared_ptr<const SoundSource> source;
    std::string category;
    std::string cueSheet;
    std::string cueName;
    float volume = 1;
    int startMs = 0;
    int attackMs = 0;
    int releaseMs = 0;
    bool prepared = false;
};

/// Adds up the running playbacks into stereo. Safe to call from any thread.
class Mixer {
public:
    static constexpr int RATE = 48000;
    static constexpr int CHANNELS = 2;

    /// The one that is heard.
    static Mixer& Main();

    /// Stops the oldest playbacks of the category as far as its limit demands.
    PlaybackId Start(PlaybackRequest request);
    /// Fades out over the release time. A playback that has none, or stands still, is over at once.
    void Stop(PlaybackId id);
    void StopIf(const std::function<bool(const PlaybackRequest&)>& matches);
    void SetHold(PlaybackId id, PlaybackHold hold, bool held);
    void SetVolume(PlaybackId id, float volume);

    /// True until the playback is over, also while it is held or fading out.
    bool IsAlive(PlaybackId id) const;
    bool IsFadingOut(PlaybackId id) const;
    bool IsHeld(PlaybackId id, PlaybackHold hold) const;
    /// Seconds into the source, loops not taken off; 0 once the playback is over.
    double Position(PlaybackId id) const;
    /// The cues that are sounding and have not been stopped, oldest first. An empty category means all.
    std::vector<std::string> SoundingCues(const std::string& category = {}) const;
    size_t PlaybackCount() const;

    void SetCategoryVolume(const std::string& category, float volume);
    float CategoryVolume(const std::string& category) const;
    /// The most playbacks of each category that run at once. A category that is not named has no limit.
    void SetCategoryLimits(const std::map<std::string, int>& limits);

    /// Overwrites `output` with the next interleaved frames.
    void Render(std::span<float> output);
    /// Lets the same time pass as Render would, without reading a sample.
    void Skip(int64_t frames);
    /// Drops all playbacks, volumes and limits.
    void Reset();

private:
    struct Category {
        float volume = 1;
        int limit = 0;
    };
    enum class Phase : uint8_t {
        Running,
        Releasing,
        /// Over as far as callers can tell; a few milliseconds of fade remain so that the cut does not click.
        Cut,
        Ended,
    };
    /// What the mix of a playback needs and moves on.
    struct Voice {
        PlaybackId id{};
        std::shared_ptr<const SoundSource> source;
        SoundFormat format;
        Phase phase = Phase::Running;
        /// In source frames. It keeps growing through loops.
        double position = 0;
        double envelope = 1;
        /// Change of the envelope in one output frame.
        double slope = 0;
        /// The gain at the end of the last block; the next one ramps from it.
        float gain = 0;
        /// The playback's volume times its category's, as the mix found them.
        float level = 1;

        bool IsAlive() const { return phase < Phase::Cut; }
        double Step() const { return static_cast<double>(format.rate) / RATE; }
        float WantedGain() const { return static_cast<float>(envelope) * level; }
        void Advance(int64_t frames);
    };
    struct Playback : Voice {
        PlaybackRequest request;
        const Category* category = nullptr;
        uint8_t holds = 0;

        float Level() const { return request.volume * category->volume; }
        void Stop();
    };
    /// A voice being mixed, with the phase and slope that it had when taken: a stop meanwhile changes them.
    struct Mixing {
        Voice voice;
        Phase phase;
        double slope;
    };

    const Playback* Find(PlaybackId id) const;
    Playback* Find(PlaybackId id);
    void MakeRoomIn(const Category& category);
    void MixBlock(Voice& voice, std::span<float> output);
    void ReadWindow(const Voice& voice, int64_t firstFrame, int64_t frames);
    void DropEnded();

    /// Held only to read or change the playbacks, never while sources are read or mixed.
    mutable std::mutex m_Mutex;
    std::map<std::string, Category> m_Categories;
    std::vector<Playback> m_Playbacks;
    /// The mixing thread's own: what it mixes and reads into, outside the lock.
    std::vector<Mixing> m_Mixing;
    std::vector<int16_t> m_Window;
    uint32_t m_LastId = 0;
};
