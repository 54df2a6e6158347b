/*
 * Mixes the running playbacks into interleaved stereo, or lets their time pass unheard. Render
 * copies the voices it needs under the lock, mixes them block by block without it, then writes
 * their progress back to the playbacks that still exist. For one block, MixBlock has ReadWindow
 * fetch source frames, advances the voice and resamples with a gain ramp. Skip uses the same
 * Advance step, so fades and endings happen without output too. Stopping sets a phase and a slope;
 * a later Render or Skip removes the playback. m_Mixing and m_Window are used outside the lock, so
 * one thread at a time may render.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// Gains change linearly within a block, so this is also the shortest fade.
constexpr int64_t BLOCK_FRAMES = 256;
constexpr float SAMPLE_SCALE = 1.0f / 32768;
/// Source frames that the interpolation looks at before and after its position.
constexpr int LOOK_BEHIND = 1;
constexpr int LOOK_AHEAD = 2;

// The envelope's change per output frame for a full fade: 100 ms last 4800 frames, so the slope is
// 1/4800. Zero milliseconds would divide by zero; callers test for that first.
double SlopeOver(int milliseconds) {
    return 1000.0 / (static_cast<double>(milliseconds) * Mixer::RATE);
}

/// Catmull-Rom spline between the second and third of four samples that lie `stride` apart.
float Interpolate(const int16_t* samples, int stride, float t) {
    // At t = 0 the polynomial gives b and at t = 1 it gives c, so neighbouring spans meet without
    // a step.
    const float a = samples[0], b = samples[stride], c = samples[2 * stride], d = samples[3 * stride];
    return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

/// Leaves ordinary levels alone and bends the peaks of a crowded mix toward 1, where clipping would crackle.
float Limit(float sample) {
    constexpr float KNEE = 0.8f;
    const float excess = std::abs(sample) - KNEE;
    if (excess <= 0)
        return sample;
    // tanh has slope 1 at zero, so the curve leaves the straight part without a kink. A sample of
    // 1.2 has an excess of 0.4, and 0.8 + 0.2 * tanh(2) gives about 0.993.
    return std::copysign(KNEE + (1 - KNEE) * std::tanh(excess / (1 - KNEE)), sample);
}

} // namespace

void Mixer::Voice::Advance(int64_t frames) {
    position += Step() * static_cast<double>(frames);
    envelope = std::clamp(envelope + slope * static_cast<double>(frames), 0.0, 1.0);
    // The phase is tested as well because a fade-in also starts from an envelope of 0 and must not
    // end there.
    const bool fadedOut = phase != Phase::Running && envelope == 0;
    const bool ranOut = !format.IsLooped() && position >= static_cast<double>(format.frames);
    if (fadedOut || ranOut)
        phase = Phase::Ended;
}

void Mixer::Playback::Stop() {
    // Time does not pass for a held playback, so a fade would never finish; it ends at once
    // instead.
    if (holds != 0) {
        phase = Phase::Ended;
        return;
    }
    // A second stop must not restart a fade that is already under way.
    if (phase != Phase::Running)
        return;
    phase = request.releaseMs > 0 ? Phase::Releasing : Phase::Cut;
    // Scaling by the current envelope makes the release last its full time from wherever a fade-in
    // had got to: from 0.5 over 100 ms the slope is -0.5/4800. A slope of -1 empties the envelope
    // in one Advance, and MixBlock spreads that drop over its block, 256 frames or about 5 ms.
    slope = request.releaseMs > 0 ? -envelope * SlopeOver(request.releaseMs) : -1;
}

PlaybackId Mixer::Start(PlaybackRequest request) {
    const std::scoped_lock lock(m_Mutex);
    Playback playback;
    playback.id = PlaybackId{++m_LastId};
    playback.source = request.source;
    playback.format = request.source->Format();
    // Map nodes keep their address when other categories are added, so this pointer holds until
    // Reset, which clears the playbacks too.
    playback.category = &m_Categories[request.category];
    playback.holds = request.prepared ? static_cast<uint8_t>(PlaybackHold::Prepared) : 0;
    // Counted in source frames: 500 ms at a rate of 44100 starts at frame 22050. A negative start
    // counts as 0.
    playback.position = std::max(request.startMs, 0) / 1000.0 * playback.format.rate;
    if (request.attackMs > 0) {
        playback.envelope = 0;
        playback.slope = SlopeOver(request.attackMs);
    }
    playback.request = std::move(request);
    // Level reads the playback's own request, so this must follow the move. Starting at the wanted
    // gain keeps a sound without attack from being ramped up in its first block.
    playback.level = playback.Level();
    playback.gain = playback.WantedGain();
    // Called before the new playback joins the list, or it would be counted twice.
    MakeRoomIn(*playback.category);
    return m_Playbacks.emplace_back(std::move(playback)).id;
}

void Mixer::MakeRoomIn(const Category& category) {
    if (category.limit <= 0)
        return;
    // Counts the playback about to be added. With a limit of 2, the newest running one is passed
    // at 1 and older ones are stopped from 2 on. Held playbacks take up a place, while those
    // fading out do not.
    int newer = 1;
    for (auto playback = m_Playbacks.rbegin(); playback != m_Playbacks.rend(); ++playback) {
        if (playback->category != &category || playback->phase != Phase::Running)
            continue;
        if (newer++ >= category.limit)
            playback->Stop();
    }
}

void Mixer::Stop(PlaybackId id) {
    const std::scoped_lock lock(m_Mutex);
    if (Playback* playback = Find(id))
        playback->Stop();
}

// The predicate runs under the lock, which is not recursive, so it must not call back into the
// mixer.
void Mixer::StopIf(const std::function<bool(const PlaybackRequest&)>& matches) {
    const std::scoped_lock lock(m_Mutex);
    for (Playback& playback : m_Playbacks) {
        if (matches(playback.request))
            playback.Stop();
    }
}

void Mixer::SetHold(PlaybackId id, PlaybackHold hold, bool held) {
    const std::scoped_lock lock(m_Mutex);
    Playback* playback = Find(id);
    // A fade-out is left to finish: held, it would never end.
    if (!playback || playback->phase != Phase::Running)
        return;
    const auto bit = static_cast<uint8_t>(hold);
    // Each reason has its own bit: a playback both prepared and paused holds 3, and lifting the
    // preparation leaves 2, so it stays silent.
    playback->holds = held ? playback->holds | bit : playback->holds & ~bit;
}

void Mixer::SetVolume(PlaybackId id, float volume) {
    const std::scoped_lock lock(m_Mutex);
    // The next Render or Skip picks this up through Level, and a mixed block ramps to it, so the
    // change makes no jump.
    if (Playback* playback = Find(id))
        playback->request.volume = volume;
}

bool Mixer::IsAlive(PlaybackId id) const {
    const std::scoped_lock lock(m_Mutex);
    return Find(id) != nullptr;
}

bool Mixer::IsFadingOut(PlaybackId id) const {
    const std::scoped_lock lock(m_Mutex);
    const Playback* playback = Find(id);
    return playback && playback->phase == Phase::Releasing;
}

bool Mixer::IsHeld(PlaybackId id, PlaybackHold hold) const {
    const std::scoped_lock lock(m_Mutex);
    const Playback* playback = Find(id);
    return playback && (playback->holds & static_cast<uint8_t>(hold)) != 0;
}

double Mixer::Position(PlaybackId id) const {
    const std::scoped_lock lock(m_Mutex);
    const Playback* playback = Find(id);
    return playback ? playback->position / playback->format.rate : 0;
}

std::vector<std::string> Mixer::SoundingCues(const std::string& category) const {
    const std::scoped_lock lock(m_Mutex);
    std::vector<std::string> names;
    for (const Playback& playback : m_Playbacks) {
        if (playback.phase != Phase::Running || playback.holds != 0)
            continue;
        if (category.empty() || playback.request.category == category)
            names.push_back(playback.request.cueName);
    }
    return names;
}

size_t Mixer::PlaybackCount() const {
    const std::scoped_lock lock(m_Mutex);
    return std::ranges::count_if(m_Playbacks, &Playback::IsAlive);
}

void Mixer::SetCategoryVolume(const std::string& category, float volume) {
    const std::scoped_lock lock(m_Mutex);
    m_Categories[category].volume = volume;
}

float Mixer::CategoryVolume(const std::string& category) const {
    const std::scoped_lock lock(m_Mutex);
    const auto found = m_Categories.find(category);
    return found == m_Categories.end() ? Category{}.volume : found->second.volume;
}

void Mixer::SetCategoryLimits(const std::map<std::string, int>& limits) {
    const std::scoped_lock lock(m_Mutex);
    // Categories left out of the new limits lose their old one but keep their volume. Running
    // playbacks are not stopped here; a limit takes effect at the category's next Start.
    for (auto& [name, category] : m_Categories)
        category.limit = 0;
    for (const auto& [name, limit] : limits)
        m_Categories[name].limit = limit;
}

void Mixer::Render(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    // The playbacks are taken under the lock and mixed outside it, so that the game's thread, which starts and stops
    // them, never waits while a source is read from the disk or a mixing thread that the machine has put aside
    // holds the lock.
    {
        const std::scoped_lock lock(m_Mutex);
        m_Mixing.clear();
        for (Playback& playback : m_Playbacks) {
            if (playback.holds == 0 && playback.phase != Phase::Ended) {
                // Worked out under the lock, since the category's volume may change while the copy
                // is being mixed.
                playback.level = playback.Level();
                // Copies just the Voice part. Its shared pointer keeps the source alive even if
                // Reset drops the playback during the mix.
                m_Mixing.push_back({playback, playback.phase, playback.slope});
            }
        }
    }
    for (Mixing& mixing : m_Mixing) {
        Voice& voice = mixing.voice;
        for (std::span<float> rest = output; rest.size() >= CHANNELS && voice.phase != Phase::Ended;) {
            // An output of 1000 frames is mixed as three blocks of 256 and one of 232.
            const size_t count = std::min<size_t>(rest.size(), BLOCK_FRAMES * CHANNELS);
            MixBlock(voice, rest.first(count));
            rest = rest.subspan(count);
        }
    }
    {
        const std::scoped_lock lock(m_Mutex);
        for (Mixing& mixing : m_Mixing) {
            const auto found = std::ranges::find(m_Playbacks, mixing.voice.id, &Playback::id);
            // Reset may have emptied the list meanwhile.
            if (found == m_Playbacks.end())
                continue;
            // What was mixed was heard. A stop or a hold meanwhile keeps its own phase and fade from here on.
            const bool isUntouched = found->phase == mixing.phase && found->slope == mixing.slope;
            if (isUntouched || mixing.voice.phase == Phase::Ended)
                found->phase = mixing.voice.phase;
            found->position = mixing.voice.position;
            found->envelope = mixing.voice.envelope;
            found->gain = mixing.voice.gain;
        }
        // Playbacks that ended in this mix still share their source with m_Mixing, so erasing them
        // does not destroy it under the lock.
        DropEnded();
    }
    // The sources are let go of outside the lock as well.
    m_Mixing.clear();
    // Applied to the finished sum, because it is the adding up that drives peaks over the limit.
    for (float& sample : output)
        sample = Limit(sample);
}

void Mixer::MixBlock(Voice& voice, std::span<float> output) {
    const int64_t frames = std::ssize(output) / CHANNELS;
    const double step = voice.Step();
    const double first = std::floor(voice.position);
    const double fraction = voice.position - first;
    // The window must cover the last interpolated frame and its neighbours. At 44100 Hz with a
    // fraction of 0.5, 256 output frames span 0.5 + 235.2, so 236 frames, and 239 with the
    // margins.
    const auto spanned = static_cast<int64_t>(fraction + step * static_cast<double>(frames)) + 1;
    ReadWindow(voice, static_cast<int64_t>(first) - LOOK_BEHIND, LOOK_BEHIND + spanned + LOOK_AHEAD);

    // Must come after the window is read, which needs the old position, and before the gain is
    // taken, which needs the new envelope.
    voice.Advance(frames);
    const float fromGain = std::exchange(voice.gain, voice.WantedGain());
    const float gainStep = (voice.gain - fromGain) / static_cast<float>(frames);
    const int channels = voice.format.channels;
    for (int frame = 0; frame < frames; ++frame) {
        // Multiplied out for each frame rather than summed up, so rounding errors do not
        // accumulate.
        const double position = fraction + step * frame;
        const int index = static_cast<int>(position);
        const auto t = static_cast<float>(position - index);
        // The window starts one frame before the position, so the four samples from here put the
        // wanted point between the second and the third.
        const int16_t* samples = &m_Window[index * channels];
        const float gain = (fromGain + gainStep * static_cast<float>(frame)) * SAMPLE_SCALE;
        const float left = Interpolate(samples, channels, t);
        output[frame * CHANNELS] += gain * left;
        output[frame * CHANNELS + 1] += gain * (channels == 1 ? left : Interpolate(samples + 1, channels, t));
    }
}

/// Lays the source's frames out in m_Window with its loop unrolled, and silence before its start and after its end.
void Mixer::ReadWindow(const Voice& voice, int64_t firstFrame, int64_t frames) {
    const SoundFormat& format = voice.format;
    m_Window.assign(frames * format.channels, 0);
    // At position 0 the window begins at frame -1, so filling starts at 1 and the first frame
    // stays silent.
    for (int64_t done = std::max<int64_t>(-firstFrame, 0); done < frames;) {
        int64_t frame = firstFrame + done;
        if (frame >= format.frames) {
            if (!format.IsLooped())
                return;
            // With 1000 frames and a loop from 200, frame 1000 maps to 200 and frame 1900 to 300.
            // The loop must be at least one frame long, or the modulus would be zero.
            frame = format.loopStart + (frame - format.loopStart) % (format.frames - format.loopStart);
        }
        const int64_t count = std::min(frames - done, format.frames - frame);
        voice.source->Read(frame, std::span(m_Window).subspan(done * format.channels, count * format.channels));
        done += count;
    }
}

void Mixer::Skip(int64_t frames) {
    const std::scoped_lock lock(m_Mutex);
    for (Playback& playback : m_Playbacks) {
        if (playback.holds != 0)
            continue;
        playback.Advance(frames);
        playback.level = playback.Level();
        // Keeps the gain current, so that a Render after this ramps from the right value.
        playback.gain = playback.WantedGain();
    }
    DropEnded();
}

void Mixer::Reset() {
    // m_LastId keeps counting, so ids from before the reset match no later playback.
    const std::scoped_lock lock(m_Mutex);
    m_Playbacks.clear();
    m_Categories.clear();
}

void Mixer::DropEnded() {
    std::erase_if(m_Playbacks, [](const Playback& playback) { return playback.phase == Phase::Ended; });
}

// Expects the lock to be held, and the pointer is good only until it is released, since the vector
// may move its elements. Cut and ended playbacks count as gone, although they may still be in the
// list.
const Mixer::Playback* Mixer::Find(PlaybackId id) const {
    const auto found = std::ranges::find(m_Playbacks, id, &Playback::id);
    return found != m_Playbacks.end() && found->IsAlive() ? &*found : nullptr;
}

Mixer::Playback* Mixer::Find(PlaybackId id) {
    return const_cast<Playback*>(std::as_const(*this).Find(id));
}
