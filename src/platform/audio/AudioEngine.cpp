#include "platform/audio/AudioEngine.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundBank.h"
#include "platform/device/Device.h"
#include "platform/scene/FrameAccount.h"
#include "platform/scene/World.h"

namespace {

constexpr size_t MAX_REMEMBERED_CUES = 256;

std::string Locate(const std::string& path) {
    return path.empty()
               ? path
               : (std::filesystem::path(Device::BuiltInFolder()) / AudioEngine::BUILT_IN_FOLDER / path).string();
}

std::vector<const CueTrack*> TracksLabelled(const Cue& cue, const std::string& selector, const std::string& label) {
    std::vector<const CueTrack*> tracks;
    for (const CueTrack& track : cue.tracks) {
        if (track.selector == selector && track.label == label)
            tracks.push_back(&track);
    }
    return tracks;
}

} // namespace

EVERY_FRAME_AS(Audio, "mixer") {
    AudioEngine::Get().Advance(Time::UnscaledDelta());
}

ON_RUN_RESET {
    AudioEngine::Get().Reset();
}

Mixer& Mixer::Main() {
    return AudioEngine::Get().GetMixer();
}

AudioEngine::AudioEngine() = default;
AudioEngine::~AudioEngine() = default;

AudioEngine& AudioEngine::Get() {
    static AudioEngine engine;
    return engine;
}

bool AudioEngine::OpenDevice() {
    m_IsRealTime = true;
    if (!m_Device)
        m_Device = AudioDevice::Open(m_Mixer);
    return m_Device != nullptr;
}

void AudioEngine::CloseDevice() {
    m_Device.reset();
    m_IsRealTime = false;
}

void AudioEngine::SetSuspended(bool suspended) {
    if (m_Device)
        m_Device->SetPaused(suspended);
}

void AudioEngine::Advance(double seconds) {
    if (m_Device)
        return;
    m_PendingFrames += seconds * Mixer::RATE;
    const auto frames = static_cast<int64_t>(m_PendingFrames);
    m_PendingFrames -= static_cast<double>(frames);
    if (!m_IsListening) {
        m_Mixer.Skip(frames);
        return;
    }
    const size_t count = frames * Mixer::CHANNELS;
    m_Heard.resize(m_Heard.size() + count);
    m_Mixer.Render(std::span(m_Heard).last(count));
}

void AudioEngine::Reset() {
    m_Mixer.Reset();
    m_CueSheets.clear();
    m_Turns.clear();
    m_StartedCues.clear();
    m_Heard = {};
    m_PendingFrames = 0;
    m_IsListening = false;
}

bool AudioEngine::RegisterConfiguration(const std::string& path) {
    std::ifstream file(path);
    std::map<std::string, int> limits;
    bool intact = true;
    for (std::string name; intact && file >> name;)
        intact = static_cast<bool>(file >> limits[name]);
    if (!intact || limits.empty()) {
        Log::Warning("The sound configuration {} is missing or damaged", path);
        return false;
    }
    m_Mixer.SetCategoryLimits(limits);
    return true;
}

bool AudioEngine::AddCueSheet(const std::string& name, const std::string& bankPath, const std::string& wavePath) {
    Result<SoundBank> bank = SoundBank::Open(Locate(bankPath), Locate(wavePath));
    if (!bank) {
        Log::Warning("Cue sheet {}: {}", name, bank.Error());
        return false;
    }
    m_CueSheets[name] = std::make_shared<SoundBank>(std::move(*bank));
    return true;
}

void AudioEngine::RemoveCueSheet(const std::string& name) {
    if (m_CueSheets.erase(name) == 0)
        return;
    m_Mixer.StopIf([&](const PlaybackRequest& request) { return request.cueSheet == name; });
}

const Cue* AudioEngine::FindCue(const std::string& cueSheet, const std::string& cueName) const {
    const auto sheet = m_CueSheets.find(cueSheet);
    return sheet == m_CueSheets.end() ? nullptr : sheet->second->FindCue(cueName);
}

PlaybackId AudioEngine::Launch(const CueRequest& request, bool prepared) {
    const Cue* cue = FindCue(request.cueSheet, request.cueName);
    const CueTrack* track = cue ? PickTrack(*cue, request) : nullptr;
    if (!track)
        return PlaybackId::None;

    if (m_StartedCues.size() == MAX_REMEMBERED_CUES)
        m_StartedCues.erase(m_StartedCues.begin());
    m_StartedCues.push_back(cue->name);
    return m_Mixer.Start({
        .source = m_CueSheets.at(request.cueSheet)->WaveOf(*track),
        .category = cue->category,
        .cueSheet = request.cueSheet,
        .cueName = cue->name,
        .volume = request.volume,
        .startMs = request.startMs,
        .attackMs = request.attackMs,
        .releaseMs = request.releaseMs >= 0 ? request.releaseMs : static_cast<int>(cue->releaseMs),
        .prepared = prepared,
    });
}

const CueTrack* AudioEngine::PickTrack(const Cue& cue, const CueRequest& request) {
    std::vector<const CueTrack*> tracks = TracksLabelled(cue, request.selector, request.label);
    if (tracks.empty())
        tracks = TracksLabelled(cue, {}, {});
    if (tracks.size() <= 1)
        return tracks.empty() ? nullptr : tracks.front();
    return tracks[m_Turns[request.cueSheet + '/' + cue.name]++ % tracks.size()];
}

std::vector<float> AudioEngine::TakeHeard() {
    return std::exchange(m_Heard, {});
}

std::vector<std::string> AudioEngine::TakeStartedCues() {
    return std::exchange(m_StartedCues, {});
}
